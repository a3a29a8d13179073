#include "platform/SdlAudio.h"

#include <SDL.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <utility>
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

// The playback device, opened with its own hold on SDL's audio subsystem (which the output takes
// over); 0 with the reason when there is none.
struct OpenedPlayback {
  std::unique_ptr<AudioSubsystem> subsystem;
  SDL_AudioDeviceID device = 0;
  std::string error;

  OpenedPlayback() = default;
  OpenedPlayback(OpenedPlayback&& o) noexcept
      : subsystem(std::move(o.subsystem)), device(std::exchange(o.device, 0)), error(std::move(o.error)) {}
  OpenedPlayback& operator=(OpenedPlayback&&) = delete;
  // A device that was never handed to the game (it quit first) is closed.
  ~OpenedPlayback() {
    if (device) SDL_CloseAudioDevice(device);
  }
};

OpenedPlayback OpenPlayback() {
  OpenedPlayback p;
  p.subsystem = std::make_unique<AudioSubsystem>();
  if (!p.subsystem->ok) {
    p.error = Log::Cat("audio: SDL audio does not start: ", SDL_GetError());
    return p;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = AudioSystem::kOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  // No changes allowed: SDL converts to whatever the hardware wants.
  p.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!p.device) {
    p.error = Log::Cat("audio: no sound device: ", SDL_GetError());
    // Letting go of the subsystem waits for SDL's device-watching thread (up to a tenth of a
    // second): done here, on the opener's thread, it never holds up a frame.
    p.subsystem.reset();
  }
  return p;
}

bool Install(Engine& engine, OpenedPlayback opened) {
  if (!opened.device) {
    Log::Error(opened.error);
    return false;
  }
  AudioSystem& audio = AudioSystem::Of(engine);
  audio.SetOutput(std::make_unique<SdlAudioOutput>(std::exchange(opened.device, 0)));
  audio.SetMicrophoneDevice(std::make_unique<SdlMicrophone>());
  return true;  // the output holds the subsystem now; the opener's hold goes with `opened`
}

}  // namespace

bool InstallSdlAudio(Engine& engine) { return Install(engine, OpenPlayback()); }

void StartSdlAudio(Engine& engine) {
  // Finding and opening a sound device can take a good part of a second; the game draws its first
  // frames meanwhile (silent: the null output keeps the clock) and switches over between frames.
  auto pending = std::make_shared<std::future<OpenedPlayback>>(std::async(std::launch::async, OpenPlayback));
  Engine* e = &engine;
  engine.AddFrameStartHook([pending, e] {
    if (!pending->valid() || pending->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Install(*e, pending->get());
  });
}

}  // namespace bamboo
