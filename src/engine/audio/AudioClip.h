#pragma once
// Sound data: interleaved float samples with a channel count and a sample rate.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bamboo {

class AudioClip {
 public:
  AudioClip(std::string name, int channels, int frequency, std::vector<float> interleaved);
  // A silent clip of `frames` sample frames, written into later (the microphone records into one).
  static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames (one sample per channel each).
  int samples() const { return frames_; }
  double length() const { return frequency_ > 0 ? double(frames_) / frequency_ : 0.0; }

  float Sample(int frame, int channel) const { return data_[size_t(frame) * channels_ + channel]; }
  const std::vector<float>& data() const { return data_; }
  // Copies interleaved samples in at a frame offset, wrapping at the end of the clip.
  void SetData(const float* interleaved, size_t count, int frameOffset);
  // Copies interleaved samples out from a frame offset, wrapping at the end of the clip.
  void GetData(float* interleaved, size_t count, int frameOffset) const;

 private:
  std::string name_;
  int channels_;
  int frequency_;
  int frames_;
  std::vector<float> data_;
};

// Decoders. On failure they return null and say why in `error`.
std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, const std::string& name, std::string& error);
std::shared_ptr<AudioClip> DecodeOgg(const std::vector<uint8_t>& bytes, const std::string& name, std::string& error);
// Chooses the decoder by the file's first bytes.
std::shared_ptr<AudioClip> LoadAudioClip(const std::filesystem::path& file, std::string& error);

// A mono 16-bit PCM WAV file of the samples (placeholder sounds, test fixtures).
std::vector<uint8_t> EncodeWav16(const std::vector<float>& mono, int frequency);

}  // namespace bamboo
