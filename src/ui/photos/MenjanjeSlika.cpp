/*
 * Moves a picture slot sideways according to a state number that animation events set. Entering
 * from a side first places the slot there, then Update closes the distance frame by frame; the
 * position saved in Awake supplies the depth and the place to return to.
 */
#include "ui/photos/MenjanjeSlika.h"

#include <algorithm>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MenjanjeSlika);

void MenjanjeSlika::OnDisable() {
  transform().setLocalPosition(pocetnapoz);
  stanje = 0;
}

void MenjanjeSlika::ODLevoNaSredinu() {
  transform().setLocalPosition({-kStrana, 0, pocetnapoz.z});
  stanje = 3;
}

void MenjanjeSlika::ODDesnoNaSredinu() {
  transform().setLocalPosition({kStrana, 0, pocetnapoz.z});
  stanje = 4;
}

void MenjanjeSlika::Update() {
  if (stanje < 1 || stanje > 4) return;
  const float x = stanje == 1 ? -kStrana : stanje == 2 ? kStrana : 0;
  // With brzina 3 and a 0.02 s frame, t is 0.06, so the slot covers 6% of the distance left. The
  // cap at 1 keeps a long frame from overshooting.
  const float t = std::min(1.0f, static_cast<float>(time().deltaTime()) * brzina);
  Vec3 p = transform().localPosition();
  Vec3 cilj{x, 0, pocetnapoz.z};  // the slot keeps its depth in the screen
  transform().setLocalPosition(p + (cilj - p) * t);
}

}  // namespace bamboo
