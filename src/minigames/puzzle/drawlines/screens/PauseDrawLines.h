#pragma once
// The draw-lines pause ("PauseEkran"): the shell's pause without the how-to button. While it is up
// the run's clock stands; hidden by any path (a scene reload or leaving included) the clock runs
// again. Resume (its buttons or Back) lets the board run again; restart and exit start a new run
// whose clock runs at once.
#include "minigames/puzzle/shell/PauseScript.h"

namespace bamboo {

class Camera;

class PauseDrawLines : public PauseScript {
  BAMBOO_COMPONENT(PauseDrawLines)
 public:
  Camera* HUDCamera = nullptr;
  GameObject* eventsSkripta = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<PauseDrawLines>(t); }

 protected:
  Camera* KameraTapova() override { return HUDCamera; }
  void PriPrikazu() override;
  void PriSkrivanju() override;
  void Nastavi(bool saKlikom) override;
  void Restartuj() override;
  void Izadji() override;
  bool ImaHowTo() const override { return false; }
};

}  // namespace bamboo
