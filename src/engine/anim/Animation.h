#pragma once
// The legacy clip player: named clips played forwards or backwards, no state machine.
//
//   {"type": "Animation", "clips": [ ...AnimationClip... ], "clip": "otvaranje", "playAutomatically": false}
//
// A clip played forwards starts at its first frame and, unless it loops, stops on its last;
// played backwards it starts on its last frame and stops on its first. It advances on game time
// after every Update (LateUpdate).
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animation : public Component {
  BAMBOO_COMPONENT(Animation)
 public:
  static void RegisterMethods(auto& t) {
    t.Add("Play", &Animation::PlayNamed);
    t.Add("PlayBackwards", &Animation::PlayBackwardsNamed);
    t.Add("Stop", &Animation::Stop);
  }
  void Bind(FieldBinder& b) override;
  bool KeepsSceneData() const override { return true; }

  // False (and a warning) when there is no such clip. An empty name is the default clip.
  bool Play(std::string_view clip = "", float speed = 1);
  bool PlayBackwards(std::string_view clip = "") { return Play(clip, -1); }
  void Stop();
  bool isPlaying() const { return playing_; }
  bool IsPlaying(std::string_view clip) const;
  // Seconds of a clip; 0 when there is none.
  float Length(std::string_view clip) const;
  const AnimationClip* GetClip(std::string_view clip) const;
  void AddClip(AnimationClip clip);
  // Play time of the clip being played.
  float playbackTime() const { return float(time_); }
  const std::string& currentClip() const { return current_ >= 0 ? clips_[size_t(current_)].name : none_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Tick(double seconds);

 private:
  void PlayNamed(std::string clip) { Play(clip); }
  void PlayBackwardsNamed(std::string clip) { PlayBackwards(clip); }
  int Index(std::string_view clip) const;

  std::vector<AnimationClip> clips_;
  std::string defaultClip_;
  bool playAutomatically_ = false;
  int current_ = -1;
  double time_ = 0;
  float speed_ = 1;
  bool playing_ = false;
  bool fresh_ = false;
  int plays_ = 0;  // tells a Play made by an event from the play it interrupted  // events at the starting time have not fired yet
  std::string none_;
};

}  // namespace bamboo
