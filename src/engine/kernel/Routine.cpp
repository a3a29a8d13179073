/*
 * Records in a routine's slot what it waits for and the clock's counts at that moment, then queues
 * the slot; the slot's scheduler must be set beforehand.
 */
#include "engine/kernel/Routine.h"

#include "engine/kernel/Scheduler.h"
#include "engine/kernel/Time.h"

namespace bamboo {

void RoutineSlot::Arm(WaitKind kind, double seconds, std::coroutine_handle<> at) {
  const Time& clock = scheduler->time();
  wait = kind;
  leaf = at;
  armedFrame = clock.frameCount();
  armedFixedStep = clock.fixedStepCount();
  armedPhase = clock.phase();
  if (kind == WaitKind::Seconds) wakeAt = clock.time() + seconds;
  if (kind == WaitKind::Realtime) wakeAt = clock.realtimeSinceStartup() + seconds;
  scheduler->Enqueue(this);
}

}  // namespace bamboo
