/*
 * Moves its object in a straight line to target and destroys it kZivot seconds after it is
 * enabled, whether or not it has arrived.
 */
#include "rooms/bedroom/KretanjeZvezdica.h"

#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KretanjeZvezdica);

void KretanjeZvezdica::OnEnable() { StartRoutine("Nestani", Nestani()); }

Routine KretanjeZvezdica::Nestani() {
  co_await Wait(kZivot);
  engine().Destroy(gameObject());
}

void KretanjeZvezdica::Update() {
  const Vec3 p = transform().position();
  const Vec3 d{target.x - p.x, target.y - p.y, target.z - p.z};
  const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const float korak = speed * float(time().deltaTime());
  // The last step lands exactly on target instead of passing it: at speed 2 a 0.1 s frame covers
  // 0.2, so from 0.15 away it snaps. A zero distance also never reaches the division.
  if (dist <= korak || dist <= 0) {
    transform().setPosition(target);
    return;
  }
  const float k = korak / dist;
  transform().setPosition({p.x + d.x * k, p.y + d.y * k, p.z + d.z * k});
}

}  // namespace bamboo
