/*
 * Creates the pages of the level table and their markers through one shared helper, which names
 * and scales the object before the caller tags it and sets its component. Indexes count from 0 and
 * names from 1, so index 2 gives "Group-3" and "Pointer-3".
 */
#include "minigames/puzzle/drawlines/records/Group.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Group);
BAMBOO_REGISTER_COMPONENT(Pointer);

namespace {

// Falls back to a bare object when the prefab name is empty or instantiating it returns null.
GameObject* Napravi(Engine& engine, const std::string& prefab, GameObject* parent, const std::string& ime) {
  GameObject* o = prefab.empty() ? engine.CreateObject(ime, parent) : engine.scenes().Instantiate(prefab, parent);
  if (!o) o = engine.CreateObject(ime, parent);
  o->SetName(ime);
  o->transform().setLocalScale({1, 1, 1});
  return o;
}

}  // namespace

GameObject* Group::CreateGroup(Engine& engine, const std::string& prefab, GameObject* parent, int index) {
  GameObject* o = Napravi(engine, prefab, parent, "Group-" + std::to_string(index + 1));
  o->setTag("Group");
  Group* g = o->GetComponent<Group>();
  // A prefab may already carry the component, so one is added just when it is missing.
  if (!g) g = o->AddComponent<Group>();
  g->Index = index;
  return o;
}

GameObject* Pointer::CreatePointer(Engine& engine, int index, GameObject* group, const std::string& prefab,
                                   GameObject* parent) {
  if (!group || !parent) return nullptr;
  GameObject* o = Napravi(engine, prefab, parent, "Pointer-" + std::to_string(index + 1));
  o->setTag("Pointer");
  Pointer* p = o->GetComponent<Pointer>();
  if (!p) p = o->AddComponent<Pointer>();
  p->group = group;
  return o;
}

}  // namespace bamboo
