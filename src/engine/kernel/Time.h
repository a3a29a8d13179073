#pragma once
// The one clock of the game. The main loop steps it; nothing in the game reads the system clock.
#include <cstdint>

#include "engine/kernel/DateTime.h"

namespace bamboo {

class Time {
 public:
  static constexpr double kFixedStep = 0.02;
  // A long stall (a breakpoint, a slow load) advances game time by at most this much per frame.
  static constexpr double kMaximumDelta = 1.0 / 3.0;

  // Game time: scaled, starts at 0.
  double time() const { return time_; }
  double deltaTime() const { return delta_; }
  // Real time since start, not scaled; it also runs while the game is paused.
  double realtimeSinceStartup() const { return realtime_; }
  double unscaledDeltaTime() const { return unscaledDelta_; }
  double fixedDeltaTime() const { return kFixedStep; }
  // Game time at the start of the current fixed step.
  double fixedTime() const { return fixedTime_; }
  int64_t frameCount() const { return frameCount_; }
  int64_t fixedStepCount() const { return fixedSteps_; }

  double timeScale() const { return timeScale_; }
  void setTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }

  // The device's local date-time now.
  DateTime Now() const { return deviceBase_.AddSeconds(deviceOffset_); }
  void SetNow(DateTime now) {
    deviceBase_ = now;
    deviceOffset_ = 0;
  }

  // Called by the main loop at the start of a frame with the real seconds since the last one.
  void BeginFrame(double realSeconds);
  // Time spent away (the app was paused): moves the device clock and real time, not game time.
  // Negative seconds set the device clock back (real time stays).
  void AdvanceAway(double seconds);

  // Fixed steps to run this frame; each call to NextFixedStep consumes one.
  bool NextFixedStep();

  // The engine counts the phases of its frame loop so that a wait armed during one phase is
  // never resumed in that same phase.
  uint64_t phase() const { return phase_; }
  void BeginPhase() { ++phase_; }

 private:
  double time_ = 0, delta_ = 0, realtime_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
  double fixedAccumulator_ = 0, fixedTime_ = 0;
  int64_t frameCount_ = 0, fixedSteps_ = 0;
  uint64_t phase_ = 0;
  // The device clock as a start value plus elapsed seconds, so that frame steps do not round.
  DateTime deviceBase_;
  double deviceOffset_ = 0;
};

}  // namespace bamboo
