#pragma once
// The game's software mixer, the listener and the microphone.
//
// Every frame (a frame hook of the engine, on the main thread) the mixer renders the real time
// that passed into 44,100 Hz stereo: first the microphone's new samples go into its recording
// clip, then every playing source is mixed through its mixer group, then the listener's volume is
// applied and the block goes to the output device. The amount rendered follows the engine's clock,
// so a headless run (null output, fake microphone) hears exactly the same every time.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace bamboo {

class AudioSource;
class Engine;
class PitchShifter;

// Where the mixed sound goes. The window build plays it; headless discards it.
class AudioOutputDevice {
 public:
  virtual ~AudioOutputDevice() = default;
  // Interleaved stereo frames at AudioSystem::kOutputRate.
  virtual void Submit(const float* stereo, size_t frames) = 0;
  // The same number of silent frames (the mixer had nothing to mix).
  virtual void SubmitSilence(size_t frames);

 private:
  std::vector<float> silence_;
};

class NullAudioOutput : public AudioOutputDevice {
 public:
  void Submit(const float*, size_t frames) override { frames_ += frames; }
  void SubmitSilence(size_t frames) override { frames_ += frames; }
  int64_t framesSubmitted() const { return int64_t(frames_); }

 private:
  size_t frames_ = 0;
};

// A capture device. Samples are mono floats.
class MicrophoneDevice {
 public:
  virtual ~MicrophoneDevice() = default;
  virtual std::vector<std::string> Devices() const = 0;
  // The device's sample-rate range; 0 and 0 when it takes any rate.
  virtual void Caps(const std::string& device, int& minFrequency, int& maxFrequency) const {
    (void)device;
    minFrequency = maxFrequency = 0;
  }
  virtual bool Open(const std::string& device, int frequency) = 0;
  virtual void Close() = 0;
  // Appends what was captured since the last call. `due` is how many samples the game clock says
  // have passed; a real device returns what it has, a fake one exactly that many.
  virtual void Capture(std::vector<float>& out, size_t due) = 0;
};

// The headless microphone: it delivers samples at the game clock's pace, the ones tests fed it
// first and silence after them.
class FakeMicrophone : public MicrophoneDevice {
 public:
  FakeMicrophone() : devices_{"Headless microphone"} {}
  void SetDevices(std::vector<std::string> devices) { devices_ = std::move(devices); }
  void Feed(const std::vector<float>& samples) { fed_.insert(fed_.end(), samples.begin(), samples.end()); }
  size_t pending() const { return fed_.size(); }
  bool isOpen() const { return open_; }

  std::vector<std::string> Devices() const override { return devices_; }
  bool Open(const std::string& device, int frequency) override;
  void Close() override { open_ = false; }
  void Capture(std::vector<float>& out, size_t due) override;

 private:
  std::vector<std::string> devices_;
  std::deque<float> fed_;
  bool open_ = false;
};

// Capture into a clip, one device at a time.
class Microphone {
 public:
  static constexpr int kDefaultFrequency = 44100;

  explicit Microphone(MicrophoneDevice* device) : device_(device) {}

  std::vector<std::string> devices() const;
  // Starts recording `lengthSec` seconds at `frequency` Hz into a new clip; a looping recording
  // wraps to its start, otherwise recording ends when the clip is full. An empty device name is
  // the first device. Null (and a log line) when the device is unknown or does not open.
  std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec, int frequency);
  void End(const std::string& device);
  bool IsRecording(const std::string& device) const;
  // The sample frame the next captured sample goes to (0 when not recording).
  int GetPosition(const std::string& device) const;
  void GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) const;

  // Called by the mixer before it mixes `seconds` of sound.
  void Advance(double seconds);
  void SetDevice(MicrophoneDevice* device);

 private:
  bool Matches(const std::string& device) const;

  MicrophoneDevice* device_;
  std::string recording_;  // the device in use; empty when not recording
  bool active_ = false;
  bool loop_ = false;
  std::shared_ptr<AudioClip> clip_;
  int position_ = 0;
  double elapsed_ = 0;
  int64_t delivered_ = 0;
  std::vector<float> scratch_;
};

class AudioSystem {
 public:
  static constexpr int kOutputRate = 44100;
  // The window the output of a source and the listener's output are kept for.
  static constexpr int kHistoryFrames = 16384;
  // The largest span rendered in one frame; a longer stall is not caught up.
  static constexpr double kMaximumStep = 1.0 / 3.0;

  explicit AudioSystem(Engine& engine);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The engine's audio system, installed (with its frame hook) on first use.
  static AudioSystem& Of(Engine& engine);

  // A clip under the resource root by path, with or without ".wav" / ".ogg"; loaded once. Null,
  // with the reason in `error` (or logged), when there is no such sound. A file that is there but
  // cannot be decoded is logged once as an error and is null too, with `error` left empty: one
  // damaged sound plays as silence instead of refusing the scene that names it.
  std::shared_ptr<AudioClip> Clip(std::string_view path, std::string* error = nullptr);

  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float v);

  void SetOutput(std::unique_ptr<AudioOutputDevice> output) { output_ = std::move(output); }
  AudioOutputDevice& output() { return *output_; }
  void SetMicrophoneDevice(std::unique_ptr<MicrophoneDevice> device);
  MicrophoneDevice& microphoneDevice() { return *micDevice_; }
  // The fake microphone when no real one is installed, else null.
  FakeMicrophone* fakeMicrophone() { return dynamic_cast<FakeMicrophone*>(micDevice_.get()); }
  Microphone& microphone() { return microphone_; }

  // The last `count` samples of one channel of everything the listener hears.
  void GetOutputData(float* out, int count, int channel) const;
  // The magnitude spectrum of the listener's output, `bins` values (a power of two from 64 to
  // 8192) from 0 Hz up to half the output rate, over the last 2 x `bins` samples through a
  // Blackman-Harris window. A full-scale sine shows about 1 at its bin.
  void GetSpectrumData(float* out, int bins, int channel);
  static int SpectrumBin(double hertz, int bins) { return int(hertz * 2.0 * bins / kOutputRate + 0.5); }

  // Renders `seconds` of sound (the frame hook passes the frame's real duration).
  void Advance(double seconds);
  int64_t framesMixed() const { return framesMixed_; }

  // Sources register themselves when they first play.
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);

 private:
  Engine& engine_;
  std::unique_ptr<AudioOutputDevice> output_;
  std::unique_ptr<MicrophoneDevice> micDevice_;
  Microphone microphone_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::vector<AudioSource*> sources_;
  float listenerVolume_ = 1;
  double elapsed_ = 0;
  int64_t framesMixed_ = 0;
  std::vector<float> mix_;
  // The groups with an effect that this block feeds: their sources are summed apart, passed
  // through the effect and then added to the mix at the group's gain.
  struct EffectBus {
    PitchShifter* effect = nullptr;
    float gain = 1;
    std::vector<float> in, out;
  };
  std::vector<EffectBus> buses_;
  size_t busesUsed_ = 0;
  long long block_ = 0;  // blocks rendered, silent ones included
  std::vector<float> history_;  // stereo ring of the listener's output
  size_t historyAt_ = 0;
  size_t silentFrames_ = 0;  // frames of silence at the end of history_, counted up to its length
  struct Fft;
  std::map<int, std::unique_ptr<Fft>> ffts_;
};

}  // namespace bamboo
