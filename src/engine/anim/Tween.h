#pragma once
// Small tweens as routines on game time. Start one on a component, or await it inside a routine:
//
//   StartRoutine("Pomeri", tween::MoveTo(dugme, {0, 2, 0}, 0.4, tween::Ease::OutQuad));
//   co_await tween::FadeTo(oblak, 0, 0.3);
//
// A tween ends with the routines of the component that runs it (its object switched off or
// destroyed), so the objects it moves should live at least as long as that component.
#include <cstdint>
#include <functional>

#include "engine/kernel/Math.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

class GameObject;
class Time;

namespace tween {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack };
float Apply(Ease ease, float t);

// Calls `set` every frame with a value going from `from` to `to` over `seconds`, ending on `to`.
Routine Value(const Time& clock, float from, float to, double seconds, std::function<void(float)> set,
              Ease ease = Ease::Linear);
// Local position, scale.
Routine MoveTo(GameObject* object, Vec3 to, double seconds, Ease ease = Ease::Linear);
Routine MoveBy(GameObject* object, Vec3 by, double seconds, Ease ease = Ease::Linear);
Routine ScaleTo(GameObject* object, Vec3 to, double seconds, Ease ease = Ease::Linear);
// "color.a" of every Animatable component on the object and under it, each from its own value.
Routine FadeTo(GameObject* object, float alpha, double seconds, Ease ease = Ease::Linear);
// From `from` to `to` and back, each way taking `halfPeriod`; `halves` legs (-1: until stopped).
Routine PingPong(const Time& clock, float from, float to, double halfPeriod, int halves,
                 std::function<void(float)> set, Ease ease = Ease::InOutSine);
Routine PingPongScale(GameObject* object, Vec3 from, Vec3 to, double halfPeriod, int halves,
                      Ease ease = Ease::InOutSine);
// Jitters the local position by up to `amount` on each axis, fading out over `seconds`, and puts
// the object back where it was. The same seed shakes the same way.
Routine Shake(GameObject* object, Vec3 amount, double seconds, uint32_t seed = 1);

}  // namespace tween
}  // namespace bamboo
