#pragma once
// The toilet: a short scene that plays by itself. The pet sits down, the door swings shut and
// open again, the pet gets up relieved, its toilet meter fills and the house goes back to the
// bathroom. Two sequences take turns from one visit to the next, across runs too ("ZadnjaNuzda"):
// A, the longer one, on the toilet (`Sranje`), and B with a newspaper (`Sranje2Novine`).
//
// Hidden before its end, the visit stops where it is: the meter is not filled. The pet's
// reactions are reached by name on "AnimationKontroler".
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Message.h"

namespace bamboo {

class Animator;
class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
class PodesavanjeModela;

class klonjaSoba : public Component {
  BAMBOO_COMPONENT(klonjaSoba)
 public:
  static constexpr const char* kKljucZadnjaNuzda = "ZadnjaNuzda";
  // Seconds of each step: on the toilet (A, B), then up and relieved.
  static constexpr double kSedenjeA = 8, kSedenjeB = 7.89, kPosle = 3.1;
  // The door: it shuts this long after the visit starts and opens again this much later.
  static constexpr double kVrataZatvara = 1.8, kVrataOtvara = 5.8;
  static constexpr int kVrataZatvorena = 2, kVrataOtvorena = 0;

  // --- scene references ---
  PodesavanjeModela* podModela = nullptr;
  KontrolaEnergija* energije = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  GameObject* animacije = nullptr;  // "AnimationKontroler"
  Animator* vrataWCAnimator = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  // For the runner's inspect: which sequence is playing ("Sranje", "Sranje2Novine" or "").
  void InspectExtra(nlohmann::json& e) const override;

  void OnEnable() override;
  void OnDisable() override;

  void PodesiModel(bool malaNuzda);

 private:
  Routine Sranje();
  Routine Sranje2Novine();
  Routine Poseta(bool malaNuzda, double sedenje);
  Routine VrataWcAnimacija();
  void ZaustaviSekvence();
  void Ljubimac(std::string_view metoda, const MessageArg& arg = {});
  void Vrata(int broj);
};

void klonjaSoba::RegisterMethods(auto& t) { t.Add("PodesiModel", &klonjaSoba::PodesiModel); }

}  // namespace bamboo
