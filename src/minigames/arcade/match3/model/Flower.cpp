/*
 * Runs a flower's flight as a coroutine on the level's step runner: wait for the board, pick a
 * fruit, fly to it, change its type. The shown flag marks the flower as taken throughout. If the
 * fruit is awakened on the way, the outer loop starts again from the flower's present position.
 */
#include "minigames/arcade/match3/model/Flower.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/Random.h"
#include "minigames/arcade/match3/model/Item.h"
#include "minigames/arcade/match3/model/LevelManager.h"

namespace bamboo::match3 {

void Flower::StartFly(Vec3 pos1, bool directFly) {
  // A new flight of this flower replaces any flight it was still on.
  flight_ = std::make_shared<char>(0);
  shown = true;
  lm.runner().Start(Fly(pos1, directFly), flight_);
}

void Flower::Reset() {
  flight_.reset();
  shown = false;
  particlesPlaying = false;
  gravityModifier = 0;
  onInterface = false;
  item = nullptr;
}

Steps Flower::Fly(Vec3 pos1, bool directFly) {
  for (;;) {
    shown = true;
    co_await NextPhysicsStep();
    position = pos1;
    // It hovers while the board is busy.
    while (lm.dragBlocked) co_await FrameEnd();

    std::vector<ItemPtr> picked = lm.GetRandomItems(1);
    if (picked.empty()) {
      particlesPlaying = false;
      shown = false;
      onInterface = false;
      co_return;
    }
    item = picked[0];
    // The kind is settled at take-off and applied by ChangeType on landing.
    item->NextType = lm.random().Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED : ItemsTypes::HORIZONTAL_STRIPPED;
    float speed = directFly ? kDirectSpeed : kSpeed;
    const Vec3 to = item->position;
    const float distance = Vec3::Distance(pos1, to);
    gravityModifier = 0.1f;
    particlesPlaying = true;
    const double start = lm.runner().Now();
    double fraction = 0;
    bool retarget = false;
    for (;;) {
      co_await NextPhysicsStep();
      // Tested before moving, so the flower rests on its target for one physics step; from then on
      // an awakened fruit no longer diverts it.
      if (fraction >= 1) {
        gravityModifier = 0;
        break;
      }
      if (item->awaken) {
        // The child took it into a chain: it keeps its kind, and the flower looks again.
        item->NextType = ItemsTypes::NONE;
        pos1 = position;
        retarget = true;
        break;
      }
      speed += 0.2f;
      // The growing speed multiplies the whole elapsed time: 0.5 s at speed 9 over a distance of 9
      // gives 0.5.
      fraction = (lm.runner().Now() - start) * speed / distance;
      // With a distance of 0 and no time elapsed this is 0/0; once time has passed it is infinite
      // and clamps to 1.
      if (std::isnan(fraction)) fraction = 0;
      float f = float(std::clamp(fraction, 0.0, 1.0));
      position = pos1 + (to - pos1) * f;
    }
    if (retarget) continue;
    particlesPlaying = false;
    shown = false;
    onInterface = false;
    // The flower is already free and holds no fruit when ChangeType runs; the local pointer keeps
    // the fruit alive for the call.
    ItemPtr target = std::move(item);
    item = nullptr;
    target->ChangeType();
    lm.dragBlocked = false;
    co_return;
  }
}

}  // namespace bamboo::match3
