#pragma once
// The tutorial's need meters: four values 0 to 100 (fun, food, toilet, sleep) shown on the room
// buttons. They start at 10, never fall or rise by time and are never stored; only the scripted
// refills raise them when a step's action is done:
//
//   petting  the gap to 100 in quarters at 0, 0.5, 1 and 1.5 s, 100 at 2 s; 1 s later step 2
//   food     100 1.5 s after each eaten item; 1 s later step 4
//   toilet   the gap to 100 in fifths at 0, 1, 2 and 3 s, 100 at 4 s
//   sleep    100 at once (the sleep dialog's skip), which wakes the pet
//
// The buttons ease towards their meters, each frame closing brzinaLerpa of the gap. With the
// developer keys on, A and S add 5 to fun and food and F 5 to sleep.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class DugmeSoba;
class KontrolaProtokaKrozEkraneTut;

class KontrolaEnergijaTut : public Component {
  BAMBOO_COMPONENT(KontrolaEnergijaTut)
 public:
  static constexpr int kPocetak = 10;
  static constexpr const char* kSpavacaSoba = "3SobaSpavaca2d";

  KontrolaProtokaKrozEkraneTut* otvoriSobu = nullptr;
  float brzinaLerpa = 0.1f;
  float trenutnaVrednostDnevna = -1, trenutnaVrednostKuhinja = -1, trenutnaVrednostKupatilo = -1,
        trenutnaVrednostSpavaca = -1;
  int trenutnaVrednostCistoceZuba = 25;
  bool palimIgru = true;
  int energijaDnevnaSoba = 100, energijaKuhinjaSoba = 100, energijaKupatiloSoba = 20, energijaSpavacaSoba = 100;
  DugmeSoba* dnevnaDugme = nullptr;
  DugmeSoba* kuhinjaDugme = nullptr;
  DugmeSoba* kupatiloDugme = nullptr;
  DugmeSoba* spavacaDugme = nullptr;
  bool poceoMazenje = false;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void Mazenje();
  float VratiEnergijuDnevna() const { return static_cast<float>(energijaDnevnaSoba); }
  void PojeoHranuTut();
  void Pishkio();
  void SpavaTut();
  void PopioPotionEnergijaSpavanje() { SpavaTut(); }
  void ProveriEnergijuSpavanje();
  void DodajEnergijuSpavanje(int en);
  void SmanjiEnergijuSpavanje(int en);
  void DodajEnergijuDnevna(int en);
  void DodajEnergijuKuhinja(int en);
  void PovecajDnevnuZa1();
  void SmanjiDnevnuZa1();
  void SmanjiKuhinjuZa1();
  void SmanjiSpavacuZa1();
  void PovecajSpavacuZa1();
  void OpraniZubi() { trenutnaVrednostCistoceZuba = 25; }
  void PopioPotionHungry() { energijaKuhinjaSoba = 100; }
  void ProveriEnergijuCistoceZuba();
  void PovecavajPostpeneoSpavanjeTUT();
  void NistaNeRadi() {}

 private:
  Routine PunjenjeMazenje();
  Routine PunjenjeHrana();
  Routine PunjenjeWC();
  Routine PunjenjeSpavanje();
  void Pokazi(DugmeSoba* dugme, float& prikazano, float cilj);
  int hranaBroj_ = 0;
};

void KontrolaEnergijaTut::RegisterMethods(auto& t) {
  using K = KontrolaEnergijaTut;
  t.Add("Mazenje", &K::Mazenje);
  t.Add("PojeoHranuTut", &K::PojeoHranuTut);
  t.Add("Pishkio", &K::Pishkio);
  t.Add("SpavaTut", &K::SpavaTut);
  t.Add("PopioPotionEnergijaSpavanje", &K::PopioPotionEnergijaSpavanje);
  t.Add("ProveriEnergijuSpavanje", &K::ProveriEnergijuSpavanje);
  t.Add("DodajEnergijuSpavanje", &K::DodajEnergijuSpavanje);
  t.Add("SmanjiEnergijuSpavanje", &K::SmanjiEnergijuSpavanje);
  t.Add("DodajEnergijuDnevna", &K::DodajEnergijuDnevna);
  t.Add("DodajEnergijuKuhinja", &K::DodajEnergijuKuhinja);
  t.Add("PovecajDnevnuZa1", &K::PovecajDnevnuZa1);
  t.Add("SmanjiDnevnuZa1", &K::SmanjiDnevnuZa1);
  t.Add("SmanjiKuhinjuZa1", &K::SmanjiKuhinjuZa1);
  t.Add("SmanjiSpavacuZa1", &K::SmanjiSpavacuZa1);
  t.Add("PovecajSpavacuZa1", &K::PovecajSpavacuZa1);
  t.Add("OpraniZubi", &K::OpraniZubi);
  t.Add("PopioPotionHungry", &K::PopioPotionHungry);
  t.Add("ProveriEnergijuCistoceZuba", &K::ProveriEnergijuCistoceZuba);
  t.Add("PovecavajPostpeneoSpavanjeTUT", &K::PovecavajPostpeneoSpavanjeTUT);
  // The house's checks, which nothing in the tutorial needs.
  for (const char* ime :
       {"ProveriEnergijuKupatilo", "ProveriEnergijuDnevna", "ProveriEnergijuKuhinja", "ProveriDnevnuSobu",
        "ProveriKuhinju", "ProveriKupatilo", "ProveriSpavacu", "ProveriCistocu", "ProveriCistocuZuba", "Tajmer"})
    t.Add(ime, &K::NistaNeRadi);
}

}  // namespace bamboo
