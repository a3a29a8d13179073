#pragma once
// The base of every behaviour on a game object.
//
// Lifecycle, in this order for one component:
//   constructed -> fields bound (scene data) -> Awake (first time its object is active) ->
//   OnEnable -> Start (once, at the start of the first frame in which it is active and enabled) ->
//   per frame: FixedUpdate (0..n fixed steps), Update, LateUpdate -> OnDisable -> OnDestroy.
//   OnApplicationPause(true/false) and OnApplicationQuit reach every awake component.
// See Engine.h for the order of the phases within one frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/kernel/Message.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

class Collider;
class Collider2D;
class Engine;
class FieldBinder;
class Scheduler;
struct TimerSlot;
class GameObject;
class Transform;
class Time;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual std::string_view TypeName() const = 0;
  // Methods that may be called by name (messages, Invoke). Null when there are none.
  virtual const MethodTableBase* Methods() const { return nullptr; }
  // Declares the fields that scene data may set.
  virtual void Bind(FieldBinder&) {}
  // State beyond the bound fields for `inspect` (an animator's state, a meter's value): added to
  // the component's entry, which already holds "type", "enabled" and the fields.
  virtual void InspectExtra(nlohmann::json&) const {}
  // True for a component whose Bind writes less than it reads (an animator leaves out its state
  // machine): it keeps the scene data it was built from, and a clone starts from that data.
  virtual bool KeepsSceneData() const { return false; }
  // That data (null for other components and for components added by code).
  const nlohmann::json* sourceSpec() const { return sourceSpec_.get(); }
  void setSourceSpec(std::shared_ptr<const nlohmann::json> desc) { sourceSpec_ = std::move(desc); }

  GameObject* gameObject() const { return object_; }
  Transform& transform() const;
  Engine& engine() const;
  const Time& time() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  // Destroyed (or about to be freed at the end of the frame).
  bool destroyed() const { return destroyed_; }
  // Expires when the component is freed; see Weak.h.
  std::weak_ptr<void> LifeToken() const;
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Sends a message to this component's object.
  void SendMessage(std::string_view method, MessageArg arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

  // --- routines ---
  // Starts a routine under a name; its first step runs before this returns. Refused (and logged)
  // while the object is inactive.
  void StartRoutine(std::string name, Routine routine);
  // Cancels every pending instance of that name. A routine that stops itself ends at its next wait.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;
  size_t RoutineCount() const;

  // --- named timers (game time); they call a method of this component's message table ---
  void Invoke(std::string_view method, double delay);
  void InvokeRepeating(std::string_view method, double delay, double period);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

  // --- lifecycle ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that does not override these is dropped from that phase's list after the first
  // call, so idle components cost nothing per frame.
  virtual void FixedUpdate() { noFixedUpdate_ = true; }
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Trigger contacts of the colliders on this object (or of the body on it), each with the other
  // collider, at the fixed step in which they begin and end (engine/physics/PhysicsWorld.h).
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 private:
  friend class Engine;
  friend class GameObject;

  friend class Scheduler;

  // Called by the scheduler when a wait of this component's routine is over / a timer is due.
  void ResumeSlot(RoutineSlot& slot);
  void FireTimer(TimerSlot& timer);
  void Compact();
  void EndRoutine(RoutineSlot& slot);
  Scheduler& scheduler() const;

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool noUpdate_ = false, noLateUpdate_ = false, noFixedUpdate_ = false;
  uint64_t order_ = 0;   // place in the creation order
  uint8_t listed_ = 0;   // bit n: an entry in the engine's phase list n
  int iterating_ = 0;  // >0 while one of its routines or timers runs: slots are not freed then
  std::vector<RoutineSlot*> routines_;
  std::vector<TimerSlot*> timers_;
  mutable std::shared_ptr<void> lifeToken_;  // made on first request
  std::shared_ptr<const nlohmann::json> sourceSpec_;
};

// Put inside the class body of every concrete component.
#define BAMBOO_COMPONENT(T)                                                          \
 public:                                                                             \
  static constexpr std::string_view kTypeName = #T;                                  \
  std::string_view TypeName() const override { return kTypeName; }                   \
  const ::bamboo::MethodTableBase* Methods() const override {                        \
    return ::bamboo::detail::MethodTableFor<T>();                                    \
  }                                                                                  \
                                                                                     \
 private:

namespace detail {
template <class T>
const MethodTableBase* MethodTableFor() {
  if constexpr (requires(MethodTable<T>& t) { T::RegisterMethods(t); }) {
    static const MethodTable<T> table = [] {
      MethodTable<T> t;
      T::RegisterMethods(t);
      return t;
    }();
    return &table;
  } else {
    return nullptr;
  }
}
}  // namespace detail

}  // namespace bamboo

#include "engine/kernel/GameObject.h"

namespace bamboo {
template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
}  // namespace bamboo
