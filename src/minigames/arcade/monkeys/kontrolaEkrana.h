#pragma once
// The monkeys scene's screens, on "EkraniMajmuni": 0 the how-to card, 1 the end screen, 2 the pause
// screen, 3 the play screen (the game and its HUD), 4 the double-coins offer. Showing a screen
// other than the how-to card switches every other one off. At the scene start it puts the game's
// shared state back, reports the visit to the missions, starts the music and shows the how-to
// card, or the play screen at once after a restart. It also runs the end of a game, once: the
// monkeys stop, then run off, the launcher winds down and the end screen comes 2 s later.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class kontrolaMajmuni;
class kontrolaZvukaMajmuni;

class kontrolaEkrana : public Component {
  BAMBOO_COMPONENT(kontrolaEkrana)
 public:
  enum Ekran { kTutorijal = 0, kKraj = 1, kPauza = 2, kIgra = 3, kPonuda = 4 };
  static constexpr double kKasnjenjeKraja = 2;

  std::vector<GameObject*> ekraniSvi;
  kontrolaMajmuni* glavnaKontrola = nullptr;
  kontrolaZvukaMajmuni* pustiZvuk = nullptr;
  GameObject *dimGoreEfekat = nullptr, *dimDoleEfekat = nullptr;
  bool podesiEkran = false;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("UpaliEkran", &kontrolaEkrana::UpaliEkran);
    t.Add("UpaliNoviEkran", &kontrolaEkrana::UpaliNoviEkran);
    t.Add("KrajIgreMajmuni", &kontrolaEkrana::KrajIgreMajmuni);
    t.Add("OdgledaoVideoMajmuni", &kontrolaEkrana::OdgledaoVideoMajmuni);
  }

  void Awake() override;
  void Start() override;

  void UpaliEkran(int n);
  // The game asks for screen n: the end sequence when n is 1 and it has not run yet.
  void UpaliNoviEkran(int n);
  // The end from the double-coins offer: the play screen back, then the end sequence.
  void KrajIgreMajmuni();
  void OdgledaoVideoMajmuni();

 private:
  void KrajSekvenca();
  Routine UpaliEkranSaKasnjenjem(double sekundi, int n);
};

}  // namespace bamboo
