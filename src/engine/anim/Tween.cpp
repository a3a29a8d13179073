/*
 * Moves, scales, fades and shakes objects over time with coroutines that advance once per frame.
 * Value is the core: it turns elapsed time into an eased number and hands it to a setter, and
 * apart from Shake, which has its own loop, the other routines are built on it. They hold raw
 * object pointers and the clock across frames, so both must outlive a running routine.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animatable.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"

namespace bamboo::tween {

float Apply(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float kPi = 3.14159265358979323846f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
    // Starts at 0 and ends at 1 but overshoots between: at 0.5 it gives about 1.09, so the
    // animated value passes its target and comes back.
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

Routine Value(const Time& clock, float from, float to, double seconds, std::function<void(float)> set, Ease ease) {
  double t = 0;
  set(seconds > 0 ? from : to);
  // The margin spares an extra frame when summed frame times fall just short. With 0.5 seconds and
  // frames of 0.2, t reaches 0.6 and is capped at 1, so the end value is met. A duration of 0 sets
  // the end value and waits for no frame.
  while (t + 1e-9 < seconds) {
    co_await NextFrame();
    t += clock.deltaTime();
    float k = Apply(ease, float(std::min(1.0, t / seconds)));
    set(from + (to - from) * k);
  }
}

namespace {
Routine Vector(GameObject* o, Vec3 from, Vec3 to, double seconds, Ease ease, void (Transform::*put)(Vec3)) {
  Transform* tr = &o->transform();
  Routine step = Value(o->engine().time(), 0, 1, seconds, [=](float k) { (tr->*put)(from + (to - from) * k); }, ease);
  co_await step;
}
}  // namespace

// Not a coroutine itself, so the start position is read at the call.
Routine MoveTo(GameObject* o, Vec3 to, double seconds, Ease ease) {
  return Vector(o, o->transform().localPosition(), to, seconds, ease, &Transform::setLocalPosition);
}

Routine MoveBy(GameObject* o, Vec3 by, double seconds, Ease ease) {
  // The end point is fixed here; two overlapping moves don't add up, as each writes absolute
  // positions.
  Vec3 from = o->transform().localPosition();
  return Vector(o, from, from + by, seconds, ease, &Transform::setLocalPosition);
}

Routine ScaleTo(GameObject* o, Vec3 to, double seconds, Ease ease) {
  return Vector(o, o->transform().localScale(), to, seconds, ease, &Transform::setLocalScale);
}

Routine FadeTo(GameObject* o, float alpha, double seconds, Ease ease) {
  struct Target {
    Animatable* a;
    float from;
  };
  // Each target keeps its own starting alpha: fading 1 and 0.5 to 0 gives 0.5 and 0.25 at half
  // way. The list covers the object and all its descendants, and is not extended for children
  // added later.
  auto targets = std::make_shared<std::vector<Target>>();
  std::vector<GameObject*> walk{o};
  while (!walk.empty()) {
    GameObject* g = walk.back();
    walk.pop_back();
    for (const auto& c : g->components())
      if (auto* a = dynamic_cast<Animatable*>(c.get())) {
        float v = 1;
        if (a->GetAnimatedFloat("color.a", v)) targets->push_back({a, v});
      }
    for (GameObject* ch : g->children()) walk.push_back(ch);
  }
  Routine step = Value(o->engine().time(), 0, 1, seconds,
                       [targets, alpha](float k) {
                         for (auto& t : *targets) t.a->SetAnimatedFloat("color.a", t.from + (alpha - t.from) * k);
                       },
                       ease);
  co_await step;
}

Routine PingPong(const Time& clock, float from, float to, double halfPeriod, int halves, std::function<void(float)> set,
                 Ease ease) {
  // A negative count runs without end and 0 does nothing. Three legs go there, back and there,
  // ending on 'to'; an even count ends on 'from'.
  for (int leg = 0; halves < 0 || leg < halves; ++leg) {
    bool back = leg % 2 == 1;
    Routine step = Value(clock, back ? to : from, back ? from : to, halfPeriod, set, ease);
    co_await step;
  }
}

Routine PingPongScale(GameObject* o, Vec3 from, Vec3 to, double halfPeriod, int halves, Ease ease) {
  Transform* tr = &o->transform();
  Routine step = PingPong(o->engine().time(), 0, 1, halfPeriod, halves,
                         [=](float k) { tr->setLocalScale(from + (to - from) * k); }, ease);
  co_await step;
}

Routine Shake(GameObject* o, Vec3 amount, double seconds, uint32_t seed) {
  Transform* tr = &o->transform();
  const Vec3 origin = tr->localPosition();
  const Time& clock = o->engine().time();
  // A zero state would stay zero for ever under the shifts below, so seed 0 becomes 1.
  uint32_t state = seed ? seed : 1;
  auto next = [&state] {
    // xorshift32: cheap and the same on every machine.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / 4294967295.0f * 2 - 1;
  };
  double t = 0;
  while (t + 1e-9 < seconds) {
    float fade = float(1 - t / seconds);
    // Offsets start from origin and not from the present position, so they can't accumulate. The
    // braces fix the order of the three draws as x, y, z, which keeps a seed repeatable.
    tr->setLocalPosition(origin + Vec3{amount.x * next(), amount.y * next(), amount.z * next()} * fade);
    co_await NextFrame();
    t += clock.deltaTime();
  }
  // The last offset is small but rarely zero, so the exact start position is put back.
  tr->setLocalPosition(origin);
}

}  // namespace bamboo::tween
