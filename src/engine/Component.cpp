/*
 * Runs a component's enable callbacks, its coroutine routines and its named timers. StartRoutine
 * runs a coroutine up to its first wait, RunRoutines resumes it in the phase its wait belongs to,
 * and RunTimers calls methods by name once their time has come. Code run by these passes may
 * itself stop routines or cancel timers, so entries are then only marked or emptied, and Compact
 * removes them once iterating_ is back to zero. Routines and timers share that counter.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace bamboo {

// Remaining frames are destroyed directly, not through EndRoutine, so nothing is logged and
// object_ is not touched. Slots that have already ended have a null root.
Component::~Component() {
  for (auto& s : routines_)
    if (s->root) s->root.destroy();
}

// These accessors follow object_ without a null check, so they need a component that already has
// its object.
Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
const Time& Component::time() const { return object_->engine().time(); }
const std::string& Component::name() const { return object_->name(); }

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // The new value of enabled_ is kept even when this returns; only the callback is left out.
  if (!object_ || !object_->registered_ || !object_->activeInHierarchy() || destroyed_) return;
  if (on && !enabledCalled_) {
    // Set before the call, so that setEnabled(false) made inside OnEnable finds it true and still
    // gets its matching OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::SendMessage(std::string_view method, MessageArg arg, SendMessageOptions options) const {
  object_->SendMessage(method, std::move(arg), options);
}

// --- routines ---

void Component::StartRoutine(std::string name, Routine routine) {
  // enabled_ is not tested: a disabled component on an active object can still start routines.
  if (!object_ || !object_->activeInHierarchy() || destroyed_) {
    Log::Error(Log::Cat("Routine '", name, "' couldn't be started because the game object '",
                        object_ ? object_->name() : std::string("?"), "' is inactive!"));
    return;
  }
  Routine::Handle h = routine.Release();
  if (!h) return;
  auto slot = std::make_unique<RoutineSlot>();
  slot->name = std::move(name);
  // root is tested for completion and destroyed, leaf is what gets resumed; both start as the same
  // coroutine.
  slot->root = h;
  slot->leaf = h;
  slot->clock = &engine().time();
  h.promise().slot = slot.get();
  // The slot is on the heap, so this pointer and the one in the promise stay valid when the
  // coroutine starts further routines and routines_ reallocates.
  RoutineSlot* s = slot.get();
  routines_.push_back(std::move(slot));
  ++iterating_;
  // While this is set, a routine that stops itself is only marked cancelled, since its frame
  // cannot be destroyed while it executes. The mark is acted on after resume returns.
  s->running = true;
  s->leaf.resume();
  s->running = false;
  --iterating_;
  if (s->root.done() || s->cancelled) EndRoutine(*s);
  if (iterating_ == 0) Compact();
}

// Ends a routine at most once, as a null root returns at once. The emptied slot stays in routines_
// until Compact, so indices held by a running pass do not shift.
void Component::EndRoutine(RoutineSlot& s) {
  if (!s.root) return;
  auto h = Routine::Handle::from_address(s.root.address());
  // The exception is stored in the promise, which is part of the frame, so it has to be reported
  // before destroy. Rethrowing it here gives access to its text without letting it reach the
  // caller.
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
}

// Stops all routines of that name, not just the first, as several may share one.
void Component::StopRoutine(std::string_view name) {
  for (auto& s : routines_) {
    if (!s->root || s->name != name) continue;
    if (s->running) {
      s->cancelled = true;
    } else {
      EndRoutine(*s);
    }
  }
  if (iterating_ == 0) Compact();
}

void Component::StopAllRoutines() {
  for (auto& s : routines_) {
    if (!s->root) continue;
    if (s->running)
      s->cancelled = true;
    else
      EndRoutine(*s);
  }
  if (iterating_ == 0) Compact();
}

// A cancelled routine counts as stopped even while it is still executing its last stretch.
bool Component::IsRoutineRunning(std::string_view name) const {
  for (const auto& s : routines_)
    if (s->root && !s->cancelled && s->name == name) return true;
  return false;
}

size_t Component::RoutineCount() const {
  size_t n = 0;
  for (const auto& s : routines_)
    if (s->root && !s->cancelled) ++n;
  return n;
}

// Call only when iterating_ is zero: erasing moves later entries down, and a pass walking by index
// would skip some.
void Component::Compact() {
  auto dead = [](const std::unique_ptr<RoutineSlot>& s) { return !s->root; };
  if (std::any_of(routines_.begin(), routines_.end(), dead))
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), dead), routines_.end());
  auto deadTimer = [](const Timer& t) { return t.dead; };
  if (std::any_of(timers_.begin(), timers_.end(), deadTimer))
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), deadTimer), timers_.end());
}

void Component::RunRoutines(WaitKind phase) {
  if (routines_.empty()) return;
  const Time& t = engine().time();
  ++iterating_;
  // Routines started during this pass are appended and never eligible in it (their phase stamp).
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineSlot* s = routines_[i].get();
    // A routine whose wait was armed in the current phase or later is left for a later pass.
    if (!s->root || s->running || s->cancelled || s->armedPhase >= t.phase()) continue;
    bool due = false;
    switch (s->wait) {
      case WaitKind::Seconds:
        // The frame test means that even a wait of zero seconds lasts until the next frame: armed
        // in frame 10, it resumes in frame 11 at the earliest.
        due = phase == WaitKind::NextFrame && s->armedFrame < t.frameCount() && t.time() >= s->wakeAt;
        break;
      case WaitKind::Realtime:
        due = phase == WaitKind::NextFrame && s->armedFrame < t.frameCount() &&
              t.realtimeSinceStartup() >= s->wakeAt;
        break;
      case WaitKind::NextFrame:
        due = phase == WaitKind::NextFrame && s->armedFrame < t.frameCount();
        break;
      case WaitKind::Until:
        due = phase == WaitKind::NextFrame && s->armedFrame < t.frameCount() && (!s->until || s->until());
        break;
      case WaitKind::EndOfFrame:
        // There is no frame test here, so this wait can end in the same frame in which it was
        // armed.
        due = phase == WaitKind::EndOfFrame;
        break;
      case WaitKind::FixedStep:
        due = phase == WaitKind::FixedStep && s->armedFixedStep < t.fixedStepCount();
        break;
      case WaitKind::None:
        break;
    }
    // until() runs outside code that may have stopped this routine, so its state is tested again.
    if (!due || s->cancelled || !s->root) continue;
    // Cleared before resuming, because the coroutine may arm its next wait during resume and
    // clearing afterwards would erase it.
    s->wait = WaitKind::None;
    s->until = nullptr;
    s->running = true;
    s->leaf.resume();
    s->running = false;
    if (s->root.done() || s->cancelled) EndRoutine(*s);
  }
  --iterating_;
  if (iterating_ == 0) Compact();
}

// --- timers ---

void Component::Invoke(std::string_view method, double delay) { InvokeRepeating(method, delay, -1); }

// A period of zero or less makes a single call, which is how Invoke uses it with -1.
void Component::InvokeRepeating(std::string_view method, double delay, double period) {
  if (delay < 0) delay = 0;
  timers_.push_back(Timer{std::string(method), engine().time().time() + delay, period, false});
}

void Component::CancelInvoke(std::string_view method) {
  for (auto& t : timers_)
    if (t.method == method) t.dead = true;
  if (iterating_ == 0) Compact();
}

void Component::CancelInvoke() {
  for (auto& t : timers_) t.dead = true;
  if (iterating_ == 0) Compact();
}

bool Component::IsInvoking(std::string_view method) const {
  for (const auto& t : timers_)
    if (!t.dead && t.method == method) return true;
  return false;
}

bool Component::IsInvoking() const {
  for (const auto& t : timers_)
    if (!t.dead) return true;
  return false;
}

void Component::RunTimers() {
  if (timers_.empty() || destroyed_) return;
  double now = engine().time().time();
  ++iterating_;
  for (size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i].dead || timers_[i].at > now) continue;
    // Copied because the called method may add timers and reallocate timers_, which would
    // invalidate a reference into it.
    std::string method = timers_[i].method;
    // The timer is moved on before the call, and by one period only. With at 1.0, period 0.5 and
    // now 2.2, this pass calls once and leaves at on 1.5; later passes catch up one call at a
    // time.
    if (timers_[i].period > 0)
      timers_[i].at += timers_[i].period;
    else
      timers_[i].dead = true;
    const MethodTableBase* table = Methods();
    if (!table || table->Call(this, method, MessageArg{}) != CallResult::Called)
      Log::Error(Log::Cat("Trying to Invoke method: ", TypeName(), ".", method, " couldn't be called."));
  }
  --iterating_;
  if (iterating_ == 0) Compact();
}

}  // namespace bamboo
