/*
 * Moves waiting routines and timers from pooled slots into queues and hands back those that are
 * due. Arming a wait stamps the slot's current generation into an entry, and the Run functions
 * take entries out, drop those whose stamp no longer matches, and resume the owner component. Heap
 * waits are compared with a clock, list waits with the frame, phase and fixed-step counters of
 * Time. All queues draw on one sequence counter, and the heap runs share one buffer for entries
 * put off to a later frame.
 */
#include "engine/kernel/Scheduler.h"

#include <algorithm>

#include "engine/kernel/Component.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"

namespace bamboo {

RoutineSlot* Scheduler::AcquireRoutine() {
  RoutineSlot* s;
  if (!freeRoutines_.empty()) {
    s = freeRoutines_.back();
    freeRoutines_.pop_back();
  } else {
    // The pool is a deque, so growing it leaves pointers to existing slots valid.
    s = &routinePool_.emplace_back();
  }
  // The reset below also wipes the counter, so it is carried over by hand; restarting at 0 could
  // make an old queue entry match the reused slot.
  uint32_t gen = s->generation + 1;
  *s = RoutineSlot{};
  s->generation = gen;
  s->scheduler = this;
  return s;
}

void Scheduler::ReleaseRoutine(RoutineSlot* s) {
  // Voids entries still queued for this slot; they are not searched for here but dropped when a
  // run reaches them.
  ++s->generation;
  s->owner = nullptr;
  s->until = nullptr;
  s->name.clear();
  freeRoutines_.push_back(s);
}

TimerSlot* Scheduler::AcquireTimer() {
  TimerSlot* t;
  if (!freeTimers_.empty()) {
    t = freeTimers_.back();
    freeTimers_.pop_back();
  } else {
    t = &timerPool_.emplace_back();
  }
  ++t->generation;
  t->live = true;
  return t;
}

void Scheduler::ReleaseTimer(TimerSlot* t) {
  ++t->generation;
  t->live = false;
  t->owner = nullptr;
  freeTimers_.push_back(t);
}

void Scheduler::Push(std::vector<Entry>& heap, Entry e) {
  heap.push_back(e);
  std::push_heap(heap.begin(), heap.end(), Later{});
}

Scheduler::Entry Scheduler::Pop(std::vector<Entry>& heap) {
  std::pop_heap(heap.begin(), heap.end(), Later{});
  Entry e = heap.back();
  heap.pop_back();
  return e;
}

void Scheduler::Enqueue(RoutineSlot* s) {
  ++s->generation;  // any older entry of this slot is void from now on
  Entry e{s->wakeAt, seq_++, s, s->generation};
  switch (s->wait) {
    case WaitKind::Seconds: Push(seconds_, e); break;
    case WaitKind::Realtime: Push(realtime_, e); break;
    case WaitKind::NextFrame:
    case WaitKind::Until: frame_.push_back(e); break;
    case WaitKind::EndOfFrame: endOfFrame_.push_back(e); break;
    case WaitKind::FixedStep: fixed_.push_back(e); break;
    case WaitKind::None: break;
  }
}

void Scheduler::Enqueue(TimerSlot* t) { Push(timers_, Entry{t->at, seq_++, t, t->generation}); }

// The generation test comes first because a mismatch means the slot may already serve another
// routine. Condition waits share the next-frame list, so that kind accepts both.
bool Scheduler::Valid(const Entry& e, WaitKind kind) {
  auto* s = static_cast<RoutineSlot*>(e.slot);
  if (s->generation != e.generation || !s->root || s->cancelled || s->running) return false;
  if (kind == WaitKind::NextFrame) return s->wait == WaitKind::NextFrame || s->wait == WaitKind::Until;
  return s->wait == kind;
}

void Scheduler::Resume(RoutineSlot* s) {
  Component* c = s->owner;
  // The wait is cleared before the routine runs; clearing it afterwards would wipe a wait armed
  // during the resume.
  s->wait = WaitKind::None;
  s->until = nullptr;
  c->ResumeSlot(*s);
}

void Scheduler::RunHeap(std::vector<Entry>& heap, WaitKind kind, double now) {
  const int64_t frame = time_.frameCount();
  while (!heap.empty() && heap.front().at <= now) {
    Entry e = Pop(heap);
    if (!Valid(e, kind)) continue;
    auto* s = static_cast<RoutineSlot*>(e.slot);
    if (s->armedFrame >= frame) {
      // Armed during this frame: a wait always lasts into a later frame.
      deferred_.push_back(e);
      continue;
    }
    Resume(s);
  }
  // Put back after the loop: pushed at once, an entry with a wake time already reached would
  // return to the top and the loop would not end.
  for (const Entry& e : deferred_) Push(heap, e);
  deferred_.clear();
}

void Scheduler::RunList(std::vector<Entry>& list, std::vector<Entry>& scratch, WaitKind kind) {
  if (list.empty()) return;
  scratch.swap(list);  // waits armed while this runs go into the fresh list
  const int64_t frame = time_.frameCount();
  const int64_t fixedStep = time_.fixedStepCount();
  const uint64_t phase = time_.phase();
  for (const Entry& e : scratch) {
    if (!Valid(e, kind)) continue;
    auto* s = static_cast<RoutineSlot*>(e.slot);
    bool due = s->armedPhase < phase;
    // The condition is called last, so it does not run in the frame that armed it.
    if (due && kind == WaitKind::NextFrame) due = s->armedFrame < frame && (s->wait != WaitKind::Until || !s->until || s->until());
    if (due && kind == WaitKind::FixedStep) due = s->armedFixedStep < fixedStep;
    // A condition may have stopped or re-armed the routine.
    if (due && s->generation == e.generation && s->root && !s->cancelled)
      Resume(s);
    else if (s->generation == e.generation)
      list.push_back(e);
  }
  scratch.clear();
}

void Scheduler::RunFixedStepWaits() { RunList(fixed_, scratch_, WaitKind::FixedStep); }

void Scheduler::RunFrameWaits() {
  RunHeap(seconds_, WaitKind::Seconds, time_.time());
  RunHeap(realtime_, WaitKind::Realtime, time_.realtimeSinceStartup());
  RunList(frame_, scratch_, WaitKind::NextFrame);
}

void Scheduler::RunEndOfFrameWaits() { RunList(endOfFrame_, scratch_, WaitKind::EndOfFrame); }

void Scheduler::RunTimers() {
  const double now = time_.time();
  // Entries numbered from here on were scheduled by the callbacks below. If seq_ is 40 now, a
  // timer re-armed for the current time gets 40 or more and is put off, so a repeat with no delay
  // cannot hold up the frame.
  const uint64_t firstNew = seq_;
  while (!timers_.empty() && timers_.front().at <= now) {
    Entry e = Pop(timers_);
    auto* t = static_cast<TimerSlot*>(e.slot);
    if (!t->live || t->generation != e.generation) continue;
    if (e.seq >= firstNew) {
      // Scheduled while timers ran: fires in a later frame at the earliest.
      deferred_.push_back(e);
      continue;
    }
    t->owner->FireTimer(*t);
  }
  for (const Entry& e : deferred_) Push(timers_, e);
  deferred_.clear();
}

}  // namespace bamboo
