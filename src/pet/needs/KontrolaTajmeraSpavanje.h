#pragma once
// The countdown until the sleeping pet is fully rested, and the price in diamonds of waking it
// early. The bedroom switches it on when the pet falls asleep or is found asleep; switching it on
// opens the sleep dialog for a player with enough diamonds (5) or the one for too few (6).
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
class TextMesh;

class KontrolaTajmeraSpavanje : public Component {
  BAMBOO_COMPONENT(KontrolaTajmeraSpavanje)
 public:
  KontrolaEnergija* energije = nullptr;
  KontrolaProtokaKrozEkrane* kontrolProtoka = nullptr;
  TextMesh* tajmer = nullptr;
  TextMesh* tajmer2 = nullptr;
  TextMesh* brojDijamanataTextUI = nullptr;
  TextMesh* brojDijamanataText2UI = nullptr;
  GameObject* sleepDijalogImasDijamante = nullptr;

  float vremePunjenjaSec = 0;
  float hour = 0, min = 0, sec = 0;
  bool ukljuciTajmer = false;
  bool pauza = false;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);

  void Start() override { pauza = true; }
  void Update() override;

  void UkljuciTajmer(bool ukljuci);
  void PodesiTajmerZaSpavacu();
  void PodesavajBrojDijamanta();
  void PodesiBrojDijamanataUI();
  void TajmerSpavacaSoba();
  float VratiVremeSpavanje() const { return vremePunjenjaSec; }

  // "mm:ss" below an hour, "hh:mm:ss" from an hour on, of the remaining seconds rounded up.
  static std::string Prikaz(float sekunde);

 private:
  void PrikaziVreme();
  void UpisiCenu(int cena);
};

void KontrolaTajmeraSpavanje::RegisterMethods(auto& t) {
  using K = KontrolaTajmeraSpavanje;
  t.Add("UkljuciTajmer", &K::UkljuciTajmer);
  t.Add("PodesiTajmerZaSpavacu", &K::PodesiTajmerZaSpavacu);
  t.Add("PodesavajBrojDijamanta", &K::PodesavajBrojDijamanta);
  t.Add("PodesiBrojDijamanataUI", &K::PodesiBrojDijamanataUI);
}

}  // namespace bamboo
