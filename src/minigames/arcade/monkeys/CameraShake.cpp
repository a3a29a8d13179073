/*
 * Jitters another object around the place saved in OnEnable until OnDisable puts it back; imaMir_
 * says whether a place is saved.
 */
#include "minigames/arcade/monkeys/CameraShake.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Random.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CameraShake);

void CameraShake::OnEnable() {
  if (!camTransform) return;
  mir_ = camTransform->transform().position();
  imaMir_ = true;
}

void CameraShake::OnDisable() {
  if (camTransform && imaMir_) camTransform->transform().setPosition(mir_);
  imaMir_ = false;
}

void CameraShake::Update() {
  if (!camTransform || !imaMir_) return;
  Random& r = GameRandom(engine());
  Vec3 t;
  // Points of the cube outside the sphere are drawn again: (0.9, 0.9, 0) gives 1.62 and is
  // rejected, (0.5, 0.5, 0.5) gives 0.75 and is kept.
  do {
    t = {r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f)};
  } while (t.x * t.x + t.y * t.y + t.z * t.z > 1);
  camTransform->transform().setLocalPosition({mir_.x + t.x * shakeVrednost, mir_.y + t.y * shakeVrednost, mir_.z + t.z * shakeVrednost});
}

}  // namespace bamboo
