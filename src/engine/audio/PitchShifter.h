#pragma once
// The pitch-shift effect of a mixer group: raises (or lowers) the pitch of what passes through it
// by a ratio and keeps its length, so the pet can say the child's words in its own high voice.
//
// It works on a stream: each block of stereo frames in gives as many frames out, the shifted sound
// delayed by the effect's own latency (silence until the first shifted frames are ready).
#include <memory>
#include <vector>

namespace bamboo {

class PitchShifter {
 public:
  // The ratios a group may ask for: two octaves either way.
  static constexpr float kLowest = 0.25f, kHighest = 4.0f;

  PitchShifter(int rate, float ratio);
  ~PitchShifter();
  PitchShifter(const PitchShifter&) = delete;
  PitchShifter& operator=(const PitchShifter&) = delete;

  float ratio() const { return ratio_; }
  void SetRatio(float ratio);

  // `frames` interleaved stereo frames in, as many out.
  void Process(const float* in, float* out, int frames);
  // Drops everything in flight: the next sound starts clean, after the latency again.
  void Reset();
  // Frames of delay between a sound going in and its shifted form coming out.
  int latencyFrames() const { return primeFrames_; }
  // The mixer numbers its blocks: a block that does not follow the last one this effect worked on
  // (its group was silent or unused in between) starts it clean, so no stale sound comes out.
  void Continue(long long block) {
    if (block != lastBlock_ + 1) Reset();
    lastBlock_ = block;
  }

 private:
  struct Engine;
  std::unique_ptr<Engine> st_;
  float ratio_ = 1;
  int primeFrames_ = 0;
  bool primed_ = false;
  std::vector<float> fifo_;  // shifted stereo frames not handed out yet, from fifoAt_
  size_t fifoAt_ = 0;  // in floats
  long long lastBlock_ = -2;
};

}  // namespace bamboo
