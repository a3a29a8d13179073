#pragma once
// A component that plays one clip into the mixer.
//
// Scene fields: "clip" (a sound under resources/, e.g. "Sounds/click"), "volume" (0..1, 1),
// "pitch" (1), "loop", "mute", "playOnAwake" (false: plays when enabled), "output" (the object
// holding the AudioMixer) and "outputGroup" (a group of that mixer; empty: its master).
// A source stops when its object or the component is switched off.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AudioMixer;
class AudioSystem;
class PitchShifter;

class AudioSource : public Component {
  BAMBOO_COMPONENT(AudioSource)
 public:
  // Output samples kept per source.
  static constexpr int kHistoryFrames = 4096;

  ~AudioSource() override;

  static void RegisterMethods(auto& t) {
    t.Add("Play", &AudioSource::Play);
    t.Add("Stop", &AudioSource::Stop);
    t.Add("Pause", &AudioSource::Pause);
    t.Add("UnPause", &AudioSource::UnPause);
  }
  void Bind(FieldBinder& b) override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Stops the source and rewinds it.
  void setClip(std::shared_ptr<AudioClip> clip);

  // From the start; a playing source restarts. Refused (with a warning) while switched off.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }
  // Playing, or still letting its output window fall to silence: the mixer has work with it.
  bool sounding() const { return isPlaying() || !history_.empty(); }

  // Playback position in the clip.
  float playbackTime() const;
  void setPlaybackTime(float seconds);
  int timeSamples() const { return int(position_); }
  void setTimeSamples(int frame);
  float clipLength() const { return clip_ ? float(clip_->length()) : 0.0f; }

  float volume() const { return volume_; }
  void setVolume(float v);
  float pitch() const { return pitch_; }
  void setPitch(float p) { pitch_ = p < 0 ? 0 : p; }
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }
  bool mute() const { return mute_; }
  void setMute(bool on) { mute_ = on; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }
  AudioMixer* outputMixer() const { return output_; }
  const std::string& outputGroup() const { return outputGroup_; }
  void setOutput(AudioMixer* mixer, std::string group = "");

  // The last `count` samples (at most kHistoryFrames) this source put out on one channel, after
  // its volume and before its mixer group.
  void GetOutputData(float* out, int count, int channel) const;

  // Used by the mixer: adds `frames` stereo frames of this source into `mix`, scaled by `gain`.
  void Render(float* mix, int frames, float gain);
  // Moves on by `frames` as Render would, without a sound (nobody listens).
  void Skip(int frames);
  // The mixer group's gain for this source (1 without a mixer).
  float OutputGain();
  // The pitch-shift effect of its mixer group, if that group has one.
  PitchShifter* OutputEffect() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Remember(float left, float right);
  void Join();

  std::string clipPath_;
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false, mute_ = false, playOnAwake_ = false;
  AudioMixer* output_ = nullptr;
  std::string outputGroup_;
  bool warnedGroup_ = false;

  double position_ = 0;  // in clip frames
  bool playing_ = false, paused_ = false;
  AudioSystem* system_ = nullptr;
  std::vector<float> history_;  // stereo ring, allocated when the source first sounds
  size_t historyAt_ = 0;
  int silent_ = 0;  // frames of silence since it last sounded
};

}  // namespace bamboo
