/*
 * Runs the board's timed sequences as coroutines, each in a slot that records what it waits for.
 * Start runs a sequence up to its first wait, Arm notes that wait, and the phase calls later pick
 * the due slots and continue them through Resume. Sequences may start or stop others while they
 * run, so depth_ counts the nesting, and finished slots are erased only when it is back at 0.
 */
#include "minigames/arcade/match3/model/StepRunner.h"

#include <algorithm>

#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"

namespace bamboo::match3 {

void StepSlot::Arm(StepWait kind, double seconds, std::coroutine_handle<> at) {
  wait = kind;
  leaf = at;
  const Time& clock = runner->clock();
  armedFrame = clock.frameCount();
  armedFixedStep = clock.fixedStepCount();
  armedPhase = runner->phase_;
  wakeAt = runner->Now() + seconds;
}

StepRunner::~StepRunner() {
  for (auto& s : slots_)
    if (s->root && !s->done) s->root.destroy();
}

// Waits armed inside a fixed step are measured from that step's time, not the frame's.
double StepRunner::Now() const { return inFixedStep_ ? clock_.fixedTime() : clock_.time(); }

// An owner that expired before the call still counts as one, since its control block tells it from
// an empty pointer; the sequence then ends without running a step.
void StepRunner::Start(Steps steps, std::weak_ptr<void> owner, std::string name) {
  auto h = steps.Release();
  if (!h) return;
  auto slot = std::make_unique<StepSlot>();
  slot->name = std::move(name);
  slot->root = h;
  slot->leaf = h;
  slot->runner = this;
  // A token that was never made (an empty weak pointer) means no owner.
  slot->owned = owner.owner_before(std::weak_ptr<void>{}) || std::weak_ptr<void>{}.owner_before(owner);
  slot->owner = std::move(owner);
  h.promise().slot = slot.get();
  StepSlot* raw = slot.get();
  slots_.push_back(std::move(slot));
  // The first part runs inside this call. The slot lives on the heap, so `raw` stays valid even if
  // the sequence starts others and slots_ grows.
  Resume(*raw);
  if (depth_ == 0) Compact();
}

bool StepRunner::OwnerGone(const StepSlot& slot) const { return slot.owned && slot.owner.expired(); }

void StepRunner::Resume(StepSlot& slot) {
  if (slot.done) return;
  // A vanished owner is noticed only here, so its sequence keeps its slot until its wait ends or
  // it is stopped.
  if (slot.cancelled || OwnerGone(slot)) {
    Finish(slot);
    return;
  }
  slot.wait = StepWait::None;
  slot.running = true;
  ++depth_;
  slot.leaf.resume();
  --depth_;
  slot.running = false;
  if (slot.root.done()) {
    auto& promise = Steps::Handle::from_address(slot.root.address()).promise();
    // An exception ends just this sequence; it is logged here and does not reach the phase loop,
    // so the other due slots still run.
    if (promise.error) {
      try {
        std::rethrow_exception(promise.error);
      } catch (const std::exception& e) {
        Log::Error(Log::Cat("match-3 sequence ", slot.name, " failed: ", e.what()));
      } catch (...) {
        Log::Error(Log::Cat("match-3 sequence ", slot.name, " failed"));
      }
    }
    Finish(slot);
  } else if (slot.cancelled) {
    Finish(slot);
  }
}

void StepRunner::Finish(StepSlot& slot) {
  if (slot.done) return;
  slot.done = true;
  slot.wait = StepWait::None;
  if (slot.root) slot.root.destroy();
  slot.root = {};
  slot.leaf = {};
}

void StepRunner::Stop(std::string_view name) {
  for (auto& s : slots_) {
    if (s->done || s->name != name) continue;
    // The frame of a coroutine must not be destroyed while it executes, for instance when a
    // sequence stops itself. The flag makes Resume finish it once it suspends.
    if (s->running)
      s->cancelled = true;
    else
      Finish(*s);
  }
  if (depth_ == 0) Compact();
}

void StepRunner::StopAll() {
  for (auto& s : slots_) {
    if (s->done) continue;
    if (s->running)
      s->cancelled = true;
    else
      Finish(*s);
  }
  if (depth_ == 0) Compact();
}

bool StepRunner::IsRunning(std::string_view name) const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [&](const auto& s) { return !s->done && !s->cancelled && s->name == name; });
}

size_t StepRunner::Count() const {
  return size_t(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s->done && !s->cancelled; }));
}

template <class Due>
void StepRunner::RunPhase(StepWait kind, Due due) {
  ++phase_;
  // The due slots are gathered before the first is resumed, so a wait armed during this round is
  // left for a later one. The raised depth_ keeps Compact from freeing slots these pointers still
  // use.
  std::vector<StepSlot*> now;
  for (auto& s : slots_)
    if (!s->done && s->wait == kind && s->armedPhase < phase_ && due(*s)) now.push_back(s.get());
  // Game-second waits wake in the order of their wake times (ties: the order they were started).
  if (kind == StepWait::Seconds)
    std::stable_sort(now.begin(), now.end(), [](StepSlot* a, StepSlot* b) { return a->wakeAt < b->wakeAt; });
  ++depth_;
  // Checked again because a sequence resumed earlier in this round may have stopped this one.
  for (StepSlot* s : now)
    if (!s->done && s->wait == kind) Resume(*s);
  --depth_;
  if (depth_ == 0) Compact();
}

void StepRunner::RunFixedStep() {
  inFixedStep_ = true;
  const int64_t step = clock_.fixedStepCount();
  RunPhase(StepWait::FixedStep, [&](const StepSlot& s) { return step > s.armedFixedStep; });
  inFixedStep_ = false;
}

// A wait of 0 seconds armed in frame 10 ends in frame 11 at the earliest. The 1e-9 absorbs
// rounding in the summed times.
void StepRunner::RunFrame() {
  const int64_t frame = clock_.frameCount();
  RunPhase(StepWait::NextFrame, [&](const StepSlot& s) { return frame > s.armedFrame; });
  const double t = clock_.time();
  // Like the next-frame wait, a wait of seconds never ends in the frame that armed it.
  RunPhase(StepWait::Seconds, [&](const StepSlot& s) { return frame > s.armedFrame && t + 1e-9 >= s.wakeAt; });
}

void StepRunner::RunEndOfFrame() {
  RunPhase(StepWait::EndOfFrame, [](const StepSlot&) { return true; });
}

// remove_if keeps the remaining slots in starting order, which RunPhase relies on for ties.
void StepRunner::Compact() {
  slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const auto& s) { return s->done; }), slots_.end());
}

}  // namespace bamboo::match3
