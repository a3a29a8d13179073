/*
 * Reads a pose back out of the scene by walking up the model's parents; the fields are written
 * only once every node is found, so a failure leaves the pose as it was.
 */
#include "pet/pose/ModelPositions.h"

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

bool ModelPositions::SetData(Engine& engine) {
  GameObject* model = engine.Find("MainModelParrent");
  GameObject* rot = model ? model->parent() : nullptr;
  GameObject* vel = rot ? rot->parent() : nullptr;
  GameObject* poz = vel ? vel->parent() : nullptr;
  if (!poz) return false;
  rotation = rot->transform().localEulerAngles();
  scale = vel->transform().localScale();
  position = poz->transform().localPosition();
  return true;
}

}  // namespace bamboo
