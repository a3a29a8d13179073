#pragma once
// The draw-lines button sounds (on the object "Zvuci"), each played once on the buttons' source of
// "AudioSources"; the pause sound also mutes the background source, which every board load turns
// on again. The kit's music and effects volumes live here.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Zvuci : public Component {
  BAMBOO_COMPONENT(Zvuci)
 public:
  static inline float MusicVolume = 0.5f;
  static inline float EffectsVolume = 0.5f;

  std::string zvuk1, zvuk2, playButtonSound, backButtonSound, buttonSound, switchButtonSound, pauseButtonSound,
      playLevelButtonSound;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("PustiZvuk2", &Zvuci::PustiZvuk2);
    t.Add("PustiPlayZvuk", &Zvuci::PustiPlayZvuk);
    t.Add("PustiBackZvuk", &Zvuci::PustiBackZvuk);
    t.Add("PustiZvukButton", &Zvuci::PustiZvukButton);
    t.Add("PustiSwitchZvuk", &Zvuci::PustiSwitchZvuk);
    t.Add("PustiPauseZvuk", &Zvuci::PustiPauseZvuk);
    t.Add("PustiPlayLevelZvuk", &Zvuci::PustiPlayLevelZvuk);
  }
  void Start() override;

  void PustiZvuk2();
  void PustiPlayZvuk() { Pusti(playButtonSound); }
  void PustiBackZvuk() { Pusti(backButtonSound); }
  void PustiZvukButton() { Pusti(buttonSound); }
  void PustiSwitchZvuk() { Pusti(switchButtonSound); }
  void PustiPauseZvuk();
  void PustiPlayLevelZvuk() { Pusti(playLevelButtonSound); }
  void PustiZvuk1() { Pusti(zvuk1); }

  // Plays a clip once on a source of "AudioSources" (the buttons' by default).
  void Pusti(const std::string& clip, int izvor = 3);
};

}  // namespace bamboo
