#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine's frame loop.
//
//   Routine Component::Zaspi() { co_await Wait(2); ... co_await NextFrame(); ... }
//   StartRoutine("Zaspi", Zaspi());
//
// The first step runs inside StartRoutine. `co_await OtherRoutine()` runs another routine as a
// sub-step of this one (stopping this one stops it too). When the sub-routine takes arguments with
// destructors (a lambda, a string), name it first: `Routine step = Other(...); co_await step;`.
// GCC 12 destroys such temporaries twice when they sit in the co_await expression.
// Member coroutines capture `this`; the
// component outlives them because its routines end when its object is disabled or destroyed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace bamboo {

class Component;
class Scheduler;

enum class WaitKind : uint8_t { None, Seconds, Realtime, NextFrame, EndOfFrame, FixedStep, Until };

// The engine's record of one running routine.
struct RoutineSlot {
  std::string name;
  std::coroutine_handle<> root;  // owned; destroyed when the routine ends or is stopped
  std::coroutine_handle<> leaf;  // the innermost frame to resume
  Component* owner = nullptr;
  Scheduler* scheduler = nullptr;
  uint32_t generation = 0;
  WaitKind wait = WaitKind::None;
  double wakeAt = 0;
  int64_t armedFrame = 0;
  int64_t armedFixedStep = 0;
  uint64_t armedPhase = 0;
  std::function<bool()> until;
  bool running = false;
  bool cancelled = false;

  void Arm(WaitKind kind, double seconds, std::coroutine_handle<> at);
};

class Routine {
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
    RoutineSlot* slot = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  // Hands the frame to the engine.
  Handle Release() { return std::exchange(h_, {}); }

  // Awaiting a routine runs it inside the awaiting one.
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

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> until;

  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    RoutineSlot* s = h.promise().slot;
    if (kind == WaitKind::Until) s->until = std::move(until);
    s->Arm(kind, seconds, h);
  }
  void await_resume() const noexcept {}
};

// Game seconds (scaled by the time scale; frozen at scale 0).
inline WaitAwaiter Wait(double seconds) { return {WaitKind::Seconds, seconds, {}}; }
// Real seconds, whatever the time scale.
inline WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::Realtime, seconds, {}}; }
// Resumes after the next frame's updates.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Resumes after this frame has been drawn.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// Resumes after the next fixed-step update.
inline WaitAwaiter NextFixedStep() { return {WaitKind::FixedStep, 0, {}}; }
// Checked once a frame from the next frame on, after the updates.
inline WaitAwaiter Until(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition)}; }

}  // namespace bamboo
