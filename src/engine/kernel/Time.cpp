#include "engine/kernel/Time.h"

#include <algorithm>
#include <cmath>

namespace bamboo {

void Time::BeginFrame(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  ++frameCount_;
  unscaledDelta_ = realSeconds;
  realtime_ += realSeconds;
  deviceOffset_ += realSeconds;
  delta_ = std::min(realSeconds, kMaximumDelta) * timeScale_;
  time_ += delta_;
  fixedAccumulator_ += delta_;
}

void Time::AdvanceAway(double seconds) {
  if (!std::isfinite(seconds) || seconds == 0) return;
  // A clock set back moves only the device clock: real time never runs backwards.
  if (seconds > 0) realtime_ += seconds;
  deviceOffset_ += seconds;
}

bool Time::NextFixedStep() {
  // A small tolerance keeps 50 steps in a second of 60 frames of 1/60 s.
  if (fixedAccumulator_ + 1e-9 < kFixedStep) return false;
  fixedAccumulator_ -= kFixedStep;
  fixedTime_ += kFixedStep;
  ++fixedSteps_;
  return true;
}

}  // namespace bamboo
