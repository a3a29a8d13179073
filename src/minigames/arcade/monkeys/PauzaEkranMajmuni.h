#pragma once
// The monkeys' pause screen ("PauzaEkran"): the shared pause screen that also stops the game while
// it is up (the shake off, the music paused, the bomb's waiting sound stopped) and, when it
// closes, brings the play screen back with the music and a loaded bomb's shake. Its Restart skips
// the how-to card of the reloaded scene.
#include "minigames/puzzle/shell/PauseScript.h"

namespace bamboo {

class kontrolaEkrana;
class kontrolaZvukaMajmuni;

class PauzaEkranMajmuni : public PauseScript {
  BAMBOO_COMPONENT(PauzaEkranMajmuni)
 public:
  kontrolaEkrana* upaliEkran = nullptr;
  kontrolaZvukaMajmuni* zvuci = nullptr;
  GameObject* shakeEfekat = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    DodajMetode<PauzaEkranMajmuni>(t);
    t.Add("UgasiPauzu", &PauzaEkranMajmuni::UgasiPauzu);
  }

  void UgasiPauzu();

 protected:
  void PriPrikazu() override;
  void PriSkrivanju() override;
  void Restartuj() override;
  void Izadji() override;
  bool ImaHowTo() const override { return false; }

 private:
  bool odlazi_ = false;
};

}  // namespace bamboo
