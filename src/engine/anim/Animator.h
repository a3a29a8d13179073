#pragma once
// A state machine that plays clips on its object, driven by named parameters.
//
//   {"type": "Animator",
//    "controller": "Animations/Panda.json",        (optional: the fields below from a resource file)
//    "parameters": [{"name": "BrojAnimacije", "type": "int"}, {"name": "Skok", "type": "trigger"}],
//    "clips": [ ...AnimationClip... ],
//    "states": [{"name": "Idle", "clip": "idle", "speed": 1},
//               {"name": "Jede", "clip": "jede", "behaviours": [{"type": "ReturnToIdlePatch"}]}],
//    "defaultState": "Idle",
//    "transitions": [{"to": "Jede", "conditions": [{"parameter": "BrojAnimacije", "mode": "equals", "value": 5}]},
//                    {"from": "Jede", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
//
// Parameter types: "int", "float", "bool", "trigger" (with an optional "default"). Condition modes:
// "equals", "notEqual", "greater", "less" (int and float), "if", "ifNot" (bool; "if" for a
// trigger; the default for both). A transition without "from" leaves any state (never into the
// state it is in unless "canTransitionToSelf"); any-state transitions are tried first, then the
// current state's, in order, and at most one fires per update. With "hasExitTime" it waits until
// the state's normalised time reaches "exitTime". Firing consumes the triggers it tested.
// A state's length is its clip's (or "length" when it has no clip); "loop" overrides the clip's.
// A transition with a "duration" blends from the pose the object had into the new state over
// that many seconds (transforms and floats; the active flag switches at once).
//
// With "restorePose": true on the controller, every property that some clip of the controller
// animates keeps the value it had before the first update (its rest pose), and entering a state
// puts back the rest value of what the new state's clip does not animate: a body part turned by a
// reaction comes back when the next clip leaves it alone. Tracks with a "driver" follow a float
// parameter (AnimationClip.h).
//
// The animator updates after every Update, in LateUpdate, on game time. Enabling it resets the
// parameters to their defaults and starts again in the default state.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;

struct AnimatorStateInfo {
  std::string name;
  float clipLength = 0;      // seconds of the state's clip at speed 1
  float length = 0;          // seconds the state takes at its speed
  float normalizedTime = 0;  // 1 at the end of the first pass
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

// Code attached to states by type name: told when its state is entered and left.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual std::string_view TypeName() const = 0;
  virtual void Bind(FieldBinder&) {}
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
  // Every update while its state is the current one, the update that entered it included.
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
};

class StateBehaviourRegistry {
 public:
  using Factory = std::unique_ptr<StateMachineBehaviour> (*)();
  static StateBehaviourRegistry& Instance();
  template <class T>
  bool Register() {
    factories_[std::string(T::kTypeName)] = [] { return std::unique_ptr<StateMachineBehaviour>(new T()); };
    return true;
  }
  std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName) const;

 private:
  std::unordered_map<std::string, Factory> factories_;
};

// Inside the class body of a behaviour, and the registration in its source file.
#define BAMBOO_STATE_BEHAVIOUR(T)                                  \
 public:                                                           \
  static constexpr std::string_view kTypeName = #T;                \
  std::string_view TypeName() const override { return kTypeName; } \
                                                                   \
 private:
#define BAMBOO_REGISTER_STATE_BEHAVIOUR(T) \
  static const bool bamboo_behaviour_##T = ::bamboo::StateBehaviourRegistry::Instance().Register<T>()

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;  // ints and bools too
  void Bind(FieldBinder& b);
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
  std::string parameter;
  Mode mode = Mode::If;
  float value = 0;
  int parameterIndex = -1;
  void Bind(FieldBinder& b);
};

struct AnimatorTransition {
  std::string from;  // empty: any state
  std::string to;
  bool hasExitTime = false;
  float exitTime = 1;
  bool canTransitionToSelf = false;
  float duration = 0;  // seconds of blending into the new state
  std::vector<AnimatorCondition> conditions;
  int fromIndex = -1, toIndex = -1;
  void Bind(FieldBinder& b);
};

struct AnimatorBehaviourSlot {
  std::unique_ptr<StateMachineBehaviour> behaviour;
  void Bind(FieldBinder& b);
};

struct AnimatorState {
  std::string name;
  std::string clip;
  float length = 1;  // without a clip
  float speed = 1;
  bool loop = false;
  bool loopGiven = false;
  std::vector<AnimatorBehaviourSlot> behaviours;
  int clipIndex = -1;
  void Bind(FieldBinder& b);
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;
  bool restorePose = false;
  // Filled by Link(): the any-state transitions, and each state's own, in their order.
  std::vector<int> anyStateTransitions;
  std::vector<std::vector<int>> stateTransitions;
  void Bind(FieldBinder& b);
  // Resolves names to indices; returns the problems found.
  std::vector<std::string> Link();
};

class Animator : public Component, public ClipDrivers {
  BAMBOO_COMPONENT(Animator)
 public:
  static void RegisterMethods(auto& t) {
    t.Add("SetTrigger", &Animator::SetTrigger);
    t.Add("Play", &Animator::Play);
  }
  void Bind(FieldBinder& b) override;
  bool KeepsSceneData() const override { return true; }
  // Replaces the state machine (tools and tests); false with the problems logged when it is bad.
  bool SetController(AnimatorController controller);
  const AnimatorController& controller() const { return controller_; }

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const { return Parameter(name) >= 0; }

  // Jumps to a state at the next update.
  void Play(std::string state);
  // The state being played; its name is empty before the first update.
  const AnimatorStateInfo& GetCurrentStateInfo() const { return info_; }
  bool IsInState(std::string_view name) const { return current_ >= 0 && info_.name == name; }

  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s < 0 ? 0 : s; }

  bool DriverValue(std::string_view name, float& value) const override;
  // True while a transition blends into the current state.
  bool blending() const { return blendTime_ < blend_; }

  void OnEnable() override;
  void LateUpdate() override;
  // "state", "normalizedTime" and "parameters" (name: value).
  void InspectExtra(nlohmann::json& entry) const override;
  // One update of `seconds` (LateUpdate passes the frame's game time).
  void Tick(double seconds);

 private:
  int Parameter(std::string_view name) const;
  int Checked(std::string_view name, AnimatorParameterType type) const;
  int StateIndex(std::string_view name) const;
  bool Ready(const AnimatorTransition& t) const;
  const AnimatorTransition* Pick();
  void SetValue(int index, float value);
  void Enter(int state);
  void Exit();
  void Refresh();
  const AnimationClip* Clip() const;
  // The rest pose and the blend (see the top of this file).
  void CapturePose();
  void LeavePose(float blendSeconds);
  void BlendPose();

  struct PoseSlot {
    const AnimationTrack* track = nullptr;  // the first track of the controller on that property
    float rest[3] = {0, 0, 0};
    float from[3] = {0, 0, 0};
  };
  std::vector<PoseSlot> pose_;
  bool poseCaptured_ = false;
  double blend_ = 0, blendTime_ = 0;

  AnimatorController controller_;
  std::string controllerFile_;
  std::vector<float> values_;  // one per parameter
  float speed_ = 1;
  int current_ = -1;
  int pendingPlay_ = -1;
  double stateTime_ = 0;
  AnimatorStateInfo info_;
  // After a pick found nothing: no transition can fire before a parameter changes, the state
  // changes or the state's normalised time reaches quietUntil_ (the next exit time).
  bool quiet_ = false;
  int quietState_ = -1;
  float quietUntil_ = 0;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace bamboo
