#include "platform/SdlAudio.h"

#include <SDL.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

namespace {

// SDL's audio subsystem, held while a device of ours is open.
struct AudioSubsystem {
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  ~AudioSubsystem() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

// The mixer runs on the main thread and queues each frame's block; SDL plays the queue.
class SdlAudioOutput : public AudioOutputDevice {
 public:
  // Queued ahead when the queue runs dry, so that a late frame does not gap the sound.
  static constexpr Uint32 kCushionFrames = 2048;
  // More than this queued (the device stalled) and new blocks are dropped, keeping latency low.
  static constexpr Uint32 kMostQueuedFrames = AudioSystem::kOutputRate / 4;

  explicit SdlAudioOutput(SDL_AudioDeviceID device) : device_(device) { SDL_PauseAudioDevice(device_, 0); }
  ~SdlAudioOutput() override { SDL_CloseAudioDevice(device_); }

  void Submit(const float* stereo, size_t frames) override {
    const Uint32 frameBytes = 2 * sizeof(float);
    Uint32 queued = SDL_GetQueuedAudioSize(device_) / frameBytes;
    if (queued > kMostQueuedFrames) return;
    if (queued < kCushionFrames / 2) {
      std::vector<float> silence(size_t(kCushionFrames) * 2, 0.0f);
      SDL_QueueAudio(device_, silence.data(), Uint32(silence.size() * sizeof(float)));
    }
    SDL_QueueAudio(device_, stereo, Uint32(frames * frameBytes));
  }

 private:
  AudioSubsystem subsystem_;
  SDL_AudioDeviceID device_;
};

class SdlMicrophone : public MicrophoneDevice {
 public:
  ~SdlMicrophone() override { Close(); }

  std::vector<std::string> Devices() const override {
    std::vector<std::string> out;
    int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
      if (const char* name = SDL_GetAudioDeviceName(i, 1)) out.emplace_back(name);
    return out;
  }

  bool Open(const std::string& device, int frequency) override {
    Close();
    SDL_AudioSpec want{}, have{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(device.c_str(), 1, &want, &have, 0);
    if (!device_) {
      Log::Error(Log::Cat("audio: microphone '", device, "': ", SDL_GetError()));
      return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  void Close() override {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
  }

  void Capture(std::vector<float>& out, size_t) override {
    if (!device_) return;
    Uint32 bytes = SDL_GetQueuedAudioSize(device_);
    size_t at = out.size();
    out.resize(at + bytes / sizeof(float));
    Uint32 got = SDL_DequeueAudio(device_, out.data() + at, bytes - bytes % sizeof(float));
    out.resize(at + got / sizeof(float));
  }

 private:
  AudioSubsystem subsystem_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

bool InstallSdlAudio(Engine& engine) {
  auto sub = std::make_unique<AudioSubsystem>();
  if (!sub->ok) {
    Log::Error(Log::Cat("audio: SDL audio does not start: ", SDL_GetError()));
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = AudioSystem::kOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  // No changes allowed: SDL converts to whatever the hardware wants.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device) {
    Log::Error(Log::Cat("audio: no sound device: ", SDL_GetError()));
    return false;
  }
  AudioSystem& audio = AudioSystem::Of(engine);
  audio.SetOutput(std::make_unique<SdlAudioOutput>(device));
  audio.SetMicrophoneDevice(std::make_unique<SdlMicrophone>());
  return true;
}

}  // namespace bamboo
