/*
 * Plays one clip by adding its stereo frames into a mix buffer, and keeps a window of recent
 * output for GetOutputData. The control methods set flags and the position; Render reads the clip
 * at position_, moves it on and clears playing_ at the end of a clip that does not loop. A source
 * registers with the AudioSystem on its first Play, or already in Awake with playOnAwake, and
 * leaves it in OnDestroy or the destructor. history_ is either empty or full size, and sounding()
 * relies on that to tell when no work is left.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(AudioSource);

AudioSource::~AudioSource() {
  if (system_) system_->Unregister(this);
}

void AudioSource::Bind(FieldBinder& b) {
  b("clip", clipPath_)("volume", volume_)("pitch", pitch_)("loop", loop_)("mute", mute_);
  b("playOnAwake", playOnAwake_)("output", output_)("outputGroup", outputGroup_);
  if (!b.reading()) return;
  // Binding writes the raw fields, so the setters run again to bring scene values into range: a
  // volume of 1.5 becomes 1, a pitch of -2 becomes 0.
  setVolume(volume_);
  setPitch(pitch_);
  if (clipPath_.empty()) return;
  Engine* engine = Engine::Current();
  if (!engine) return b.Error(b.where() + ": field 'clip': no engine to load it");
  std::string error;
  clip_ = AudioSystem::Of(*engine).Clip(clipPath_, &error);
  if (!clip_ && !error.empty()) b.Error(b.where() + ": field 'clip': " + error);
}

void AudioSource::Join() {
  if (system_ || !gameObject()) return;
  system_ = &AudioSystem::Of(engine());
  system_->Register(this);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning(Log::Cat("Can not play a disabled audio source ('", gameObject() ? name() : std::string("?"), "')"));
    return;
  }
  Join();
  position_ = 0;
  playing_ = clip_ != nullptr;
  paused_ = false;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

float AudioSource::playbackTime() const { return clip_ && clip_->frequency() > 0 ? float(position_ / clip_->frequency()) : 0.0f; }

void AudioSource::setPlaybackTime(float seconds) {
  if (!clip_) return;
  setTimeSamples(int(std::lround(double(seconds) * clip_->frequency())));
}

void AudioSource::setTimeSamples(int frame) {
  if (!clip_) return;
  // The inner max keeps the upper bound from dropping below 0 for a clip without frames, which
  // std::clamp does not allow. A clip of 100 frames accepts 0 to 99.
  position_ = std::clamp(frame, 0, std::max(0, clip_->samples() - 1));
}

void AudioSource::setVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::setOutput(AudioMixer* mixer, std::string group) {
  output_ = mixer;
  outputGroup_ = std::move(group);
  warnedGroup_ = false;
}

float AudioSource::OutputGain() {
  if (!output_) return 1;
  // Must come before any call through output_, since the mixer may be gone by now. The source then
  // forgets it and plays at gain 1.
  if (!AudioMixer::IsAlive(output_)) {
    output_ = nullptr;
    return 1;
  }
  // An unknown group falls back to the master's gain. warnedGroup_ keeps the warning from
  // repeating until setOutput names a new route.
  if (!outputGroup_.empty() && !output_->HasGroup(outputGroup_)) {
    if (!warnedGroup_)
      Log::Warning(Log::Cat("audio: source '", name(), "' routes to a group '", outputGroup_, "' that its mixer lacks"));
    warnedGroup_ = true;
    return output_->GroupGain("");
  }
  return output_->GroupGain(outputGroup_);
}

PitchShifter* AudioSource::OutputEffect() const {
  if (!output_ || outputGroup_.empty() || !AudioMixer::IsAlive(output_)) return nullptr;
  return output_->GroupEffect(outputGroup_);
}

void AudioSource::Remember(float left, float right) {
  history_[historyAt_ * 2] = left;
  history_[historyAt_ * 2 + 1] = right;
  // Counts frames, not floats. After the step it points at the oldest frame, the next to be
  // overwritten.
  historyAt_ = (historyAt_ + 1) % kHistoryFrames;
}

void AudioSource::Render(float* mix, int frames, float gain) {
  if (history_.empty()) {
    if (!isPlaying()) return;  // a source that never sounded keeps no history
    history_.assign(size_t(kHistoryFrames) * 2, 0.0f);
  }
  int i = 0;
  if (isPlaying() && clip_ && clip_->samples() > 0 && isActiveAndEnabled()) {
    const AudioClip& c = *clip_;
    const int n = c.samples();
    const int ch = c.channels();
    // Clip frames per output frame: a clip at half the output rate played with pitch 2 steps by 1.
    const double step = double(c.frequency()) / AudioSystem::kOutputRate * pitch_;
    const float v = mute_ ? 0.0f : volume_;
    for (; i < frames; ++i) {
      if (position_ >= n) {
        if (!loop_) {
          playing_ = false;
          position_ = 0;
          break;
        }
        // Keeps the overshoot so the loop has no jump in timing: with 100 frames, 100.5 becomes
        // 0.5. A step longer than the clip still lands inside it.
        position_ = std::fmod(position_, double(n));
      }
      int i0 = int(position_);
      // The last frame blends with frame 0 when looping and with itself otherwise, so no read
      // passes the end.
      int i1 = i0 + 1 < n ? i0 + 1 : (loop_ ? 0 : i0);
      float f = float(position_ - i0);
      float l = c.Sample(i0, 0) + (c.Sample(i1, 0) - c.Sample(i0, 0)) * f;
      float r = ch > 1 ? c.Sample(i0, 1) + (c.Sample(i1, 1) - c.Sample(i0, 1)) * f : l;
      l *= v;
      r *= v;
      // Recorded with volume and mute applied but without `gain`, which belongs to the mixer
      // group.
      Remember(l, r);
      mix[size_t(i) * 2] += l * gain;
      mix[size_t(i) * 2 + 1] += r * gain;
      position_ += step;
    }
  }
  // Silence for the rest, so that the output data of a stopped source falls to zero.
  if (i > 0) silent_ = 0;
  int zeros = frames - i;
  for (int k = std::min(zeros, kHistoryFrames); k > 0; --k) Remember(0, 0);
  silent_ += zeros;
  if (!isPlaying() && silent_ >= kHistoryFrames) {
    // Nothing left to remember: free the window until the source sounds again.
    history_.clear();
    historyAt_ = 0;
    silent_ = 0;
  }
}

void AudioSource::GetOutputData(float* out, int count, int channel) const {
  if (count <= 0) return;
  std::fill(out, out + count, 0.0f);
  if (history_.empty()) return;
  int n = std::min(count, kHistoryFrames);
  int ch = std::clamp(channel, 0, 1);
  // Adding kHistoryFrames first keeps the unsigned difference from wrapping: at 10 with n 256 the
  // start is 3850.
  size_t start = (historyAt_ + kHistoryFrames - size_t(n)) % kHistoryFrames;
  // The newest sample goes last. For a count of 5000 the first 904 stay zero.
  for (int i = 0; i < n; ++i) out[count - n + i] = history_[((start + i) % kHistoryFrames) * 2 + ch];
}

void AudioSource::Awake() {
  if (playOnAwake_) Join();
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  if (system_) system_->Unregister(this);
  system_ = nullptr;
}

}  // namespace bamboo
