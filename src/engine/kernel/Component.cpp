/*
 * Runs a component's enabled state, its coroutines and its named timers. Both kinds of work live
 * in slots acquired from the scheduler, which calls back through ResumeSlot and FireTimer. The
 * component lists its slots until Compact hands the dead ones back. iterating_ counts the
 * callbacks in progress; while it is above zero slots may be ended or marked, but none is released
 * and neither list shrinks under the running code.
 */
#include "engine/kernel/Component.h"

#include <algorithm>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Scheduler.h"

namespace bamboo {

Component::~Component() {
  // Without an object there is no way to the scheduler, since scheduler() goes through object_.
  if (!object_) return;
  Scheduler& sched = scheduler();
  for (RoutineSlot* s : routines_) {
    if (s->root) s->root.destroy();
    sched.ReleaseRoutine(s);
  }
  for (TimerSlot* t : timers_) sched.ReleaseTimer(t);
}

std::weak_ptr<void> Component::LifeToken() const {
  if (!lifeToken_) lifeToken_ = std::make_shared<char>(0);
  return lifeToken_;
}

Scheduler& Component::scheduler() const { return object_->engine().scheduler(); }

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
const Time& Component::time() const { return object_->engine().time(); }
const std::string& Component::name() const { return object_->name(); }

// The flag is stored even while the object is inactive, but the callbacks are then skipped.
// enabledCalled_ changes before each callback, so an OnEnable that calls setEnabled(false) still
// gets its matching OnDisable.
void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (!object_ || !object_->registered_ || !object_->activeInHierarchy() || destroyed_) return;
  object_->engine().RefreshLive(this);
  if (on && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
  object_->engine().Refresh(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::SendMessage(std::string_view method, MessageArg arg, SendMessageOptions options) const {
  object_->SendMessage(method, std::move(arg), options);
}

// --- routines ---

void Component::StartRoutine(std::string name, Routine routine) {
  if (!object_ || !object_->activeInHierarchy() || destroyed_) {
    Log::Error(Log::Cat("Routine '", name, "' couldn't be started because the game object '",
                        object_ ? object_->name() : std::string("?"), "' is inactive!"));
    return;
  }
  // From here the slot owns the coroutine frame, which EndRoutine or the destructor destroys. A
  // refused routine stays with the parameter instead.
  Routine::Handle h = routine.Release();
  if (!h) return;
  RoutineSlot* s = scheduler().AcquireRoutine();
  s->name = std::move(name);
  s->root = h;
  s->leaf = h;
  s->owner = this;
  h.promise().slot = s;
  // Listed before the first step, so that a StopRoutine made inside that step finds it.
  routines_.push_back(s);
  ResumeSlot(*s);
}

// A coroutine must not be destroyed while it executes, so a routine that stops itself is only
// marked cancelled and is ended here once it has suspended. Calls nest: a routine that starts
// another runs it at depth 2, and only the return to 0 compacts.
void Component::ResumeSlot(RoutineSlot& s) {
  ++iterating_;
  s.running = true;
  s.leaf.resume();
  s.running = false;
  --iterating_;
  if (s.root.done() || s.cancelled) EndRoutine(s);
  if (iterating_ == 0) Compact();
}

// A null root marks a slot that has already ended, so a second call does nothing. The error is
// logged before destroy() because the promise holding it lives in the coroutine frame.
void Component::EndRoutine(RoutineSlot& s) {
  if (!s.root) return;
  auto h = Routine::Handle::from_address(s.root.address());
  if (h.done() && h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
      Log::Error(Log::Cat("routine '", s.name, "' on '", object_->name(), "' failed: ", e.what()));
    } catch (...) {
      Log::Error(Log::Cat("routine '", s.name, "' on '", object_->name(), "' failed"));
    }
  }
  s.root.destroy();
  s.root = {};
  s.leaf = {};
  s.until = nullptr;
  s.wait = WaitKind::None;
  ++s.generation;  // its queue entries are void
}

void Component::StopRoutine(std::string_view name) {
  for (RoutineSlot* s : routines_) {
    if (!s->root || s->name != name) continue;
    if (s->running)
      s->cancelled = true;
    else
      EndRoutine(*s);
  }
  if (iterating_ == 0) Compact();
}

void Component::StopAllRoutines() {
  for (RoutineSlot* s : routines_) {
    if (!s->root) continue;
    if (s->running)
      s->cancelled = true;
    else
      EndRoutine(*s);
  }
  if (iterating_ == 0) Compact();
}

bool Component::IsRoutineRunning(std::string_view name) const {
  for (const RoutineSlot* s : routines_)
    if (s->root && !s->cancelled && s->name == name) return true;
  return false;
}

size_t Component::RoutineCount() const {
  size_t n = 0;
  for (const RoutineSlot* s : routines_)
    if (s->root && !s->cancelled) ++n;
  return n;
}

// Releases ended routines and dead timers. remove_if tests each element exactly once, so releasing
// inside the predicate gives each slot back once.
void Component::Compact() {
  if (!object_) return;
  Scheduler& sched = scheduler();
  auto deadRoutine = [&](RoutineSlot* s) {
    if (s->root || s->running) return false;
    sched.ReleaseRoutine(s);
    return true;
  };
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), deadRoutine), routines_.end());
  auto deadTimer = [&](TimerSlot* t) {
    if (t->live) return false;
    sched.ReleaseTimer(t);
    return true;
  };
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), deadTimer), timers_.end());
}

// --- timers ---

void Component::Invoke(std::string_view method, double delay) { InvokeRepeating(method, delay, -1); }

// A period of zero or less fires once; Invoke passes -1. The due time is absolute game time.
void Component::InvokeRepeating(std::string_view method, double delay, double period) {
  if (delay < 0) delay = 0;
  TimerSlot* t = scheduler().AcquireTimer();
  t->owner = this;
  t->method.assign(method);
  t->at = engine().time().time() + delay;
  t->period = period;
  timers_.push_back(t);
  scheduler().Enqueue(t);
}

void Component::CancelInvoke(std::string_view method) {
  for (TimerSlot* t : timers_)
    if (t->live && t->method == method) {
      t->live = false;
      // The raised generation tells FireTimer that the timer was cancelled while its method ran.
      ++t->generation;
    }
  if (iterating_ == 0) Compact();
}

void Component::CancelInvoke() {
  for (TimerSlot* t : timers_)
    if (t->live) {
      t->live = false;
      ++t->generation;
    }
  if (iterating_ == 0) Compact();
}

bool Component::IsInvoking(std::string_view method) const {
  for (const TimerSlot* t : timers_)
    if (t->live && t->method == method) return true;
  return false;
}

bool Component::IsInvoking() const {
  for (const TimerSlot* t : timers_)
    if (t->live) return true;
  return false;
}

void Component::FireTimer(TimerSlot& t) {
  if (destroyed_) return;
  const uint32_t gen = t.generation;
  if (t.period > 0) {
    t.at += t.period;
  } else {
    t.live = false;
  }
  ++iterating_;  // the slot (and its method name) stays put while the method runs
  const MethodTableBase* table = Methods();
  if (!table || table->Call(this, t.method, MessageArg{}) != CallResult::Called)
    Log::Error(Log::Cat("Trying to Invoke method: ", TypeName(), ".", t.method, " couldn't be called."));
  --iterating_;
  if (t.live && t.generation == gen) scheduler().Enqueue(&t);
  if (iterating_ == 0) Compact();
}

}  // namespace bamboo
