#pragma once
// Keeps the waiting routines and the named timers of every component, so that a frame only
// touches what is due: game-time and real-time waits and timers sit in heaps ordered by their wake
// time (ties in the order they were armed); next-frame, condition, end-of-frame and fixed-step
// waits sit in lists. Slots come from pools and are reused, so a frame in steady state allocates
// nothing. Queue entries carry the slot's generation; a stopped routine or cancelled timer bumps
// it, which makes its old entries fall out when they are reached.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/kernel/Routine.h"

namespace bamboo {

class Component;
class Time;

struct TimerSlot {
  Component* owner = nullptr;
  std::string method;
  double at = 0;
  double period = -1;
  uint32_t generation = 0;
  bool live = false;
};

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  const Time& time() const { return time_; }

  RoutineSlot* AcquireRoutine();
  void ReleaseRoutine(RoutineSlot* slot);
  TimerSlot* AcquireTimer();
  void ReleaseTimer(TimerSlot* slot);

  // Called when a routine arms a wait / a timer is (re)scheduled.
  void Enqueue(RoutineSlot* slot);
  void Enqueue(TimerSlot* slot);

  // Resume what is due in this phase.
  void RunFixedStepWaits();
  void RunFrameWaits();  // game seconds, real seconds, next frame, conditions
  void RunEndOfFrameWaits();
  void RunTimers();

 private:
  struct Entry {
    double at;
    uint64_t seq;
    void* slot;
    uint32_t generation;
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const { return a.at > b.at || (a.at == b.at && a.seq > b.seq); }
  };
  static bool Valid(const Entry& e, WaitKind kind);
  void Push(std::vector<Entry>& heap, Entry e);
  Entry Pop(std::vector<Entry>& heap);
  void RunHeap(std::vector<Entry>& heap, WaitKind kind, double now);
  void RunList(std::vector<Entry>& list, std::vector<Entry>& scratch, WaitKind kind);
  void Resume(RoutineSlot* slot);

  const Time& time_;
  uint64_t seq_ = 0;
  std::deque<RoutineSlot> routinePool_;
  std::vector<RoutineSlot*> freeRoutines_;
  std::deque<TimerSlot> timerPool_;
  std::vector<TimerSlot*> freeTimers_;
  std::vector<Entry> seconds_, realtime_, timers_;
  std::vector<Entry> frame_, endOfFrame_, fixed_;
  std::vector<Entry> scratch_, deferred_;
};

}  // namespace bamboo
