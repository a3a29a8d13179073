/*
 * Reads a state machine from scene data, links it, and runs it one step per LateUpdate. Bind and
 * SetController both pass a controller through Link, which turns names into the indices that
 * picking and playing rely on. Tick is the centre: it enters or advances a state, asks Pick for a
 * transition, samples the clip and then runs the state's behaviours. values_ runs parallel to the
 * controller's parameters and pose_ points into its clips, so both have to be reset whenever
 * controller_ is replaced. Behaviours and clip events can disable the animator in the middle of a
 * step, which is why isActiveAndEnabled() is asked again after such calls.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/services/DataFiles.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Animator);

// --- behaviours ---

StateBehaviourRegistry& StateBehaviourRegistry::Instance() {
  // Built on the first call, so registrations made while other source files initialise their
  // statics find it ready, whatever their order.
  static StateBehaviourRegistry registry;
  return registry;
}

// Gives null for a name nobody registered; AnimatorBehaviourSlot::Bind turns that into an error.
std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(std::string_view typeName) const {
  auto it = factories_.find(std::string(typeName));
  return it == factories_.end() ? nullptr : it->second();
}

// --- scene data ---

void AnimatorParameter::Bind(FieldBinder& b) {
  // The preset stands when the field is absent, so a parameter without a 'type' is a float.
  std::string kind = "float";
  b("name", name)("type", kind);
  if (kind == "float")
    type = AnimatorParameterType::Float;
  else if (kind == "int")
    type = AnimatorParameterType::Int;
  else if (kind == "bool")
    type = AnimatorParameterType::Bool;
  else if (kind == "trigger")
    type = AnimatorParameterType::Trigger;
  else
    b.Error(b.where() + ": field 'type': 'int', 'float', 'bool' or 'trigger', not '" + kind + "'");
  // Values of all four types are kept as floats, so a default of true becomes 1 and false becomes
  // 0.
  if (const auto* d = b.Raw("default")) {
    if (d->is_boolean())
      defaultValue = d->get<bool>() ? 1.0f : 0.0f;
    else if (d->is_number())
      defaultValue = d->get<float>();
    else
      b.Error(b.where() + ": field 'default': expected a number or true or false");
  }
  if (name.empty()) b.Error(b.where() + ": a parameter needs a 'name'");
}

void AnimatorCondition::Bind(FieldBinder& b) {
  // Preset for a condition that gives no 'mode': it passes while its parameter is not 0.
  std::string m = "if";
  b("parameter", parameter)("mode", m)("value", value);
  static const std::pair<const char*, Mode> kModes[] = {{"if", Mode::If},         {"ifNot", Mode::IfNot},
                                                        {"equals", Mode::Equals}, {"notEqual", Mode::NotEqual},
                                                        {"greater", Mode::Greater}, {"less", Mode::Less}};
  bool known = false;
  for (const auto& [n, v] : kModes)
    if (m == n) {
      mode = v;
      known = true;
    }
  if (!known) b.Error(b.where() + ": field 'mode': no condition mode '" + m + "'");
}

void AnimatorTransition::Bind(FieldBinder& b) {
  b("from", from)("to", to)("hasExitTime", hasExitTime)("exitTime", exitTime);
  b("canTransitionToSelf", canTransitionToSelf)("duration", duration)("conditions", conditions);
  if (duration < 0) b.Error(b.where() + ": field 'duration' must not be negative");
}

void AnimatorBehaviourSlot::Bind(FieldBinder& b) {
  const auto* type = b.Raw("type");
  if (!type || !type->is_string()) return b.Error(b.where() + ": a behaviour needs a 'type'");
  behaviour = StateBehaviourRegistry::Instance().Create(type->get<std::string>());
  if (!behaviour) return b.Error(b.where() + ": unknown state behaviour '" + type->get<std::string>() + "'");
  // The behaviour reads from the same entry as 'type', so its own fields stand next to it.
  behaviour->Bind(b);
}

void AnimatorState::Bind(FieldBinder& b) {
  b("name", name)("clip", clip)("length", length)("speed", speed)("behaviours", behaviours);
  // loopGiven keeps "absent" apart from "false": with "loop": false a looping clip plays once,
  // while without the field Refresh takes the clip's own setting.
  if (b.Has("loop")) {
    b("loop", loop);
    loopGiven = true;
  }
  // Zero is allowed: the state's time then stands still, and Refresh avoids dividing by it.
  if (speed < 0) b.Error(b.where() + ": field 'speed' must not be negative");
}

void AnimatorController::Bind(FieldBinder& b) {
  b("parameters", parameters)("clips", clips)("states", states)("transitions", transitions);
  b("defaultState", defaultState)("restorePose", restorePose);
}

// Collects every problem instead of stopping at the first. Indices are positions in the vectors,
// so they survive moving the controller, but adding, removing or reordering elements calls for
// another Link.
std::vector<std::string> AnimatorController::Link() {
  std::vector<std::string> errors;
  // Returns the first match, which the duplicate checks below build on: with the names a, b, a the
  // third entry finds index 0 instead of its own 2 and is reported.
  auto find = [](const auto& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].name == name) return int(i);
    return -1;
  };
  for (size_t i = 0; i < parameters.size(); ++i)
    if (find(parameters, parameters[i].name) != int(i)) errors.push_back("two parameters named '" + parameters[i].name + "'");
  for (size_t i = 0; i < clips.size(); ++i)
    if (find(clips, clips[i].name) != int(i)) errors.push_back("two clips named '" + clips[i].name + "'");
  for (size_t i = 0; i < states.size(); ++i) {
    auto& s = states[i];
    if (s.name.empty()) errors.push_back("a state needs a 'name'");
    if (find(states, s.name) != int(i)) errors.push_back("two states named '" + s.name + "'");
    // -1 is valid for a state without a clip, which runs for its 'length' instead; only a clip
    // name that is not found is an error.
    s.clipIndex = s.clip.empty() ? -1 : find(clips, s.clip);
    if (!s.clip.empty() && s.clipIndex < 0) errors.push_back("state '" + s.name + "': no clip '" + s.clip + "'");
  }
  if (!defaultState.empty() && find(states, defaultState) < 0)
    errors.push_back("no default state '" + defaultState + "'");
  // Both lists start afresh, so linking twice does not enter a transition twice.
  anyStateTransitions.clear();
  stateTransitions.assign(states.size(), {});
  for (auto& t : transitions) {
    std::string what = "transition " + (t.from.empty() ? std::string("from any state") : "from '" + t.from + "'") +
                       " to '" + t.to + "'";
    t.fromIndex = t.from.empty() ? -1 : find(states, t.from);
    t.toIndex = find(states, t.to);
    if (!t.from.empty() && t.fromIndex < 0) errors.push_back(what + ": no state '" + t.from + "'");
    if (t.toIndex < 0) errors.push_back(what + ": no state '" + t.to + "'");
    // With neither, nothing would hold the transition back and it would fire on the first update
    // that tried it.
    if (!t.hasExitTime && t.conditions.empty()) errors.push_back(what + ": needs conditions or an exit time");
    // t is a reference into the vector, so its distance from the start is its index.
    const int index = int(&t - transitions.data());
    if (t.fromIndex < 0)
      anyStateTransitions.push_back(index);
    else
      stateTransitions[size_t(t.fromIndex)].push_back(index);
    for (auto& c : t.conditions) {
      c.parameterIndex = find(parameters, c.parameter);
      if (c.parameterIndex < 0) {
        errors.push_back(what + ": no parameter '" + c.parameter + "'");
        continue;
      }
      using M = AnimatorCondition::Mode;
      auto type = parameters[size_t(c.parameterIndex)].type;
      bool flag = c.mode == M::If || c.mode == M::IfNot;
      // A trigger takes only "if", a bool takes "if" or "ifNot", and ints and floats take the four
      // comparisons. So "equals" on a bool is an error, and so is "if" on an int.
      bool ok = type == AnimatorParameterType::Trigger ? c.mode == M::If
                : type == AnimatorParameterType::Bool  ? flag
                                                       : !flag;
      if (!ok) errors.push_back(what + ": a condition mode that does not fit parameter '" + c.parameter + "'");
    }
  }
  return errors;
}

void Animator::Bind(FieldBinder& b) {
  b("controller", controllerFile_)("speed", speed_);
  // The state machine itself is data of the scene: a writing binder (clone, inspect) takes only the
  // fields above, and InspectExtra tells the state.
  if (!b.reading()) return;
  // The inline fields and the resource file are read into separate controllers and then joined, so
  // a scene can add to a shared controller.
  AnimatorController inlined;
  inlined.Bind(b);
  AnimatorController result;
  if (!controllerFile_.empty()) b.BindResourceFile("controller", controllerFile_, [&](FieldBinder& fb) { result.Bind(fb); });
  // The file's entries come first, and since transitions are tried in list order, its transitions
  // go before inline ones of the same group. An entry does not replace one of the same name: Link
  // reports the pair.
  for (auto& p : inlined.parameters) result.parameters.push_back(std::move(p));
  for (auto& c : inlined.clips) result.clips.push_back(std::move(c));
  // States own their behaviours through unique_ptr, so they can be moved but not copied.
  for (auto& s : inlined.states) result.states.push_back(std::move(s));
  for (auto& t : inlined.transitions) result.transitions.push_back(std::move(t));
  // An inline default state wins over the file's, while restorePose is on when either side asks
  // for it.
  if (!inlined.defaultState.empty()) result.defaultState = inlined.defaultState;
  result.restorePose = result.restorePose || inlined.restorePose;
  // Linked only after the join, so that an inline transition can name a state, clip or parameter
  // from the file.
  for (auto& e : result.Link()) b.Error(b.where() + ": " + e);
  controller_ = std::move(result);
  // The slots hold pointers to tracks of the controller just replaced. Clearing the flag makes the
  // next Tick capture the rest pose again.
  pose_.clear();
  poseCaptured_ = false;
  quiet_ = false;
  values_.clear();
  for (const auto& p : controller_.parameters) values_.push_back(p.defaultValue);
}

void Animator::InspectExtra(nlohmann::json& entry) const {
  entry["state"] = info_.name;
  entry["normalizedTime"] = detail::ShortFloat(info_.normalizedTime);
  nlohmann::json params = nlohmann::json::object();
  // Checks both sizes, so a parameter that has no value yet is left out.
  for (size_t i = 0; i < controller_.parameters.size() && i < values_.size(); ++i) {
    const AnimatorParameter& p = controller_.parameters[i];
    switch (p.type) {
      case AnimatorParameterType::Int: params[p.name] = static_cast<int>(values_[i]); break;
      case AnimatorParameterType::Float: params[p.name] = detail::ShortFloat(values_[i]); break;
      default: params[p.name] = values_[i] != 0; break;
    }
  }
  entry["parameters"] = std::move(params);
}

// With problems, an empty controller is installed and the previous one is gone; Tick then returns
// at once because there are no states. The state being played gets no OnStateExit.
bool Animator::SetController(AnimatorController controller) {
  auto errors = controller.Link();
  for (auto& e : errors) Log::Error("Animator: " + e);
  controller_ = errors.empty() ? std::move(controller) : AnimatorController{};
  pose_.clear();
  poseCaptured_ = false;
  quiet_ = false;
  values_.clear();
  for (const auto& p : controller_.parameters) values_.push_back(p.defaultValue);
  // Sends the next Tick down its first-update path, into the default state.
  current_ = -1;
  pendingPlay_ = -1;
  info_ = {};
  return errors.empty();
}

// --- parameters ---

int Animator::Parameter(std::string_view name) const {
  for (size_t i = 0; i < controller_.parameters.size(); ++i)
    if (controller_.parameters[i].name == name) return int(i);
  return -1;
}

// Gives the index of a parameter only if it has the wanted type, else -1, on which setters do
// nothing and getters return 0 or false. Each name is warned about once per animator, so a call
// made every frame does not flood the log; warned_ is mutable because the const getters come
// through here too.
int Animator::Checked(std::string_view name, AnimatorParameterType type) const {
  int i = Parameter(name);
  bool fits = i >= 0 && controller_.parameters[size_t(i)].type == type;
  if (!fits && warned_.insert(std::string(name)).second) {
    std::string who = gameObject() ? gameObject()->name() : std::string("?");
    Log::Warning(i < 0 ? Log::Cat("Animator on '", who, "': no parameter '", name, "'")
                       : Log::Cat("Animator on '", who, "': parameter '", name, "' is of another type"));
  }
  return fits ? i : -1;
}

// Kept as a float, which holds every whole number exactly up to 16777216.
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Checked(name, AnimatorParameterType::Int); i >= 0) SetValue(i, float(value));
}
int Animator::GetInteger(std::string_view name) const {
  int i = Checked(name, AnimatorParameterType::Int);
  return i >= 0 ? int(values_[size_t(i)]) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Checked(name, AnimatorParameterType::Float); i >= 0) SetValue(i, value);
}
float Animator::GetFloat(std::string_view name) const {
  int i = Checked(name, AnimatorParameterType::Float);
  return i >= 0 ? float(values_[size_t(i)]) : 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Checked(name, AnimatorParameterType::Bool); i >= 0) SetValue(i, value ? 1 : 0);
}
bool Animator::GetBool(std::string_view name) const {
  int i = Checked(name, AnimatorParameterType::Bool);
  return i >= 0 && values_[size_t(i)] != 0;
}
// Asks Parameter rather than Checked, so a missing or non-float parameter gives false without a
// warning, and value is left as it was.
bool Animator::DriverValue(std::string_view name, float& value) const {
  int i = Parameter(name);
  if (i < 0 || controller_.parameters[size_t(i)].type != AnimatorParameterType::Float) return false;
  value = values_[size_t(i)];
  return true;
}
void Animator::SetTrigger(std::string name) {
  if (int i = Checked(name, AnimatorParameterType::Trigger); i >= 0) SetValue(i, 1);
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Checked(name, AnimatorParameterType::Trigger); i >= 0) SetValue(i, 0);
}

// --- playing ---

int Animator::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < controller_.states.size(); ++i)
    if (controller_.states[i].name == name) return int(i);
  return -1;
}

// Only notes the request, and Tick carries it out. Of several calls before an update the last one
// wins, an unknown name leaves an earlier request standing, and naming the current state starts it
// again from 0.
void Animator::Play(std::string state) {
  int i = StateIndex(state);
  if (i < 0) {
    Log::Warning(Log::Cat("Animator on '", gameObject() ? gameObject()->name() : std::string("?"), "': no state '",
                          state, "'"));
    return;
  }
  pendingPlay_ = i;
}

const AnimationClip* Animator::Clip() const {
  if (current_ < 0) return nullptr;
  int c = controller_.states[size_t(current_)].clipIndex;
  return c < 0 ? nullptr : &controller_.clips[size_t(c)];
}

// Derives info_ from current_ and stateTime_, and has to run after either changes, because Pick,
// Ready and the behaviours read info_.
void Animator::Refresh() {
  if (current_ < 0) {
    info_ = {};
    return;
  }
  const AnimatorState& s = controller_.states[size_t(current_)];
  const AnimationClip* clip = Clip();
  if (info_.name != s.name) info_.name = s.name;  // the same state on most updates: no copy
  info_.clipLength = clip ? clip->Length() : s.length;
  info_.speed = s.speed;
  // stateTime_ already includes the state's speed, so normalizedTime divides by the clip length
  // and not by this one. A 2 second clip at speed 0.5 has a length of 4; after 3 seconds
  // stateTime_ is 1.5 and normalizedTime 0.75.
  info_.length = s.speed > 0 ? info_.clipLength / s.speed : info_.clipLength;
  info_.loop = s.loopGiven ? s.loop : (clip && clip->loop);
  // Not wrapped for loops: 2.5 means halfway through the third pass. A state of no length counts
  // as finished, so an exit time of 1 is met at once.
  info_.normalizedTime = info_.clipLength > 0 ? float(stateTime_ / info_.clipLength) : 1.0f;
}

// All conditions must hold, and an empty list passes. The small margin lets an exit time of 1 pass
// at 0.9999995, where rounding would otherwise cost another update. Parameter indices are used
// unchecked, so Link must have resolved them.
bool Animator::Ready(const AnimatorTransition& t) const {
  if (t.hasExitTime && info_.normalizedTime + 1e-6f < t.exitTime) return false;
  for (const auto& c : t.conditions) {
    double v = values_[size_t(c.parameterIndex)];
    using M = AnimatorCondition::Mode;
    bool ok = false;
    switch (c.mode) {
      case M::If: ok = v != 0; break;
      case M::IfNot: ok = v == 0; break;
      case M::Equals: ok = v == double(c.value); break;
      case M::NotEqual: ok = v != double(c.value); break;
      case M::Greater: ok = v > double(c.value); break;
      case M::Less: ok = v < double(c.value); break;
    }
    if (!ok) return false;
  }
  return true;
}

// Every parameter change goes through here to wake Pick. Setting the value it already has leaves
// quiet_ alone, so repeating a setter each frame costs no new search.
void Animator::SetValue(int index, float value) {
  float& v = values_[size_t(index)];
  if (v == value) return;
  v = value;
  quiet_ = false;
}

// Returns the first transition that can fire, or null. A fruitless search is remembered: with exit
// times 0.5 and 1 still ahead, quietUntil_ becomes 0.5, and calls return at once until then unless
// a parameter or the state changes.
const AnimatorTransition* Animator::Pick() {
  if (quiet_ && quietState_ == current_ && info_.normalizedTime + 1e-6f < quietUntil_) return nullptr;
  const auto& all = controller_.transitions;
  if (controller_.stateTransitions.size() != controller_.states.size()) controller_.Link();
  // Stays infinite when no transition is waiting for its exit time; then only a parameter or state
  // change can alter the outcome.
  float until = std::numeric_limits<float>::infinity();
  auto ready = [&](const AnimatorTransition& t) {
    // Ready makes the same test, but the exit time has to be noted here for quietUntil_. A
    // transition past its exit time adds nothing, as it now waits for its conditions alone.
    if (t.hasExitTime && info_.normalizedTime + 1e-6f < t.exitTime) {
      until = std::min(until, t.exitTime);
      return false;
    }
    return Ready(t);
  };
  for (int i : controller_.anyStateTransitions) {
    const AnimatorTransition& t = all[size_t(i)];
    if ((t.toIndex != current_ || t.canTransitionToSelf) && ready(t)) return &t;
  }
  if (current_ >= 0 && size_t(current_) < controller_.stateTransitions.size())
    for (int i : controller_.stateTransitions[size_t(current_)])
      if (ready(all[size_t(i)])) return &all[size_t(i)];
  quiet_ = true;
  quietState_ = current_;
  quietUntil_ = until;
  return nullptr;
}

void Animator::Enter(int state) {
  quiet_ = false;
  current_ = state;
  stateTime_ = 0;
  Refresh();
  // A copy, so each behaviour is told the same facts even if an earlier one causes info_ to
  // change.
  const AnimatorStateInfo entered = info_;
  for (auto& slot : controller_.states[size_t(state)].behaviours) {
    slot.behaviour->OnStateEnter(*this, entered);
    if (!isActiveAndEnabled()) return;
  }
  // The window opens a hair before 0, so an event at time 0 lies inside it and not on its edge.
  if (const AnimationClip* clip = Clip()) clip->FireEvents(*gameObject(), -1e-9, 0, info_.loop);
}

void Animator::Exit() {
  // Nothing to leave before the first state has been entered, for instance when Play comes before
  // the first update.
  if (current_ < 0) return;
  const AnimatorStateInfo left = info_;
  for (auto& slot : controller_.states[size_t(current_)].behaviours) slot.behaviour->OnStateExit(*this, left);
}

// Runs once per controller, before any clip is sampled, so that the values read are the object's
// own. Without restorePose no slots are made, and the loops over pose_ do nothing.
void Animator::CapturePose() {
  poseCaptured_ = true;
  if (!controller_.restorePose) return;
  for (const auto& clip : controller_.clips)
    for (const auto& track : clip.tracks) {
      bool known = false;
      // Clips often animate the same property; one slot serves them all, so its rest value is
      // written once.
      for (const auto& slot : pose_) known = known || slot.track->SameProperty(track);
      PoseSlot slot;
      slot.track = &track;
      if (!known && track.Read(*gameObject(), slot.rest)) pose_.push_back(slot);
    }
}

// Called between Exit and Enter. Blending works on the slots alone, so without restorePose the
// blend time is 0.
void Animator::LeavePose(float blendSeconds) {
  blend_ = controller_.restorePose ? blendSeconds : 0;
  blendTime_ = 0;
  for (auto& slot : pose_) {
    // The present value must be read before the rest value overwrites it on the next line. If it
    // can't be read, the blend starts from rest.
    if (blend_ > 0 && !slot.track->Read(*gameObject(), slot.from)) std::copy(slot.rest, slot.rest + 3, slot.from);
    slot.track->Write(*gameObject(), slot.rest);
  }
}

// Mixes what the clip has just written with the pose the object had when the transition fired.
// blending() also guarantees that blend_ is above 0 and the factor below 1.
void Animator::BlendPose() {
  if (!blending()) return;
  float f = float(blendTime_ / blend_);
  for (auto& slot : pose_) {
    const AnimationTrack& t = *slot.track;
    if (t.target == AnimationTrack::Target::Active) continue;
    float now[3];
    if (!t.Read(*gameObject(), now)) continue;
    for (int d = 0; d < t.PropertySize(); ++d) {
      float delta = now[d] - slot.from[d];
      // Angles take the short way round.
      if (t.target == AnimationTrack::Target::Rotation) delta = std::remainder(delta, 360.0f);
      now[d] = slot.from[d] + delta * f;
    }
    t.Write(*gameObject(), now);
  }
}

void Animator::Tick(double seconds) {
  if (controller_.states.empty() || !gameObject()) return;
  GameObject& root = *gameObject();
  if (!poseCaptured_) CapturePose();
  // Advanced before a transition can fire, since LeavePose sets it to 0: the update that starts a
  // blend shows the old pose in full.
  blendTime_ += seconds;
  if (pendingPlay_ >= 0) {
    int s = std::exchange(pendingPlay_, -1);
    Exit();
    LeavePose(0);
    Enter(s);
  } else if (current_ < 0) {
    // Without a default state the first one in the list is used.
    int s = controller_.defaultState.empty() ? 0 : StateIndex(controller_.defaultState);
    Enter(s);
  } else {
    double before = stateTime_;
    stateTime_ += seconds * controller_.states[size_t(current_)].speed;
    Refresh();
    if (const AnimationClip* clip = Clip()) clip->FireEvents(root, before, stateTime_, info_.loop);
  }
  // Behaviours or events may have disabled the animator, or reset it so that no state is current.
  if (!isActiveAndEnabled() || current_ < 0) return;
  Refresh();
  if (const AnimatorTransition* t = Pick()) {
    // Consumed before the states change hands, so that a behaviour setting the trigger again
    // asks for a new transition.
    for (const auto& c : t->conditions)
      if (controller_.parameters[size_t(c.parameterIndex)].type == AnimatorParameterType::Trigger)
        SetValue(c.parameterIndex, 0);
    // Copied before Exit runs behaviour code, so nothing below reads through t.
    int to = t->toIndex;
    float blend = t->duration;
    Exit();
    if (!isActiveAndEnabled()) return;
    LeavePose(blend);
    Enter(to);
    if (!isActiveAndEnabled()) return;
  }
  Refresh();
  // While blending, what the clip leaves alone heads for its rest value, not for the blend's own
  // output of the frame before.
  if (blending())
    for (auto& slot : pose_)
      if (slot.track->target != AnimationTrack::Target::Active) slot.track->Write(root, slot.rest);
  if (const AnimationClip* clip = Clip()) clip->Sample(root, stateTime_, info_.loop, this);
  BlendPose();
  const int now = current_;
  const AnimatorStateInfo info = info_;
  // Stops when a behaviour disables the animator or changes the current state, because the
  // remaining ones belong to a state no longer played.
  for (auto& slot : controller_.states[size_t(now)].behaviours) {
    slot.behaviour->OnStateUpdate(*this, info);
    if (!isActiveAndEnabled() || current_ != now) break;
  }
}

// pose_ and poseCaptured_ are kept, so the rest pose stays the one first captured and not whatever
// a clip left behind. A Play made before enabling is dropped.
void Animator::OnEnable() {
  quiet_ = false;
  values_.clear();
  for (const auto& p : controller_.parameters) values_.push_back(p.defaultValue);
  current_ = -1;
  pendingPlay_ = -1;
  stateTime_ = 0;
  info_ = {};
  blend_ = blendTime_ = 0;
}

// speed_ scales blends as well as clips: at speed 2 a transition of 0.3 seconds takes 0.15 seconds
// of game time.
void Animator::LateUpdate() { Tick(time().deltaTime() * speed_); }

}  // namespace bamboo
