#pragma once
// The monkeys' how-to card (screen 0), shown at every entry into the scene but not after a
// restart. While it is up the game stands; its play button ("xDugmeTutEkran") and the Back key
// start the game. Every click on it plays the click.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;
class kontrolaEkrana;
class kontrolaZvukaMajmuni;

class TutorijalEkran : public Component {
  BAMBOO_COMPONENT(TutorijalEkran)
 public:
  Camera* HudCamera = nullptr;
  kontrolaEkrana* upaliEkran = nullptr;
  kontrolaZvukaMajmuni* pustiZvuk = nullptr;
  std::string rez2dKamera, pom;

  void Bind(FieldBinder& b) override { b("HudCamera", HudCamera)("upaliEkran", upaliEkran)("pustiZvuk", pustiZvuk); }
  static void RegisterMethods(auto& t) { t.Add("KlikNaObjekat", &TutorijalEkran::KlikNaObjekat); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNaObjekat(std::string ime);

 private:
  TapPattern taps_;
  int64_t frejmPrikaza_ = -1;
};

}  // namespace bamboo
