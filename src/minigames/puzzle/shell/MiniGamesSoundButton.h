#pragma once
// The one sound switch of a mini-game scene. Every pause screen reaches it through the static
// instance, so one press turns the whole game's sound off or on: "MuzikaOn" (1 on, 2 off), the
// listener's volume and Konstante::muzika, which the house reads again.
//
// It has one of two looks: with noviSoundOn, one of two objects (musicOn, musicOff) shows the
// action a press would do; without it, a crossed-out label (SoundOFFLabel) shows over the switch
// while the sound is off and the switch's picture (the first child of its parent) while it is on.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Weak.h"

namespace bamboo {

class MiniGamesSoundButton : public Component {
  BAMBOO_COMPONENT(MiniGamesSoundButton)
 public:
  static constexpr const char* kKljuc = "MuzikaOn";
  static constexpr int kUkljucen = 1;
  static constexpr int kIskljucen = 2;

  GameObject* SoundOFFLabel = nullptr;
  bool noviSoundOn = false;
  GameObject* musicOn = nullptr;
  GameObject* musicOff = nullptr;

  void Bind(FieldBinder& b) override {
    b("SoundOFFLabel", SoundOFFLabel)("noviSoundOn", noviSoundOn)("musicOn", musicOn)("musicOff", musicOff);
  }
  static void RegisterMethods(auto& t) {
    t.Add("SoundButtonClicked", &MiniGamesSoundButton::SoundButtonClicked);
    t.Add("SetUpButtonLook", &MiniGamesSoundButton::SetUpButtonLook);
  }

  void Start() override;
  void OnEnable() override;

  // Turns the sound off when it is on, else on; then shows the new state.
  void SoundButtonClicked();
  void SetUpButtonLook();

  // The object of the switch that registered last; null once that object is gone.
  static GameObject* soundButtonInstance() { return instance_.get(); }
  // What a pause screen's "SoundOnOffDugme" does: presses the registered switch, when there is one
  // that carries this component. False when there is none.
  static bool PritisniRegistrovani();

  static bool ZvukUkljucen();

 private:
  static inline Weak<GameObject> instance_;
};

}  // namespace bamboo
