#pragma once
// The root of the tic-tac-toe scene: it shows the single-player controller when the scene starts,
// turns the pause panel on and off with the Back key, and takes the menu buttons: "Stats" shows
// the statistics screen of "GLAVNI", "NazadDugme" the game again, "Themes" the themes screen (the
// scene has none); "More" and "Share" do nothing.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class GamePlay : public Component {
  BAMBOO_COMPONENT(GamePlay)
 public:
  GameObject* pauza = nullptr;
  GameObject* Singleplayer = nullptr;
  std::string rez;

  void Bind(FieldBinder& b) override { b("pauza", pauza)("Singleplayer", Singleplayer)("rez", rez); }
  static void RegisterMethods(auto& t) { t.Add("KlikNa2DObjekat", &GamePlay::KlikNa2DObjekat); }

  void Start() override;
  void Update() override;
  void KlikNa2DObjekat(std::string name);

 private:
  TapPattern taps_;
};

}  // namespace bamboo
