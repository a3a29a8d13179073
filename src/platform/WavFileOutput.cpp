/*
 * Writes mixed float sound to disk as 16-bit stereo, appending the samples in Submit and rewriting
 * the header in place with the length so far. The header is written once at creation, to reserve
 * its 44 bytes, then after each second of sound and at the end.
 */
#include "platform/WavFileOutput.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace bamboo {

namespace {

void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

// The largest data chunk a WAV header can describe.
constexpr int64_t kMostFrames = (int64_t(0xFFFFFFFFu) - 36) / 4;

}  // namespace

std::unique_ptr<WavFileOutput> WavFileOutput::Create(const std::string& path, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = "cannot write " + path;
    return nullptr;
  }
  std::unique_ptr<WavFileOutput> out(new WavFileOutput(f));
  out->WriteHeader();
  if (std::ferror(f)) {
    error = "cannot write " + path;
    return nullptr;
  }
  return out;
}

WavFileOutput::~WavFileOutput() {
  WriteHeader();
  std::fclose(file_);
}

// A frame is 4 bytes, two channels of 16 bits: 44,100 frames make a data size of 176,400 and a
// RIFF size of 176,436.
void WavFileOutput::WriteHeader() {
  uint8_t h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  const uint32_t data = uint32_t(frames_ * 4);
  Put32(h + 4, 36 + data);
  Put32(h + 16, 16);
  Put16(h + 20, 1);  // PCM
  Put16(h + 22, 2);
  Put32(h + 24, AudioSystem::kOutputRate);
  Put32(h + 28, AudioSystem::kOutputRate * 4);
  Put16(h + 32, 4);
  Put16(h + 34, 16);
  h[36] = 'd', h[37] = 'a', h[38] = 't', h[39] = 'a';
  Put32(h + 40, data);
  long at = std::ftell(file_);
  std::fseek(file_, 0, SEEK_SET);
  std::fwrite(h, 1, sizeof h, file_);
  // Goes back to the end of the sound so that the next samples are appended. On the first call the
  // position is already right, just behind the header.
  if (at > long(sizeof h)) std::fseek(file_, at, SEEK_SET);
  std::fflush(file_);
  sinceHeader_ = 0;
}

void WavFileOutput::Submit(const float* stereo, size_t frames) {
  // Sound past the largest size the header can state is dropped, which keeps its 32-bit lengths
  // from wrapping.
  frames = size_t(std::min<int64_t>(int64_t(frames), kMostFrames - frames_));
  if (frames == 0) return;
  pcm_.resize(frames * 2);
  for (size_t i = 0; i < frames * 2; ++i) {
    // NaN and infinity become silence and the rest is clamped before scaling, so the result always
    // fits: 1.0 gives 32767, -1.0 gives -32767.
    float v = std::isfinite(stereo[i]) ? std::clamp(stereo[i], -1.0f, 1.0f) : 0.0f;
    pcm_[i] = int16_t(std::lround(v * 32767.0f));
  }
  // Little-endian samples, as the format wants (the machines the game runs on are).
  std::fwrite(pcm_.data(), sizeof(int16_t), pcm_.size(), file_);
  frames_ += int64_t(frames);
  sinceHeader_ += int64_t(frames);
  if (sinceHeader_ >= AudioSystem::kOutputRate) WriteHeader();
}

}  // namespace bamboo
