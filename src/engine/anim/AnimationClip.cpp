/*
 * Turns clip data into changes on game objects. Binding a track works out from its property name
 * what it drives and how many numbers a key needs. Sample maps play time to clip time and lets
 * each track evaluate its keys and write to its target, which is looked up by path and cached in
 * the track. FireEvents separately works out which events a step of play time has passed and sends
 * them as messages, so the caller decides the order of the two.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animatable.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

namespace {

GameObject* Resolve(GameObject& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

// With a component name given, the first Animatable of that type is taken without asking whether
// it has the property. Without one, the property has to be readable for a component to match.
Component* FindAnimatable(GameObject& o, const std::string& component, const std::string& property) {
  for (const auto& c : o.components()) {
    if (!component.empty() && c->TypeName() != component) continue;
    auto* a = dynamic_cast<Animatable*>(c.get());
    if (!a) continue;
    float unused = 0;
    if (!component.empty() || a->GetAnimatedFloat(property, unused)) return c.get();
  }
  return nullptr;
}

}  // namespace

// Derives target, axis and dims from the property, which the other methods rely on. "position.y"
// gives Position, axis 1 and dims 1, so keys of 2 numbers; "rotation" gives axis -1 and dims 3, so
// keys of 4.
void AnimationTrack::Bind(FieldBinder& b) {
  b("path", path)("property", property)("component", component)("interpolation", interpolation)("driver", driver);
  b("keys", keys);
  std::string base = property;
  axis = -1;
  // Only a vector name followed by x, y or z is split. "color.a" keeps its full name as a Float
  // property, and so would "position.w".
  if (auto dot = property.find('.'); dot != std::string::npos) {
    std::string rest = property.substr(dot + 1);
    std::string head = property.substr(0, dot);
    if ((head == "position" || head == "rotation" || head == "scale") && rest.size() == 1 && rest[0] >= 'x' &&
        rest[0] <= 'z') {
      base = head;
      axis = rest[0] - 'x';
    }
  }
  if (base == "position")
    target = Target::Position;
  else if (base == "rotation")
    target = Target::Rotation;
  else if (base == "scale")
    target = Target::Scale;
  else if (base == "active")
    target = Target::Active;
  else
    target = Target::Float;
  bool vector = target == Target::Position || target == Target::Rotation || target == Target::Scale;
  dims = vector && axis < 0 ? 3 : 1;
  if (property.empty()) b.Error(b.where() + ": a track needs a 'property'");
  if (interpolation != "linear" && interpolation != "constant")
    b.Error(b.where() + ": field 'interpolation': 'linear' or 'constant', not '" + interpolation + "'");
  if (keys.empty()) b.Error(b.where() + ": field 'keys': a track needs at least one key");
  for (size_t i = 0; i < keys.size(); ++i) {
    // Evaluate reads dims values after the time with no bounds check, so a key of any other size
    // is an error.
    if (keys[i].size() != size_t(1 + dims)) {
      b.Error(b.where() + ": field 'keys'[" + std::to_string(i) + "]: expected " + std::to_string(1 + dims) +
              " numbers (time and value)");
      return;
    }
    // Equal times are allowed and make a jump: from that time on, the later key counts.
    if (i > 0 && keys[i][0] < keys[i - 1][0])
      b.Error(b.where() + ": field 'keys'[" + std::to_string(i) + "]: keys must be in time order");
  }
}

// Needs at least one key, and room in out for dims floats. Outside the keys the nearest end value
// holds.
void AnimationTrack::Evaluate(float t, float* out) const {
  // Finds the first key later than t, so the key before it is the last one at or before t.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const std::vector<float>& k) { return v < k[0]; });
  if (next == keys.begin()) {
    std::copy(keys.front().begin() + 1, keys.front().end(), out);
    return;
  }
  const auto& a = *(next - 1);
  if (next == keys.end() || interpolation == "constant" || target == Target::Active) {
    std::copy(a.begin() + 1, a.end(), out);
    return;
  }
  const auto& c = *next;
  float span = c[0] - a[0];
  float f = span > 0 ? (t - a[0]) / span : 1.0f;
  // Each number is blended by itself: halfway between 0 and 40 is 20. Euler angles get no
  // shortest-way handling, so halfway from 350 to 10 is 180.
  for (int d = 0; d < dims; ++d) out[d] = a[1 + d] + (c[1 + d] - a[1 + d]) * f;
}

GameObject* AnimationTrack::Target(GameObject& root) const {
  Binding& b = bound_;
  // The life token is tested before the object is touched, since the raw pointer may dangle.
  // Another root also forces a new lookup, as one track can be sampled on different objects.
  if (b.root == &root && b.object && !b.objectLife.expired() && !b.object->destroyed()) return b.object;
  // Not found yet, or gone: looked for again (it may be made later).
  b = {};
  GameObject* o = Resolve(root, path);
  if (o) b = {&root, o, o->LifeToken(), nullptr, {}};
  return o;
}

// The cache is not compared with the object passed in, so call this with what Target just
// returned; Target clears the cached component when it binds anew. A failed search is not
// remembered and is repeated on the next call.
Animatable* AnimationTrack::TargetAnimatable(GameObject& object) const {
  Binding& b = bound_;
  if (b.animatable && !b.animatableLife.expired()) return b.animatable;
  b.animatable = nullptr;
  Component* c = FindAnimatable(object, component, property);
  if (!c) return nullptr;
  b.animatable = dynamic_cast<Animatable*>(c);
  b.animatableLife = c->LifeToken();
  return b.animatable;
}

void AnimationTrack::Apply(GameObject& root, float t) const {
  if (keys.empty()) return;
  GameObject* o = Target(root);
  if (!o) return;
  float v[3] = {0, 0, 0};
  Evaluate(t, v);
  Transform& tr = o->transform();
  // A single-axis track replaces one number and keeps the rest: "position.y" at 5 turns (1, 2, 3)
  // into (1, 5, 3). The indexing relies on x, y and z lying next to each other in Vec3.
  auto put = [&](Vec3 current) {
    if (axis < 0) return Vec3{v[0], v[1], v[2]};
    (&current.x)[axis] = v[0];
    return current;
  };
  switch (target) {
    case Target::Position:
      tr.setLocalPosition(put(tr.localPosition()));
      break;
    case Target::Rotation:
      tr.setLocalEulerAngles(put(tr.localEulerAngles()));
      break;
    case Target::Scale:
      tr.setLocalScale(put(tr.localScale()));
      break;
    case Target::Active: {
      bool on = v[0] >= 0.5f;
      // Called only on a change, so a track sampled every frame does not switch the object again
      // and again.
      if (o->activeSelf() != on) o->SetActive(on);
      break;
    }
    case Target::Float:
      if (Animatable* a = TargetAnimatable(*o)) a->SetAnimatedFloat(property, v[0]);
      break;
  }
}

// Fills PropertySize() floats, which is 3 for a vector even if the track drives one axis. Write
// takes the same layout back.
bool AnimationTrack::Read(GameObject& root, float* out) const {
  GameObject* o = Target(root);
  if (!o) return false;
  const Transform& tr = o->transform();
  auto put = [&](Vec3 v) {
    out[0] = v.x, out[1] = v.y, out[2] = v.z;
    return true;
  };
  switch (target) {
    case Target::Position: return put(tr.localPosition());
    case Target::Rotation: return put(tr.localEulerAngles());
    case Target::Scale: return put(tr.localScale());
    case Target::Active: out[0] = o->activeSelf() ? 1.0f : 0.0f; return true;
    case Target::Float: {
      Animatable* a = TargetAnimatable(*o);
      return a && a->GetAnimatedFloat(property, out[0]);
    }
  }
  return false;
}

void AnimationTrack::Write(GameObject& root, const float* in) const {
  GameObject* o = Target(root);
  if (!o) return;
  Transform& tr = o->transform();
  // in[1] and in[2] are read only for vector properties, so a buffer of one float is enough for
  // the others.
  Vec3 v{in[0], PropertySize() == 3 ? in[1] : 0, PropertySize() == 3 ? in[2] : 0};
  switch (target) {
    case Target::Position: tr.setLocalPosition(v); break;
    case Target::Rotation: tr.setLocalEulerAngles(v); break;
    case Target::Scale: tr.setLocalScale(v); break;
    case Target::Active:
      if (o->activeSelf() != (in[0] >= 0.5f)) o->SetActive(in[0] >= 0.5f);
      break;
    case Target::Float:
      if (Animatable* a = TargetAnimatable(*o)) a->SetAnimatedFloat(property, in[0]);
      break;
  }
}

void AnimationEvent::Bind(FieldBinder& b) {
  b("time", time)("function", function);
  int given = 0;
  // Each argument is bound only if present, through a local of its own type, so the type held by
  // argument follows from the field used.
  if (b.Has("int")) {
    int i = 0;
    b("int", i);
    argument = i;
    ++given;
  }
  if (b.Has("float")) {
    float f = 0;
    b("float", f);
    argument = f;
    ++given;
  }
  if (b.Has("string")) {
    std::string s;
    b("string", s);
    argument = s;
    ++given;
  }
  if (b.Has("bool")) {
    bool v = false;
    b("bool", v);
    argument = v;
    ++given;
  }
  if (function.empty()) b.Error(b.where() + ": an event needs a 'function'");
  if (given > 1) b.Error(b.where() + ": an event takes at most one argument");
}

void AnimationClip::Bind(FieldBinder& b) {
  b("name", name)("length", length)("loop", loop)("tracks", tracks)("events", events);
  if (name.empty()) b.Error(b.where() + ": a clip needs a 'name'");
  if (length < 0) b.Error(b.where() + ": field 'length' must not be negative");
}

// A given length wins even if keys or events lie beyond it. With length 0, a last key at 0.8 and
// an event at 1.0 give 1.0.
float AnimationClip::Length() const {
  if (length > 0) return length;
  float end = 0;
  for (const auto& t : tracks) end = std::max(end, t.endTime());
  for (const auto& e : events) end = std::max(end, e.time);
  return end;
}

float AnimationClip::LocalTime(double t, bool looping) const {
  double len = Length();
  if (len <= 0) return 0;
  if (looping) {
    // fmod keeps the sign of t, so negative play times are shifted up: with a length of 2, -0.5
    // becomes 1.5.
    double w = std::fmod(t, len);
    return float(w < 0 ? w + len : w);
  }
  return float(std::clamp(t, 0.0, len));
}

// Tracks are applied in list order, so the later of two that write the same property wins.
void AnimationClip::Sample(GameObject& root, double t, bool looping, const ClipDrivers* drivers) const {
  float local = LocalTime(t, looping);
  for (const auto& track : tracks) {
    if (track.driver.empty()) {
      track.Apply(root, local);
    } else if (float v = 0; drivers && drivers->DriverValue(track.driver, v)) {
      // The parameter is used as it is, not wrapped or clamped to the clip. With keys [-3, 25] and
      // [3, -25], a value of 0 gives 0 and a value of 5 holds at -25.
      track.Apply(root, v);
    }
  }
}

bool AnimationClip::FireEvents(GameObject& root, double from, double to, bool looping) const {
  if (events.empty() || from == to) return true;
  const double len = Length();
  const bool forwards = to > from;
  // The play times at which each event is due in this span, in the order play passes them.
  std::vector<std::pair<double, const AnimationEvent*>> due;
  // A little slack, the same at both ends of every span, so that an event exactly on a frame
  // boundary fires in that frame whatever the rounding of the accumulated time.
  constexpr double kSlack = 1e-6;
  auto within = [&](double at) {
    // Both ends shift by the same amount, so adjoining spans neither repeat nor lose an event. One
    // at 0.5 fires in a step ending at 0.4999999, and the next step leaves it out.
    return forwards ? (at > from + kSlack && at <= to + kSlack) : (at >= to - kSlack && at < from - kSlack);
  };
  for (const auto& e : events) {
    if (!looping || len <= 0) {
      if (within(e.time)) due.push_back({e.time, &e});
      continue;
    }
    // Event e recurs at e.time + k * len, and the rounded range of k covers the span with some to
    // spare, which within() then filters. With length 1, an event at 0.25 and a step from 0.9 to
    // 2.3, k runs from 0 to 3 and the event fires at 1.25 and 2.25.
    double lo = std::min(from, to), hi = std::max(from, to);
    // Bounded so that a huge step over a tiny clip cannot spin.
    long first = long(std::floor((lo - e.time) / len)), last = long(std::ceil((hi - e.time) / len));
    if (last - first > 1000) first = last - 1000;
    for (long k = first; k <= last; ++k)
      if (within(e.time + k * len)) due.push_back({e.time + k * len, &e});
  }
  // Events were collected one by one with all their loops, so they need sorting into play order.
  // The sort is stable: events due at the same time fire in the order listed, in both directions.
  std::stable_sort(due.begin(), due.end(),
                   [&](const auto& a, const auto& b) { return forwards ? a.first < b.first : a.first > b.first; });
  for (const auto& [at, e] : due) {
    root.SendMessage(e->function, e->argument);
    // Checked after each message, so that events later in the same step are dropped once one has
    // switched the object off. The false result tells the caller not to sample.
    if (!root.activeInHierarchy() || root.destroyed()) return false;
  }
  return true;
}

}  // namespace bamboo
