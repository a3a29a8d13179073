#pragma once
// The tutorial's bedroom, on its HUD object "3SobaSpavaca2d". The first tap on the lamp switches
// the light off and the pet falls asleep under the sleep dialog (taps on the room are off
// meanwhile); the dialog's skip fills the sleep meter, which wakes the pet here; the next tap on
// the lamp switches the light on again and, on the first visit, opens the naming dialog a second
// later (a visit after an earlier skip or naming leaves the tutorial instead). The pet sleeps at
// most once per visit.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;
class KontrolaAnimacijaTut;
class KontrolaProtokaKrozEkraneTut;
class KontrolaZvuka;
class PodesavanjeModela;

class SpavacaSobaTut : public Component {
  BAMBOO_COMPONENT(SpavacaSobaTut)
 public:
  static constexpr const char* kLampa = "Lampe2";
  static constexpr int kZvukGasi = 14, kZvukPali = 15;
  static constexpr double kCekanjeImena = 1, kPosleBudjenja = 1.5333;

  // --- scene references ---
  Camera* HudCamera = nullptr;
  Camera* MainCamera = nullptr;
  KontrolaProtokaKrozEkraneTut* kontrolaProtokaKrozEkrane = nullptr;
  KontrolaAnimacijaTut* animacije = nullptr;
  PodesavanjeModela* podModela = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  GameObject* AktivnoDugmeZaSobu = nullptr;
  std::vector<GameObject*> bubbles;  // 0: before sleep, 1: after waking
  GameObject* rukaSpavaca = nullptr;
  GameObject* upaliNameYourPat = nullptr;
  GameObject* sleepDijalog = nullptr;
  std::vector<GameObject*> zajednickoZaSobe;  // hidden while the pet sleeps
  GameObject* sjajLampe = nullptr;            // optional: the lamp's glow, shown while the light is on
  Color mrak{0.42f, 0.463f, 0.722f, 1};       // the ambient light with the light off

  // --- state ---
  std::string rez2dKamera, rez3dKamera, pom;
  bool OnemoguciKlik = false;
  bool UgasenoSvetlo = false;
  bool zaspaoJednom = false;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNaLampu();
  void ProbudiAvataraKadaSeNaspava();
  void KlikNa2DObjekat(std::string imeObjekta);
  void KlikNa3DObjekat(std::string imeObjekta);

 private:
  Routine Zaspi();
  Routine Budjenje();
  Routine UpaliIme();
  void Svetlo(bool upaljeno);
  void Bubbles(int prikazi);
  bool pritisnuto_ = false;
};

void SpavacaSobaTut::RegisterMethods(auto& t) {
  t.Add("KlikNaLampu", &SpavacaSobaTut::KlikNaLampu);
  t.Add("ProbudiAvataraKadaSeNaspava", &SpavacaSobaTut::ProbudiAvataraKadaSeNaspava);
  t.Add("KlikNa2DObjekat", &SpavacaSobaTut::KlikNa2DObjekat);
  t.Add("KlikNa3DObjekat", &SpavacaSobaTut::KlikNa3DObjekat);
}

}  // namespace bamboo
