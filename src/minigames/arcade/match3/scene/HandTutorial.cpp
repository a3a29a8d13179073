/*
 * Moves the hand along a list of places, one leg at a time, by elapsed time rather than by adding
 * up steps. The end of the last leg asks the tutorial for a fresh list.
 */
#include "minigames/arcade/match3/scene/HandTutorial.h"

#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "minigames/arcade/match3/scene/TutorialManager.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(HandTutorial);

void HandTutorial::OnEnable() { PrepareAnimateHand(); }

void HandTutorial::PrepareAnimateHand() {
  AnimateHand(tutorialManager ? tutorialManager->GetItemsPositions() : std::vector<Vec3>{});
}

void HandTutorial::AnimateHand(std::vector<Vec3> positions) {
  positions_ = std::move(positions);
  leg_ = 0;
  legStart_ = time().time();
  // Fewer than two places make no way to draw: the hand stays hidden rather than starting over
  // every step.
  const bool show = positions_.size() >= 2;
  for (GameObject* c : gameObject()->children()) c->SetActive(show);
  if (show) {
    // Only x and y follow the fruits; the hand keeps its own depth.
    const Vec3 p = transform().position();
    transform().setPosition({positions_[0].x, positions_[0].y, p.z});
  }
}

void HandTutorial::FixedUpdate() {
  if (positions_.size() < 2) return;
  const Vec3 a = positions_[leg_], b = positions_[leg_ + 1];
  const float length = std::hypot(b.x - a.x, b.y - a.y);
  // The share of the leg covered: 1.5 units take 0.5 s. A leg of no length counts as finished,
  // which avoids dividing by zero.
  const float f = length > 0 ? float(time().time() - legStart_) * kSpeed / length : 1.0f;
  const float z = transform().position().z;
  if (f < 1) {
    transform().setPosition({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, z});
    return;
  }
  transform().setPosition({b.x, b.y, z});
  // Three places make two legs: after the first, 1 + 1 < 3 goes on; after the second, 2 + 1 < 3
  // fails and the path restarts.
  if (++leg_ + 1 < positions_.size()) {
    legStart_ = time().time();
    transform().setPosition({positions_[leg_].x, positions_[leg_].y, z});
  } else {
    PrepareAnimateHand();
  }
}

}  // namespace bamboo::match3
