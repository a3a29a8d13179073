#pragma once
// One pose of the pet model: where its outermost node stands, how big it is and how it is turned.
//   {"position": [0, -0.6, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Engine;

struct ModelPositions {
  Vec3 position;
  Vec3 rotation;
  Vec3 scale = Vec3::One();

  Vec3 Position() const { return position; }
  Vec3 Rotation() const { return rotation; }
  Vec3 Scale() const { return scale; }
  void Bind(FieldBinder& b) { b("position", position)("rotation", rotation)("scale", scale); }
  // Takes the pose the scene shows now, for whoever authors poses: from the object
  // "MainModelParrent", the local turn of its parent, the local scale of its grandparent and the
  // local position of the node above that. False when the object or a node is missing.
  bool SetData(Engine& engine);
};

}  // namespace bamboo
