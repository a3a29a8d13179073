/*
 * Turns the time that passes each frame into stereo blocks for the output device and into
 * microphone samples written to a clip. AudioSystem::Of installs the system with a frame hook that
 * drives AudioSystem::Advance, which lets the microphone record before it mixes. Sources render
 * straight into the mix, or into one bus per pitch effect that is processed and added afterwards.
 * The microphone and the mixer both sum seconds and deliver the difference to a running frame
 * count, so rounding does not build up. Finished blocks also go into a ring, the only source
 * GetOutputData and GetSpectrumData read from.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <kiss_fftr.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/PitchShifter.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

// The buffer only grows and Submit takes it as const, so it stays all zeros and is refilled only
// for a block longer than any before.
void AudioOutputDevice::SubmitSilence(size_t frames) {
  if (silence_.size() < frames * 2) silence_.assign(frames * 2, 0.0f);
  Submit(silence_.data(), frames);
}

// --- the fake microphone ---

bool FakeMicrophone::Open(const std::string& device, int) {
  if (std::find(devices_.begin(), devices_.end(), device) == devices_.end()) return false;
  open_ = true;
  return true;
}

// Delivers exactly `due` samples while open: with 30 fed and 100 due, those 30 come first and 70
// zeros follow.
void FakeMicrophone::Capture(std::vector<float>& out, size_t due) {
  if (!open_) return;
  size_t fed = std::min(due, fed_.size());
  out.insert(out.end(), fed_.begin(), fed_.begin() + long(fed));
  fed_.erase(fed_.begin(), fed_.begin() + long(fed));
  out.resize(out.size() + (due - fed), 0.0f);
}

// --- the microphone ---

std::vector<std::string> Microphone::devices() const { return device_ ? device_->Devices() : std::vector<std::string>{}; }

// A true result also means that device_ is set and lists a name, because devices() is empty
// without a device. Start relies on both.
bool Microphone::Matches(const std::string& device) const {
  auto list = devices();
  if (device.empty()) return !list.empty();
  return std::find(list.begin(), list.end(), device) != list.end();
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSec, int frequency) {
  if (!Matches(device)) {
    Log::Error(Log::Cat("Microphone: no device '", device, "'"));
    return nullptr;
  }
  // With the rate capped at 192000 below, an hour is at most 691,200,000 samples, so the product
  // passed to Create fits an int.
  if (lengthSec <= 0 || lengthSec > 3600) {
    Log::Error(Log::Cat("Microphone: a recording of ", lengthSec, " s is not possible"));
    return nullptr;
  }
  if (frequency <= 0 || frequency > 192000) frequency = kDefaultFrequency;
  std::string name = device.empty() ? devices().front() : device;
  // One recording at a time: the running one ends before the new device opens, and stays ended if
  // that Open fails.
  if (active_) End(recording_);
  if (!device_->Open(name, frequency)) {
    Log::Error(Log::Cat("Microphone: device '", name, "' does not open"));
    return nullptr;
  }
  clip_ = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
  recording_ = name;
  active_ = true;
  loop_ = loop;
  position_ = 0;
  elapsed_ = 0;
  delivered_ = 0;
  return clip_;
}

// Callers here pass recording_ itself, so `device` may be the very string cleared below and must
// not be read after that. clip_ is kept, as Advance still holds its frame count when a full clip
// ends the recording.
void Microphone::End(const std::string& device) {
  if (!active_ || (!device.empty() && device != recording_)) return;
  device_->Close();
  active_ = false;
  recording_.clear();
  position_ = 0;
}

bool Microphone::IsRecording(const std::string& device) const {
  return active_ && (device.empty() || device == recording_);
}

int Microphone::GetPosition(const std::string& device) const { return IsRecording(device) ? position_ : 0; }

void Microphone::GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) const {
  minFrequency = maxFrequency = 0;
  if (device_ && Matches(device)) device_->Caps(device.empty() ? devices().front() : device, minFrequency, maxFrequency);
}

// The old device must still exist here, since ending the recording closes it.
void Microphone::SetDevice(MicrophoneDevice* device) {
  if (active_) End(recording_);
  device_ = device;
}

void Microphone::Advance(double seconds) {
  if (!active_) return;
  elapsed_ += seconds;
  const int rate = clip_->frequency();
  // At 44100 Hz a step of 1/60 s makes 735 samples due. The 1e-6 keeps a product that lands a hair
  // under 735 from flooring to 734.
  int64_t due = int64_t(std::floor(elapsed_ * rate + 1e-6)) - delivered_;
  if (due <= 0) return;
  // Counts what the clock asked for, not what the device returned, so a shortfall is not requested
  // again.
  delivered_ += due;
  scratch_.clear();
  device_->Capture(scratch_, size_t(due));
  const int frames = clip_->samples();
  size_t at = 0;
  // Each pass writes up to the clip's end. With 1000 frames, position 900 and 250 captured, a
  // looping clip takes 100 at 900 and 150 at 0. Without looping, End clears active_ and the last
  // 150 are dropped.
  while (at < scratch_.size() && active_) {
    size_t room = size_t(frames - position_);
    size_t n = std::min(room, scratch_.size() - at);
    clip_->SetData(scratch_.data() + at, n, position_);
    at += n;
    position_ += int(n);
    if (position_ >= frames) {
      if (loop_) {
        position_ = 0;
      } else {
        End(recording_);
      }
    }
  }
}

// --- the mixer ---

struct AudioSystem::Fft {
  explicit Fft(int size) : cfg(kiss_fftr_alloc(size, 0, nullptr, nullptr)), window(size), in(size), out(size / 2 + 1) {
    constexpr double kPi = 3.14159265358979323846;
    double sum = 0;
    for (int i = 0; i < size; ++i) {
      double x = 2 * kPi * i / (size - 1);
      window[i] = float(0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x));
      sum += window[i];
    }
    // A sine of amplitude 1 centred on a bin comes out of the transform with magnitude sum / 2, so
    // this factor brings it back to about 1.
    scale = float(2.0 / sum);
  }
  ~Fft() { kiss_fftr_free(cfg); }
  kiss_fftr_cfg cfg;
  std::vector<float> window, in;
  std::vector<kiss_fft_cpx> out;
  float scale = 1;
};

// microphone_ gets a raw pointer to the fake device, so micDevice_ has to stay declared before it
// in the class.
AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine),
      output_(std::make_unique<NullAudioOutput>()),
      micDevice_(std::make_unique<FakeMicrophone>()),
      microphone_(micDevice_.get()),
      history_(size_t(kHistoryFrames) * 2, 0.0f) {}

// Defined here because destroying ffts_ needs the complete Fft type, which the header only
// declares.
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(Engine& engine) {
  if (auto* s = engine.Service<AudioSystem>()) return *s;
  AudioSystem* s = engine.SetService(std::make_unique<AudioSystem>(engine));
  Engine* e = &engine;
  // Added only when the service is created; a hook per call would advance the sound several times
  // a frame.
  engine.AddFrameHook([s, e] { s->Advance(e->time().unscaledDeltaTime()); });
  return *s;
}

void AudioSystem::SetMicrophoneDevice(std::unique_ptr<MicrophoneDevice> device) {
  // Order matters: the old device is closed through its pointer first, and the assignment below
  // then destroys it.
  microphone_.SetDevice(device.get());
  micDevice_ = std::move(device);
}

std::shared_ptr<AudioClip> AudioSystem::Clip(std::string_view path, std::string* error) {
  std::string key(path);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  namespace fs = std::filesystem;
  fs::path base = engine_.resourceRoot() / key;
  fs::path file;
  std::error_code ec;
  // The path as given wins over the same path with ".wav", and that over ".ogg".
  for (const char* ext : {"", ".wav", ".ogg"}) {
    fs::path p = base;
    p += ext;
    if (fs::is_regular_file(p, ec)) {
      file = p;
      break;
    }
  }
  std::string why;
  std::shared_ptr<AudioClip> clip;
  if (file.empty()) {
    why = "no sound '" + key + "' under " + engine_.resourceRoot().string();
  } else {
    clip = LoadAudioClip(file, why);
    if (!clip) {
      Log::Error("audio: " + why + "; it plays as silence");
      // Caching the null keeps a damaged file from being decoded and logged again. A missing file
      // is not cached, so a later call looks for it anew.
      clips_[key] = nullptr;
      return nullptr;
    }
  }
  if (!clip) {
    if (error)
      *error = why;
    else
      Log::Error("audio: " + why);
    return nullptr;
  }
  clips_[key] = clip;
  return clip;
}

void AudioSystem::setListenerVolume(float v) { listenerVolume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSystem::Register(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void AudioSystem::Advance(double seconds) {
  // The excess is dropped for good: a stall of 2 s adds 1/3 s, or 14,700 frames. That is under
  // kHistoryFrames, so one block cannot lap the ring.
  seconds = std::clamp(seconds, 0.0, kMaximumStep);
  elapsed_ += seconds;
  microphone_.Advance(seconds);
  int64_t target = int64_t(std::floor(elapsed_ * kOutputRate + 1e-6));
  int frames = int(target - framesMixed_);
  // A step shorter than one frame renders nothing, but its time stays in elapsed_ and counts next
  // time.
  if (frames <= 0) return;
  framesMixed_ = target;
  // Raised before the silent return, so the numbers given to Continue skip the blocks in which an
  // effect did not run.
  ++block_;
  // With no source sounding the listener hears silence: nothing to mix, and the output window
  // only needs zeros until it holds nothing else.
  if (std::none_of(sources_.begin(), sources_.end(), [](const AudioSource* s) { return s->sounding(); })) {
    // Once a full ring of zeros is written, further silence changes nothing, and historyAt_ may
    // stand still because all entries are equal.
    if (silentFrames_ < size_t(kHistoryFrames)) {
      for (int i = 0; i < std::min(frames, kHistoryFrames); ++i) {
        history_[historyAt_ * 2] = history_[historyAt_ * 2 + 1] = 0.0f;
        historyAt_ = (historyAt_ + 1) % kHistoryFrames;
      }
      silentFrames_ += size_t(frames);
    }
    output_->SubmitSilence(size_t(frames));
    return;
  }
  silentFrames_ = 0;
  mix_.assign(size_t(frames) * 2, 0.0f);
  // Buses are reused from block to block to keep their buffers; only the first busesUsed_ entries
  // belong to this block.
  busesUsed_ = 0;
  for (AudioSource* s : sources_) {
    float gain = s->OutputGain();
    PitchShifter* effect = gain > 0 ? s->OutputEffect() : nullptr;
    if (!effect) {
      s->Render(mix_.data(), frames, gain);
      continue;
    }
    EffectBus* bus = nullptr;
    for (size_t i = 0; i < busesUsed_; ++i)
      if (buses_[i].effect == effect) bus = &buses_[i];
    if (!bus) {
      if (busesUsed_ == buses_.size()) buses_.emplace_back();
      bus = &buses_[busesUsed_++];
      bus->effect = effect;
      // The first source to reach the effect sets the bus gain. All of its sources render at 1 and
      // the gain is applied once, after the effect.
      bus->gain = gain;
      bus->in.assign(size_t(frames) * 2, 0.0f);
      bus->out.resize(size_t(frames) * 2);
    }
    s->Render(bus->in.data(), frames, 1.0f);
  }
  // Runs after all sources have rendered, since an effect must get their complete sum once per
  // block.
  for (size_t i = 0; i < busesUsed_; ++i) {
    EffectBus& bus = buses_[i];
    bus.effect->Continue(block_);
    bus.effect->Process(bus.in.data(), bus.out.data(), frames);
    for (size_t k = 0; k < bus.out.size(); ++k) mix_[k] += bus.out[k] * bus.gain;
  }
  for (float& v : mix_) v *= listenerVolume_;
  for (int i = 0; i < frames; ++i) {
    history_[historyAt_ * 2] = mix_[size_t(i) * 2];
    history_[historyAt_ * 2 + 1] = mix_[size_t(i) * 2 + 1];
    historyAt_ = (historyAt_ + 1) % kHistoryFrames;
  }
  output_->Submit(mix_.data(), size_t(frames));
}

void AudioSystem::GetOutputData(float* out, int count, int channel) const {
  if (count <= 0) return;
  int n = std::min(count, kHistoryFrames);
  int ch = std::clamp(channel, 0, 1);
  std::fill(out, out + (count - n), 0.0f);
  // The oldest of the n wanted frames: with historyAt_ at 100 and n at 1024 it is 100 + 16384 -
  // 1024 = 15460, and reading wraps from there. A count above the ring's length gets leading
  // zeros, so the newest sample is always last.
  size_t start = (historyAt_ + kHistoryFrames - size_t(n)) % kHistoryFrames;
  for (int i = 0; i < n; ++i) out[count - n + i] = history_[((start + i) % kHistoryFrames) * 2 + ch];
}

void AudioSystem::GetSpectrumData(float* out, int bins, int channel) {
  if (bins < 64 || bins > 8192 || (bins & (bins - 1)) != 0) {
    Log::Error(Log::Cat("audio: a spectrum of ", bins, " values is not possible (a power of two from 64 to 8192)"));
    if (bins > 0) std::fill(out, out + bins, 0.0f);
    return;
  }
  // Plan and window are built once per size and their buffers reused by later calls. 1024 bins
  // need 2048 samples, about 21.5 Hz per bin; 8192 bins need the whole ring.
  auto& fft = ffts_[bins];
  if (!fft) fft = std::make_unique<Fft>(bins * 2);
  GetOutputData(fft->in.data(), bins * 2, channel);
  for (size_t i = 0; i < fft->in.size(); ++i) fft->in[i] *= fft->window[i];
  kiss_fftr(fft->cfg, fft->in.data(), fft->out.data());
  // The transform yields bins + 1 values; the last, at half the output rate, is left out.
  for (int k = 0; k < bins; ++k) out[k] = std::hypot(fft->out[k].r, fft->out[k].i) * fft->scale;
}

}  // namespace bamboo
