#pragma once
// The bathroom's own part: the way to the toilet (the sign on the wall), the bath (the tub) and
// the teeth brushing (the sink with its mirror), the pet's reactions to taps on its body, and its
// head following a finger held on an empty spot. Pointing hands show the one need to look after
// first: the toilet, else dirty teeth, else a dirty pet.
//
// The shared room bar on the same object handles the buttons, Back and the room's entry and exit
// steps; this component only sees presses that no interface object takes. The pet's reactions are
// reached by name on "AnimationKontroler".
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/kernel/Message.h"

namespace bamboo {

class Animator;
class Camera;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class PodesavanjeModela;

class KupatiloSoba : public Component {
  BAMBOO_COMPONENT(KupatiloSoba)
 public:
  static constexpr float kPocetakPracenja = 0.3f;  // s a finger rests on an empty spot before the head turns
  static constexpr float kDeljenjePracenja = 1.5f;
  static constexpr int kPratiPrst = 200;
  static constexpr int kZvukBezPotrebe = 2;

  // --- scene references ---
  Camera* HudCamera = nullptr;
  Camera* MainCamera = nullptr;
  PodesavanjeModela* podModela = nullptr;
  GameObject* animacije = nullptr;  // "AnimationKontroler"
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  GameObject* pozicijaUsta = nullptr;
  std::vector<float> vrednostiPozicijeUsta;  // the mouth's local height by model size 1 to 5
  GameObject* rukaNaWC = nullptr;
  GameObject* rukaNaLavabo = nullptr;
  GameObject* rukaNaKadu = nullptr;
  Animator* animacijaWCZnak = nullptr;
  GameObject* Muve = nullptr;
  bool uvekNekaPisa = false;

  // --- gesture state, from finger down to finger up ---
  bool drziPristisnuto = false, pratiGlavom = false, PoceoStomak = false, PoceoGlava = false;
  std::string rez3dKamera;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PodesiModel();
  void UgasiRuke();
  void PodesiTutorijalWC();
  void ProveriPonovoRuke() { PodesiTutorijalWC(); }
  void ProveriWC();
  void KlikNa3DObjekat(std::string imeObjekta);

  // The pet's reaction of a body collider, "" for another name (the limbs are mirrored: the pet
  // faces the child, so its right arm is on the child's left).
  static std::string_view ReakcijaZa(std::string_view imeObjekta);

 private:
  void Pritisak(Vec2 ekran);
  void Otpustanje(Vec2 ekran);
  void PratiPrst(Vec2 ekran);
  void ZavrsiDrzanje();
  Routine ProveriPracenje();
  void Ljubimac(std::string_view metoda, const MessageArg& arg = {});

  bool pritisnuto_ = false;
  int64_t upaljenFrame_ = -1;
};

void KupatiloSoba::RegisterMethods(auto& t) {
  using K = KupatiloSoba;
  t.Add("PodesiModel", &K::PodesiModel);
  t.Add("UgasiRuke", &K::UgasiRuke);
  t.Add("PodesiTutorijalWC", &K::PodesiTutorijalWC);
  t.Add("ProveriPonovoRuke", &K::ProveriPonovoRuke);
  t.Add("ProveriWC", &K::ProveriWC);
  t.Add("KlikNa3DObjekat", &K::KlikNa3DObjekat);
}

}  // namespace bamboo
