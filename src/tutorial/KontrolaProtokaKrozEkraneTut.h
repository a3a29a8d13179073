#pragma once
// The first-run tutorial's screen flow: one scripted path through a small house of its own. The
// child pets the panda in the living room, feeds it in the kitchen, takes it from the bathroom to
// the toilet, puts it to bed and wakes it, and names it; each step begins only from the one action
// before it, reveals the next room's button with a pointing hand and a thought bubble, sets the
// pet's idle to the need of the moment and sends its analytics event ("Tutorijal_Step_NN_..."). A
// skip, from any room's skip button or the Back key, leaves at once without the bonus; the naming
// dialog leaves with it. Either way the exit loader takes the player to the house.
//
// Room numbers of both switchers: 0 living room, 1 kitchen, 2 bathroom, 3 bedroom, 4 toilet.
// Nothing here is stored but the skip flag "NameYourPet".
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Komunikacija;
class KontrolaAnimacijaTut;
class KontrolaEkrana3DTut;
class KontrolaEkranaHUDTut;

class KontrolaProtokaKrozEkraneTut : public Component {
  BAMBOO_COMPONENT(KontrolaProtokaKrozEkraneTut)
 public:
  static constexpr const char* kKljucPreskocio = "NameYourPet";
  static constexpr const char* kVrednostZastavice = "ssss";
  static constexpr double kCekanjeBubbleDnevna = 0.5;

  // --- scene references ---
  KontrolaEkrana3DTut* ekrani3d = nullptr;
  KontrolaEkranaHUDTut* hudEkrani = nullptr;
  KontrolaAnimacijaTut* animacije = nullptr;
  // Revealed one per step, by room: 0 living room, 1 kitchen, 2 bathroom, 3 bedroom.
  std::vector<GameObject*> ZajednickoZaSobe;
  // The hint bubbles 0 to 5 of the steps.
  std::vector<GameObject*> SpeechBubbles;
  GameObject* lazniLoader = nullptr;
  GameObject* lodaer = nullptr;
  // The bathroom's animated pointers to the toilet; the first child of the second is one more hint.
  GameObject* animacijaZaWC1 = nullptr;
  GameObject* animacijaZaWC2 = nullptr;
  GameObject* rukaKuhinja = nullptr;
  GameObject* rukaKupatilo = nullptr;
  GameObject* rukaSpavaca = nullptr;

  // The bridge component of "Komunikacija" when the scene started (the skip events), else null.
  Komunikacija* kom = nullptr;
  // The step counter, 1 to 12: one value per process.
  static inline int stepTutorial = 1;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;
  void Start() override;

  // --- the steps ---
  void UpaliSobuDnevnu();
  void StopirajKorutinuMazenjeDnevna();
  void UpaliDugmeKuhinja();
  void UpaliSobuKuhinju();
  void UpaliDugmeKupatilo();
  void UpaliSobuKupatilo();
  void UpaliSobuGdePisa();
  void UpaliSobuKupatiloDrugiPut();
  void UpaliSobuSpavacu();
  void PreskociTutorijal();
  void IzadjiIzTutorijala();
  // Not part of the path: scene hooks.
  void UpaliDugmeSpavaca();
  void PranjeZubaSoba();

  // The skip event's name for a step: "Tutorijal_Skip_Step_0" followed by the step in decimal.
  static std::string SkipDogadjaj(int korak);

 private:
  Routine UpaliBubblesDnevna();
  void Soba(int soba);
  void Bubble(int n, bool da);
  void SakrijBubbles(int doUkljucivo);
  void Zajednicko(int n);
  void Pokazivaci(bool upali);
  void Dogadjaj(const char* ime);
};

void KontrolaProtokaKrozEkraneTut::RegisterMethods(auto& t) {
  using K = KontrolaProtokaKrozEkraneTut;
  t.Add("UpaliSobuDnevnu", &K::UpaliSobuDnevnu);
  t.Add("StopirajKorutinuMazenjeDnevna", &K::StopirajKorutinuMazenjeDnevna);
  t.Add("UpaliDugmeKuhinja", &K::UpaliDugmeKuhinja);
  t.Add("UpaliSobuKuhinju", &K::UpaliSobuKuhinju);
  t.Add("UpaliDugmeKupatilo", &K::UpaliDugmeKupatilo);
  t.Add("UpaliSobuKupatilo", &K::UpaliSobuKupatilo);
  t.Add("UpaliSobuGdePisa", &K::UpaliSobuGdePisa);
  t.Add("UpaliSobuKupatiloDrugiPut", &K::UpaliSobuKupatiloDrugiPut);
  t.Add("UpaliSobuSpavacu", &K::UpaliSobuSpavacu);
  t.Add("PreskociTutorijal", &K::PreskociTutorijal);
  t.Add("IzadjiIzTutorijala", &K::IzadjiIzTutorijala);
  t.Add("UpaliDugmeSpavaca", &K::UpaliDugmeSpavaca);
  t.Add("PranjeZubaSoba", &K::PranjeZubaSoba);
}

}  // namespace bamboo
