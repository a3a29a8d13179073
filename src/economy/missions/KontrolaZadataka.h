#pragma once
// The missions controller of a house scene, on the object "KontrolaZadatakaMisija": it marks the
// three active missions (the first ones whose reward is not collected), switches the rooms' badge
// while a completed mission waits for collection, and builds, lays out and collects the rows of the
// missions screen. Collect pays only a mission that is complete; a sticker-bag reward adds its
// bags, and coins and diamonds show the reward notice with their icon.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class CoinsKontroler;
class KontrolaProtokaKrozEkrane;
class xmlParserKojiVracaTekst;

class KontrolaZadataka : public Component {
  BAMBOO_COMPONENT(KontrolaZadataka)
 public:
  static constexpr const char* kObjectName = "KontrolaZadatakaMisija";
  static constexpr const char* kRedPrefab = "Misije/DugmeMisije";
  static constexpr const char* kRedPrefiks = "MisijaDugme";
  static constexpr const char* kCollectPrefiks = "CollectDugme";
  static constexpr int kBrojRedova = 3;
  static constexpr float kXReda = -178;
  static constexpr float kRazmakRedova = 71;
  static constexpr int kTekstNagrada = 204;
  static constexpr int kTekstCollect = 196;

  static inline KontrolaZadataka* kontrolaMisija = nullptr;

  CoinsKontroler* kontrolaNovcica = nullptr;
  xmlParserKojiVracaTekst* xmlParser = nullptr;
  GameObject* sliderHolder = nullptr;
  std::vector<GameObject*> brojNeSakupljenihMisija;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  int NovibrojMisije = 0;
  float YPoz = -20;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& entry) const override;

  ~KontrolaZadataka() override;
  void Awake() override;

  void PodesiAktivneMisije();
  void ProveriZavrseneMisije();
  void PodesiMisije();
  void PodesiSveMisije();
  void DodajJednoDugme();
  void DodajDugme(int index);
  void SortirajMisije();
  void PokupiNagraduZaMisiju(int index);
  void UnistiSveElemente();
  static bool DaLiJePokupioNagradu(int index);
  static bool DaLiJeIspunjenaMisija(int index);
  // Completed, not collected, and its progress at its target: the row's ready look.
  static bool SpremnaZaNagradu(int index);

 private:
  Routine Uklanjanje(GameObject* red);
  GameObject* Red(int index) const;
};

void KontrolaZadataka::RegisterMethods(auto& t) {
  using K = KontrolaZadataka;
  t.Add("PodesiAktivneMisije", &K::PodesiAktivneMisije);
  t.Add("ProveriZavrseneMisije", &K::ProveriZavrseneMisije);
  t.Add("PodesiMisije", &K::PodesiMisije);
  t.Add("PodesiSveMisije", &K::PodesiSveMisije);
  t.Add("PokupiNagraduZaMisiju", &K::PokupiNagraduZaMisiju);
  t.Add("UnistiSveElemente", &K::UnistiSveElemente);
}

}  // namespace bamboo
