#pragma once
// The connect-three music on the audio source of its own object: `music` lists the clips (index 1
// is the play music). A level start plays it looping at full volume; a game over lowers it by 0.01
// every 0.02 s, from 1 to 0.5 over a second; the pre-win animations stop it. When the scene starts
// it puts itself under the main camera if it has no parent.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {
class AudioSource;
}

namespace bamboo::match3 {

class MusicBase : public Component {
  BAMBOO_COMPONENT(MusicBase)
 public:
  static inline MusicBase* Instance = nullptr;
  static constexpr int kFadeSteps = 50;
  static constexpr double kFadeStep = 0.02;
  static constexpr float kFadeBy = 0.01f;

  std::vector<std::string> music;

  void Bind(FieldBinder& b) override { b("music", music); }
  // `inspect` adds the volume and whether the music plays.
  void InspectExtra(nlohmann::json& entry) const override;
  static void RegisterMethods(auto& t) {
    t.Add("LowerVolume", &MusicBase::LowerVolume);
    t.Add("ResetVolume", &MusicBase::ResetVolume);
  }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  ~MusicBase() override { OnDestroy(); }

  // The level start: the play music from the beginning, looping, at full volume.
  void PlayLevelMusic();
  void Stop();
  void LowerVolume();
  void ResetVolume();
  float volume() const;
  bool playing() const;

 private:
  AudioSource* source_ = nullptr;
  int fadeLeft_ = 0;
  double nextFade_ = 0;
};

}  // namespace bamboo::match3
