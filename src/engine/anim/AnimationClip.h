#pragma once
// Keyframed clips for the animator and the legacy player, as scene data:
//
//   {"name": "mahanje", "length": 1.2, "loop": false,
//    "tracks": [{"path": "Ruka", "property": "rotation", "keys": [[0, 0, 0, 0], [0.6, 0, 0, 40]]},
//               {"path": "Oci/Levo", "property": "color.a", "component": "SpriteRenderer",
//                "interpolation": "constant", "keys": [[0, 1], [0.5, 0]]},
//               {"path": "Suza", "property": "active", "keys": [[0, 0], [0.8, 1]]}],
//    "events": [{"time": 0.5, "function": "Korak", "int": 2}]}
//
// A track's path is relative to the animated object ("" is the object itself). Properties:
// "position", "rotation" (Euler degrees), "scale" (keys [t, x, y, z]), one axis of them
// ("position.y", keys [t, v]), "active" (keys [t, 0 or 1]) and any float property of an
// Animatable component ("color.a", "sprite" ...; "component" names its type, else the first that
// has the property). Values between keys are linear unless "interpolation" is "constant".
// Events send a message to the animated object (with one int, float, string or bool argument).
//
// A track with a "driver" follows a float parameter of the animator instead of time: its keys are
// [parameter value, value...], so a head can turn with the finger while the clip plays on
//   {"path": "Glava", "property": "rotation.z", "driver": "PozicijaGlaveVodoravno",
//    "keys": [[-3, 25], [3, -25]]}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Message.h"

namespace bamboo {

class Animatable;
class GameObject;

// Where driven tracks read their parameter (the animator); false when there is no such parameter.
class ClipDrivers {
 public:
  virtual ~ClipDrivers() = default;
  virtual bool DriverValue(std::string_view name, float& value) const = 0;
};

struct AnimationTrack {
  enum class Target { Position, Rotation, Scale, Active, Float };

  std::string path;
  std::string property;
  std::string component;
  std::string interpolation = "linear";
  std::string driver;                    // a float parameter in place of time
  std::vector<std::vector<float>> keys;  // [time, value...], in time order

  Target target = Target::Float;
  int axis = -1;  // 0..2 for one axis of a vector property
  int dims = 1;

  void Bind(FieldBinder& b);
  float endTime() const { return keys.empty() ? 0.0f : keys.back()[0]; }
  // Writes the value at clip time t onto the object under `root`.
  void Apply(GameObject& root, float t) const;
  void Evaluate(float t, float* out) const;

  // The whole property this track writes (all three axes of a vector, or the one float), so
  // that an animator can keep and restore it: Read is false when the object or property is gone.
  int PropertySize() const { return target == Target::Position || target == Target::Rotation || target == Target::Scale ? 3 : 1; }
  bool Read(GameObject& root, float* out) const;
  void Write(GameObject& root, const float* in) const;
  // Same object and property (axis ignored).
  bool SameProperty(const AnimationTrack& o) const {
    return path == o.path && target == o.target && (target != Target::Float || (property == o.property && component == o.component));
  }

 private:
  // What the track writes to, found on first use and kept while the object and the component
  // live: sampling a clip every frame neither walks paths nor searches components.
  struct Binding {
    const GameObject* root = nullptr;
    GameObject* object = nullptr;
    std::weak_ptr<void> objectLife;
    Animatable* animatable = nullptr;
    std::weak_ptr<void> animatableLife;
  };
  GameObject* Target(GameObject& root) const;
  Animatable* TargetAnimatable(GameObject& object) const;
  mutable Binding bound_;
};

struct AnimationEvent {
  float time = 0;
  std::string function;
  MessageArg argument;
  void Bind(FieldBinder& b);
};

struct AnimationClip {
  std::string name;
  float length = 0;  // 0: up to the last key or event
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  void Bind(FieldBinder& b);
  float Length() const;
  // Clip time for a play time: wrapped when looping, else held within the clip.
  float LocalTime(double t, bool looping) const;
  // Driven tracks are sampled at their parameter's value, and skipped without `drivers`.
  void Sample(GameObject& root, double t, bool looping, const ClipDrivers* drivers = nullptr) const;
  // Calls the events passed when play time moves from `from` to `to` (either way): an event at
  // time e fires when e lies in (from, to] (forwards) or [to, from) (backwards), once per loop.
  // Stops early, returning false, when `root` is switched off by an event.
  bool FireEvents(GameObject& root, double from, double to, bool looping) const;
};

}  // namespace bamboo
