#pragma once
// The board's timed sequences: C++20 coroutines resumed on the board's own schedule, so that the
// whole game runs without a scene (its tests play levels on a hand-stepped clock).
//
//   Steps LevelManager::Cascade() { co_await Wait(0.1); ... co_await NextPhysicsStep(); ... }
//   runner.Start(Cascade(), item->LifeToken(), "fall");
//
// The first step runs inside Start. A sequence waits for game seconds (`Wait`), the next physics
// step (`NextPhysicsStep`), the next frame (`NextFrame`) or the end of this frame (`FrameEnd`); it
// never resumes in the phase that armed its wait. A sequence started with an owner's life token
// ends, unresumed, once that token has expired (the fruit it belongs to was removed), as a
// routine ends with the object that runs it. The game's scene steps the runner once per physics
// step, once per frame after the updates and once at the end of the frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bamboo {
class Time;
}

namespace bamboo::match3 {

class StepRunner;

enum class StepWait : uint8_t { None, Seconds, FixedStep, NextFrame, EndOfFrame };

struct StepSlot {
  std::string name;
  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;
  StepRunner* runner = nullptr;
  std::weak_ptr<void> owner;
  bool owned = false;
  StepWait wait = StepWait::None;
  double wakeAt = 0;
  int64_t armedFrame = 0;
  int64_t armedFixedStep = 0;
  uint64_t armedPhase = 0;
  bool running = false;
  bool cancelled = false;
  bool done = false;

  void Arm(StepWait kind, double seconds, std::coroutine_handle<> at);
};

class Steps {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept {
      auto next = h.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    StepSlot* slot = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Steps() = default;
  explicit Steps(Handle h) : h_(h) {}
  Steps(Steps&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Steps& operator=(Steps&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;
  ~Steps() {
    if (h_) h_.destroy();
  }

  Handle Release() { return std::exchange(h_, {}); }

  // Awaiting a sequence runs it inside the awaiting one. Name it first when it takes arguments
  // with destructors (GCC 12 destroys such temporaries twice inside a co_await expression).
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    h_.promise().slot = parent.promise().slot;
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume() const {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  Handle h_;
};

struct StepAwaiter {
  StepWait kind;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    h.promise().slot->Arm(kind, seconds, h);
  }
  void await_resume() const noexcept {}
};

// Game seconds.
inline StepAwaiter Wait(double seconds) { return {StepWait::Seconds, seconds}; }
// The next physics step.
inline StepAwaiter NextPhysicsStep() { return {StepWait::FixedStep, 0}; }
// The next frame's update phase.
inline StepAwaiter NextFrame() { return {StepWait::NextFrame, 0}; }
// The end of the frame (this one, when armed before the frame's end).
inline StepAwaiter FrameEnd() { return {StepWait::EndOfFrame, 0}; }

class StepRunner {
 public:
  explicit StepRunner(const Time& clock) : clock_(clock) {}
  ~StepRunner();
  StepRunner(const StepRunner&) = delete;
  StepRunner& operator=(const StepRunner&) = delete;

  const Time& clock() const { return clock_; }
  // Game time as the sequence being resumed sees it: the physics step's time inside a physics
  // step, the frame's time otherwise.
  double Now() const;

  // Runs the first step now. With an owner, the sequence ends once the owner's token expired.
  void Start(Steps steps, std::weak_ptr<void> owner = {}, std::string name = {});
  void Start(Steps steps, std::string name) { Start(std::move(steps), {}, std::move(name)); }
  // Ends every sequence of that name (one that stops itself ends at its next wait).
  void Stop(std::string_view name);
  // Ends every sequence.
  void StopAll();
  bool IsRunning(std::string_view name) const;
  size_t Count() const;

  void RunFixedStep();
  void RunFrame();
  void RunEndOfFrame();

 private:
  friend struct StepSlot;
  void Resume(StepSlot& slot);
  void Finish(StepSlot& slot);
  bool OwnerGone(const StepSlot& slot) const;
  template <class Due>
  void RunPhase(StepWait kind, Due due);
  void Compact();

  const Time& clock_;
  std::vector<std::unique_ptr<StepSlot>> slots_;
  std::vector<StepSlot*> snapshot_;
  uint64_t phase_ = 1;
  bool inFixedStep_ = false;
  int depth_ = 0;  // >0 while a phase runs: slots are freed only after it
};

}  // namespace bamboo::match3
