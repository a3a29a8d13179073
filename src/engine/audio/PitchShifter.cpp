#include "engine/audio/PitchShifter.h"

#include <SoundTouch.h>

#include <algorithm>
#include <cstring>

namespace bamboo {

struct PitchShifter::Engine {
  soundtouch::SoundTouch touch;
};

PitchShifter::PitchShifter(int rate, float ratio) : st_(std::make_unique<Engine>()) {
  auto& t = st_->touch;
  t.setSampleRate(unsigned(rate));
  t.setChannels(2);
  // Short sequences suit speech, and the quick seek keeps a mixer frame cheap.
  t.setSetting(SETTING_USE_QUICKSEEK, 1);
  t.setSetting(SETTING_SEQUENCE_MS, 40);
  t.setSetting(SETTING_SEEKWINDOW_MS, 15);
  t.setSetting(SETTING_OVERLAP_MS, 8);
  SetRatio(ratio);
}

PitchShifter::~PitchShifter() = default;

void PitchShifter::SetRatio(float ratio) {
  ratio_ = std::clamp(ratio, kLowest, kHighest);
  st_->touch.setPitch(ratio_);
  // The effect hands out its work in bursts of about one output sequence; holding back the initial
  // latency and one burst more means a steady stream never runs dry between bursts.
  primeFrames_ = st_->touch.getSetting(SETTING_INITIAL_LATENCY) + st_->touch.getSetting(SETTING_NOMINAL_OUTPUT_SEQUENCE);
}

void PitchShifter::Reset() {
  st_->touch.clear();
  fifo_.clear();
  fifoAt_ = 0;
  primed_ = false;
}

void PitchShifter::Process(const float* in, float* out, int frames) {
  if (frames <= 0) return;
  auto& t = st_->touch;
  t.putSamples(in, unsigned(frames));
  if (fifoAt_ > 0 && fifoAt_ * 2 >= fifo_.size()) {
    fifo_.erase(fifo_.begin(), fifo_.begin() + long(fifoAt_));
    fifoAt_ = 0;
  }
  if (unsigned ready = t.numSamples(); ready > 0) {
    size_t at = fifo_.size();
    fifo_.resize(at + size_t(ready) * 2);
    unsigned got = t.receiveSamples(fifo_.data() + at, ready);
    fifo_.resize(at + size_t(got) * 2);
  }
  size_t held = (fifo_.size() - fifoAt_) / 2;
  if (!primed_ && held >= size_t(primeFrames_)) primed_ = true;
  size_t give = primed_ ? std::min(held, size_t(frames)) : 0;
  if (give > 0) std::memcpy(out, fifo_.data() + fifoAt_, give * 2 * sizeof(float));
  std::fill(out + give * 2, out + size_t(frames) * 2, 0.0f);
  fifoAt_ += give * 2;
}

}  // namespace bamboo
