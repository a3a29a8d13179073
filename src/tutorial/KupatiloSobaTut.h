#pragma once
// The tutorial's bathroom, on its HUD object. On the way to the toilet its sign blinks, and a tap
// on it (once per visit of the scene) takes the pet to the toilet; on the way back the bedroom
// button (shown from step 7) opens the bedroom.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;
class Camera;
class KontrolaProtokaKrozEkraneTut;
class KontrolaZvuka;
class PodesavanjeModela;

class KupatiloSobaTut : public Component {
  BAMBOO_COMPONENT(KupatiloSobaTut)
 public:
  // --- scene references ---
  Camera* HudCamera = nullptr;
  Camera* MainCamera = nullptr;
  KontrolaProtokaKrozEkraneTut* kontrolaProtokaKrozEkrane = nullptr;
  PodesavanjeModela* podModela = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  GameObject* AktivnoDugmeZaSobu = nullptr;
  Animator* znakZaWc = nullptr;

  // --- state ---
  std::string rez2dKamera, rez3dKamera, pom;
  bool OnemoguciKlik = false;
  bool aktivirajZnak = true;          // the sign still has to blink once
  bool jednomPisajUTutorijal = true;  // the sign may still be used
  bool pritisnuto = false;            // the press of this touch was seen here

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PodesiZnak();
  void KlikNa2DObjekat(std::string imeObjekta);
  void KlikNa3DObjekat(std::string imeObjekta);
};

void KupatiloSobaTut::RegisterMethods(auto& t) {
  t.Add("PodesiZnak", &KupatiloSobaTut::PodesiZnak);
  t.Add("KlikNa2DObjekat", &KupatiloSobaTut::KlikNa2DObjekat);
  t.Add("KlikNa3DObjekat", &KupatiloSobaTut::KlikNa3DObjekat);
}

}  // namespace bamboo
