#pragma once
// A group of the draw-lines level table (a page of entries) and its marker.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Engine;

class Group : public Component {
  BAMBOO_COMPONENT(Group)
 public:
  int Index = 0;
  void Bind(FieldBinder& b) override { b("Index", Index); }

  // A new group "Group-" + (index + 1) under the parent, from a prefab or bare.
  static GameObject* CreateGroup(Engine& engine, const std::string& prefab, GameObject* parent, int index);
};

class Pointer : public Component {
  BAMBOO_COMPONENT(Pointer)
 public:
  GameObject* group = nullptr;
  void Bind(FieldBinder& b) override { b("group", group); }

  // A marker "Pointer-" + (index + 1) under the parent for a group; nothing without a group or a
  // parent.
  static GameObject* CreatePointer(Engine& engine, int index, GameObject* group, const std::string& prefab,
                                   GameObject* parent);
};

}  // namespace bamboo
