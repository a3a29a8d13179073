#pragma once
// The tutorial's kitchen, on its HUD object: the child drags a food from its plate to the pet's
// mouth. While the food is held the pet opens its mouth and its head follows the finger; let go
// nearer than 0.85 units to the mouth the food is eaten (the meters' food refill then moves the
// tutorial on), further away it goes back to its plate and the pet looks hungry again. The
// tutorial's pet never refuses food. The bathroom button (shown from step 4) opens the bathroom.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Animator;
class Camera;
class KontrolaAnimacijaTut;
class KontrolaEnergijaTut;
class KontrolaProtokaKrozEkraneTut;
class KontrolaZvuka;
class PodesavanjeModela;

class KuhinjaSobaTut : public Component {
  BAMBOO_COMPONENT(KuhinjaSobaTut)
 public:
  static constexpr float kDoUsta = 0.85f;  // a drop nearer than this to the mouth is eaten
  static constexpr int kUstaOtvorena = 500;
  static constexpr float kDubinaPrsta = 10;  // the dragged food's depth in front of the camera

  // --- scene references ---
  Camera* HudCamera = nullptr;
  Camera* MainCamera = nullptr;
  KontrolaProtokaKrozEkraneTut* kontrolaProtokaKrozEkrane = nullptr;
  KontrolaAnimacijaTut* animacije = nullptr;
  KontrolaEnergijaTut* energije = nullptr;
  PodesavanjeModela* podModela = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  GameObject* AktivnoDugmeZaSobu = nullptr;
  GameObject* buubleKuhinja = nullptr;
  GameObject* pozicijaUsta = nullptr;
  Animator* avatarAnim = nullptr;

  // --- drag state ---
  std::string rez2dKamera, rez3dKamera, pom;
  bool poceoHrana = false;
  GameObject* hranaJedna = nullptr;
  Vec3 pocetnaPozHrana;
  float razdaljinaOdUsta = 0;
  bool pritisnuto = false;  // the press of this touch was seen here

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PoceoJeHranu();
  void ZavrshioJeHranu();
  void KlikNa2DObjekat(std::string imeObjekta);
  void KlikNa3DObjekat(std::string imeObjekta);

 private:
  void Pritisak();
  void Vuci();
  void Otpustanje();
  void VratiHranu();
};

void KuhinjaSobaTut::RegisterMethods(auto& t) {
  t.Add("PoceoJeHranu", &KuhinjaSobaTut::PoceoJeHranu);
  t.Add("ZavrshioJeHranu", &KuhinjaSobaTut::ZavrshioJeHranu);
  t.Add("KlikNa2DObjekat", &KuhinjaSobaTut::KlikNa2DObjekat);
  t.Add("KlikNa3DObjekat", &KuhinjaSobaTut::KlikNa3DObjekat);
}

}  // namespace bamboo
