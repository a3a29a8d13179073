#pragma once
// The pause screen of a mini-game, switched on by the game's pause button or Back key.
// "ResumeDugme" / "ResumeDugme1" (and the Back key, without the click) close it and bring the HUD
// back; "RestartDugme" reloads the scene; "ExitDugme" leaves through the exit loader; "HowToDugme"
// shows the how-to panel in place of the play area; "SoundOnOffDugme" presses the scene's sound
// switch. While an interstitial is up the Back key only asks to close it.
//
// Shown it plays its sound (mraz); hidden by any path in the tap-the-color scene it tells that
// game to run on ("Odpauziraj" to "HolderTapTheColor"). Draw lines derives its own pause from it.
#include <cstdint>
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AudioSource;
class Camera;

class PauseScript : public Component {
  BAMBOO_COMPONENT(PauseScript)
 public:
  static constexpr const char* kScenaTapTheColor = "8.TapTheColor";

  AudioSource* KlikZvuk = nullptr;
  std::string rez;
  GameObject* HUD = nullptr;
  GameObject* sveMaster = nullptr;
  GameObject* sveMasterTut = nullptr;
  GameObject* loader = nullptr;
  AudioSource* mraz = nullptr;
  std::string pom;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<PauseScript>(t); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(std::string name);

 protected:
  template <class T>
  static void DodajMetode(auto& t) {
    t.Add("KlikNa2DObjekat", &T::KlikNa2DObjekat);
  }

  virtual Camera* KameraTapova();
  virtual void PriPrikazu();
  virtual void PriSkrivanju();
  // Resume: with the click from a button, without it from the Back key.
  virtual void Nastavi(bool saKlikom);
  virtual void Restartuj();
  virtual void Izadji();
  // Whether the screen has a how-to button.
  virtual bool ImaHowTo() const { return true; }

  void Klik();
  void PrikaziHud();

 private:
  TapPattern taps_;
  int64_t frejmPrikaza_ = -1;
};

}  // namespace bamboo
