#pragma once
// The tutorial's pet animator: a small scripted stand-in for the house's animation controller,
// driving the same pet model. Animations are records of its table, played by index: a record sets
// the pet animator's integer parameter, may play its own sound after a delay (only while the shared
// 3D root is shown) and may come back to an idle when its clip is over. The idle is chosen from a
// reason word with one counter per need, so the pet looks hungry in the kitchen step, needs the
// toilet in the bathroom step and is tired on the way to bed:
//
//   standard ("dnevnaTut", "sadsa", anything else)  0, 1, 0, 1 ...
//   hungry   ("GladanPanda")                          4, 6, 4, 5 ... (6 and 5 show a prop)
//   toilet   ("PiskiMuSe")                            8, 9, 8, 9 ...
//   tired    ("UmoranPanda")                          13, then 14 or 16 at even odds, 13 ...
//
// The reactions (tickling, eating, the toilet, sleep and waking) each play their record and start
// their sounds from the scene's sound table at fixed delays; where a reaction offers several sounds
// one is drawn from 0 to 99 (even odds: up to 49 the first; three: up to 32, up to 65, else; four:
// up to 24, 49, 74, else).
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;
class KontrolaZvuka;

class KontrolaAnimacijaTut : public Component {
  BAMBOO_COMPONENT(KontrolaAnimacijaTut)
 public:
  static constexpr double kSpavanjeCekanje = 2.8666;  // falling asleep, then the sleeping loop
  static constexpr double kMazenjeEx = 2.66, kMazenjeExPonovo = 3;
  static constexpr int kZvukHrkanje = 64, kZvukUspavanka = 197;

  // One record of the table.
  struct Animacija {
    std::string ime_animacije;
    int brojka_animacije = 0;
    bool istaAnimacijaVisePuta = true;  // a repeated request restarts it
    bool blokirajKlik = true;           // kept in the data only: the tutorial never blocks taps
    bool vraca_se_u_idle = true;
    bool ima_zvuk = false;
    int broj_zvuka = 0;
    float kashnjenje_zvuka = 0;
    std::string klipAnimacije;  // a clip of the pet animator: its length gives the return time
    float brzinaAnimacije = 1;
    void Bind(FieldBinder& b);
  };

  // --- scene data ---
  std::vector<Animacija> niz_animacija;
  Animator* avatarAnimator = nullptr;
  std::string imePromenljiveAnimatora = "BrojAnimacije";
  GameObject* trideSve = nullptr;
  std::vector<GameObject*> dodaciZaAnimacije;
  KontrolaZvuka* kontrolaZvuka = nullptr;

  // --- state ---
  int brojIdleStandardan = 0, brojIdlePiski = 0, brojIdleGladan = 0, brojIdleUmoran = 0;
  int trenutnaAnimacija = 0;
  int brojIdlePrljaviZubi = 0;
  std::string kojiIdle = "razno";
  int trenutnaAnimacijaIndex = -1;
  float kashnjenje = 0;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;

  void PustiAnimacijuBre(int anim);
  void PustiIdle(std::string odakle);
  void ZaustaviCekanja();
  void PoceoGolicanje();
  void ZavrshioGolicanje();
  void PustiMazenjeEx1();
  void helloAnim();
  void JedeKrace();
  void Pisanje();
  void OlaksaoSe();
  void PripremaSpavanja();
  void SpavaLoop();
  void NaspavaoSe();
  void StopirajKoritinuKodPrekidaSpavanja();
  // The seconds the return wait of a record lasts: its clip's length over its speed.
  float DuzinaPovratka(const Animacija& a) const;

 private:
  Routine Pusti(int anim, bool ponovo);
  Routine Cekaj(float sekunde);
  Routine ZvukAnimacije();
  Routine Spavanje();
  Routine MazenjeExtended();
  void ZaustaviCekanje();
  void ZaustaviCekanjePonovo() { ZaustaviCekanje(); }
  // Plays sound n of the table after `sekunde` (at once for 0).
  void Zvuk(int n, float sekunde);
  // One of the listed sounds, drawn as the reactions draw them.
  int Izaberi(std::initializer_list<int> zvuci);
  void Prop(size_t n);
  void ZaustaviZvukeZaAnimacije();
};

void KontrolaAnimacijaTut::RegisterMethods(auto& t) {
  using K = KontrolaAnimacijaTut;
  t.Add("PustiAnimacijuBre", &K::PustiAnimacijuBre);
  t.Add("PustiIdle", &K::PustiIdle);
  t.Add("ZaustaviCekanja", &K::ZaustaviCekanja);
  t.Add("ZaustaviCekanjePonovo", &K::ZaustaviCekanjePonovo);
  t.Add("PoceoGolicanje", &K::PoceoGolicanje);
  t.Add("ZavrshioGolicanje", &K::ZavrshioGolicanje);
  t.Add("PustiMazenjeEx1", &K::PustiMazenjeEx1);
  t.Add("helloAnim", &K::helloAnim);
  t.Add("JedeKrace", &K::JedeKrace);
  t.Add("Pisanje", &K::Pisanje);
  t.Add("OlaksaoSe", &K::OlaksaoSe);
  t.Add("PripremaSpavanja", &K::PripremaSpavanja);
  t.Add("SpavaLoop", &K::SpavaLoop);
  t.Add("NaspavaoSe", &K::NaspavaoSe);
  t.Add("StopirajKoritinuKodPrekidaSpavanja", &K::StopirajKoritinuKodPrekidaSpavanja);
}

}  // namespace bamboo
