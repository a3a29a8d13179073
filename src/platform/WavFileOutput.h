#pragma once
// The headless runner's --audio-out: everything the game plays, mixed, into a WAV file (16-bit
// PCM, stereo, 44,100 Hz), silence included, so that the file's time is the game's time. The
// header is brought up to date every second of sound and when the file is closed, so even a run
// that is killed leaves a file that reads up to its last second.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace bamboo {

class WavFileOutput : public AudioOutputDevice {
 public:
  // Null with the reason when the file cannot be created.
  static std::unique_ptr<WavFileOutput> Create(const std::string& path, std::string& error);
  ~WavFileOutput() override;

  void Submit(const float* stereo, size_t frames) override;
  int64_t framesWritten() const { return frames_; }

 private:
  explicit WavFileOutput(std::FILE* file) : file_(file) {}
  void WriteHeader();

  std::FILE* file_;
  int64_t frames_ = 0;
  int64_t sinceHeader_ = 0;
  std::vector<int16_t> pcm_;
};

}  // namespace bamboo
