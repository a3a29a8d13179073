#pragma once
// The pet's six need meters in a house scene: fun, food, toilet, sleep, cleanliness and teeth. They
// fall once a second while the game runs and by the time that passed while it was closed, publish
// the need flags into Konstante, drive the room buttons' need bars, tint the pet's fur and teeth
// with dirt, show the flies on a dirty pet and hand points to the level system whenever a need is
// met. The care rooms change the meters only through the operations here.
//
// One instance per house scene, on the object "KontrolaEnergija". Points go by name to the level
// system's object ("PovecajPoene"), as do the room bars ("PodesiProgress") and the bedroom's
// wake-up ("ProbudiAvataraKadJeEnergijaPuna"); none of them is required to be there.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class KontrolaNotifikacija;
class KontrolaTajmeraSpavanje;
class KontrolaZvuka;

class KontrolaEnergija : public Component {
  BAMBOO_COMPONENT(KontrolaEnergija)
 public:
  static constexpr const char* kObjectName = "KontrolaEnergija";
  // Below this a meter raises its need flag.
  static constexpr int kPragPotrebe = 10;

  // --- the meters ---
  int energijaDnevnaSoba = 50;            // fun
  int energijaKuhinjaSoba = 85;           // food
  int energijaKupatiloSoba = 30;          // toilet
  float energijaSpavacaSoba = 50;         // sleep
  int trenutnaVrednostCistoce = 35;       // cleanliness
  int trenutnaVrednostCistoceZuba = 35;   // teeth

  // --- rates, seconds per point ---
  int sekundeZaSmanjenjeDnevna = 20;
  int sekundeZaPovecanjeDnevna = 20;
  int sekundeZaSmanjenjeKuhinja = 20;
  int sekundeZaSmanjenjeKupatilo = 20;
  int sekundeZaSmanjenjeSpavaca = 20;
  int sekundeZaPovecanjeSpavaca = 9;

  // --- state ---
  int brojacSekundiDnevna = 0, brojacSekundiKuhinja = 0, brojacSekundiKupatilo = 0, brojacSekundiSpavaca = 0;
  bool pauza = false;          // pause handling armed once the tick runs
  bool pranjeAktivno = false;  // a shower is running
  // The values the four bars show, eased towards the meters (fun; food; toilet + cleanliness +
  // teeth; sleep).
  float trenutnaVrednostDnevna = -1, trenutnaVrednostKuhinja = -1, trenutnaVrednostKupatilo = -1,
        trenutnaVrednostSpavaca = -1;
  float brzinaLerpa = 0.1f;
  // The game is being closed (the quit path sets it; the rooms read it when they are switched off).
  static bool ubioIgru;

  // --- scene references (all optional) ---
  GameObject* strokaMat = nullptr;   // the fur dirt: every shape under it takes the dirt alpha
  GameObject* strokaZubi = nullptr;  // the plaque on the teeth
  Color pomocnaBoja{0.78f, 0.72f, 0.35f, 1};
  GameObject* muve = nullptr;
  GameObject* sizeEfekat = nullptr;
  GameObject* sleepEfekat = nullptr;
  GameObject* hungryEfekat = nullptr;
  GameObject* adultEfekat = nullptr;
  GameObject* dnevnaDugme = nullptr;
  GameObject* kuhinjaDugme = nullptr;
  GameObject* kupatiloDugme = nullptr;
  GameObject* spavacaDugme = nullptr;
  GameObject* levelKontroler = nullptr;
  GameObject* spavacaSoba = nullptr;
  KontrolaNotifikacija* kontrolaNotif = nullptr;
  KontrolaTajmeraSpavanje* kontrolaTajmer = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  // The six meters and their need flags, for the runner's inspect.
  void InspectExtra(nlohmann::json& out) const override;

  // --- checks: each recomputes its flag and picture ---
  void ProveriEnergijuDnevna();
  void ProveriEnergijuKuhinja();
  void ProveriEnergijuKupatilo();
  void ProveriEnergijuSpavanje();
  void ProveriEnergijuCistoce();
  void ProveriEnergijuCistoceZuba();

  // --- changes ---
  void DodajEnergijuDnevna(int n);
  void DodajEnergijuKuhinja(int n);
  void DodajEnergijuSpavanje(float n);
  void SmanjiEnergijuDnevna(int n);
  void SmanjiEnergijuKuhinja(int n);
  void SmanjiEnergijuSpavanje(int n);
  void SmanjiEnergijuKupatilo(int n);
  void SmanjiEnergijuCistoce(int n);
  void SmanjiEnergijuCistoceZuba(int n);
  void SmanjiDnevnuZa1();
  void SmanjiKuhinjuZa1();
  void SmanjiSpavacuZa1();
  void PovecajSpavacuZa1();
  void PovecajDnevnuZa1();
  void SmanjiKupatiloZa1();
  void PodesiVrednostCistoceZuba(int v);
  void Opran();
  void OpraniZubi();
  void KrecePranje() { pranjeAktivno = true; }
  void StaoPranje() { pranjeAktivno = false; }
  void Pishkio(bool malaNuzda);
  void PopioPotionEnergijaSpavanje();
  void PopioPotionHungry();
  void PopioPotionBaby() { Pokazi(sizeEfekat); }
  void PopioPotionSize() { Pokazi(sizeEfekat); }
  void PopioPotionAdult() { Pokazi(adultEfekat); }
  void PopioFunnyPotion() {}
  void UgasiSveEfekteKadIzadjeIzKuhinje();
  void TajmerJeNegativan();

  // --- the sleep timer's second counter ---
  int VratiVrednostBrojacaDokSpava() const { return brojacSekundiSpavaca; }
  void PodesiBrojacSpavaca();
  void ResetujBrojacZaSpavanje() { brojacSekundiSpavaca = 0; }

  // --- reads ---
  int VratiEnergijuDnevna() const { return energijaDnevnaSoba; }
  int VratiEnergijuKuhinja() const { return energijaKuhinjaSoba; }
  int VratiEnergijuKupatilo() const { return energijaKupatiloSoba; }
  int VratiEnergijuCistoce() const { return trenutnaVrednostCistoce; }
  int VratiEnergijuCistoceZuba() const { return trenutnaVrednostCistoceZuba; }
  float VratiEnergijuSpavaca() const { return energijaSpavacaSoba; }
  int VratiSekundeSmanjenjeDnevna() const { return sekundeZaSmanjenjeDnevna; }
  int VratiSekundeSmanjenjeKuhinja() const { return sekundeZaSmanjenjeKuhinja; }
  int VratiSekundeSmanjenjeKupatilo() const { return sekundeZaSmanjenjeKupatilo; }
  int VratiSekundeSmanjenjeSpavaca() const { return sekundeZaSmanjenjeSpavaca; }
  int VratiSekundePovecanjeSpavaca() const { return sekundeZaPovecanjeSpavaca; }

  // --- storage and exit ---
  void SacuvajEnergijeIvremeIzlaz();
  // The safe exit (the quit dialog, Back in the sleep dialogs): stores the meters and the sleep,
  // then quits through the engine.
  void IzlaziIzIgreSigurno();
  void ProveriPosleVremenskePauze();

  // One second of the running game (the repeating timer calls it).
  void Otkucaj();
  // The alpha the fur dirt shows now.
  float AlfaPrljavstine() const { return alfaPrljavstine_; }
  // The value the need bar on this room button shows now, -1 for another object or before the
  // first one: a button shown again reads it, as a hidden one never gets the bar's messages.
  float PrikazanoZa(const GameObject* dugme) const;

 private:
  void DodajPoene(int n);
  void Pokazi(GameObject* o);
  void PodesiAlfuPrljavstine(float a);
  void PodesiBarove(bool odmah);
  void PrijaviBar(GameObject* dugme, float vrednost);
  void SveProvere();
  void ObradiTasterZaRazvoj();

  float alfaPrljavstine_ = 0;
};

void KontrolaEnergija::RegisterMethods(auto& t) {
  using K = KontrolaEnergija;
  t.Add("ProveriEnergijuDnevna", &K::ProveriEnergijuDnevna);
  t.Add("ProveriEnergijuKuhinja", &K::ProveriEnergijuKuhinja);
  t.Add("ProveriEnergijuKupatilo", &K::ProveriEnergijuKupatilo);
  t.Add("ProveriEnergijuSpavanje", &K::ProveriEnergijuSpavanje);
  t.Add("ProveriEnergijuCistoce", &K::ProveriEnergijuCistoce);
  t.Add("ProveriEnergijuCistoceZuba", &K::ProveriEnergijuCistoceZuba);
  t.Add("DodajEnergijuDnevna", &K::DodajEnergijuDnevna);
  t.Add("DodajEnergijuKuhinja", &K::DodajEnergijuKuhinja);
  t.Add("DodajEnergijuSpavanje", &K::DodajEnergijuSpavanje);
  t.Add("SmanjiEnergijuDnevna", &K::SmanjiEnergijuDnevna);
  t.Add("SmanjiEnergijuKuhinja", &K::SmanjiEnergijuKuhinja);
  t.Add("SmanjiEnergijuSpavanje", &K::SmanjiEnergijuSpavanje);
  t.Add("SmanjiEnergijuKupatilo", &K::SmanjiEnergijuKupatilo);
  t.Add("SmanjiEnergijuCistoce", &K::SmanjiEnergijuCistoce);
  t.Add("SmanjiEnergijuCistoceZuba", &K::SmanjiEnergijuCistoceZuba);
  t.Add("SmanjiDnevnuZa1", &K::SmanjiDnevnuZa1);
  t.Add("SmanjiKuhinjuZa1", &K::SmanjiKuhinjuZa1);
  t.Add("SmanjiSpavacuZa1", &K::SmanjiSpavacuZa1);
  t.Add("PovecajSpavacuZa1", &K::PovecajSpavacuZa1);
  t.Add("PovecajDnevnuZa1", &K::PovecajDnevnuZa1);
  t.Add("SmanjiKupatiloZa1", &K::SmanjiKupatiloZa1);
  t.Add("PodesiVrednostCistoceZuba", &K::PodesiVrednostCistoceZuba);
  t.Add("Opran", &K::Opran);
  t.Add("OpraniZubi", &K::OpraniZubi);
  t.Add("KrecePranje", &K::KrecePranje);
  t.Add("StaoPranje", &K::StaoPranje);
  t.Add("Pishkio", &K::Pishkio);
  t.Add("PopioPotionEnergijaSpavanje", &K::PopioPotionEnergijaSpavanje);
  t.Add("PopioPotionHungry", &K::PopioPotionHungry);
  t.Add("PopioPotionBaby", &K::PopioPotionBaby);
  t.Add("PopioPotionSize", &K::PopioPotionSize);
  t.Add("PopioPotionAdult", &K::PopioPotionAdult);
  t.Add("PopioFunnyPotion", &K::PopioFunnyPotion);
  t.Add("UgasiSveEfekteKadIzadjeIzKuhinje", &K::UgasiSveEfekteKadIzadjeIzKuhinje);
  t.Add("TajmerJeNegativan", &K::TajmerJeNegativan);
  t.Add("PodesiBrojacSpavaca", &K::PodesiBrojacSpavaca);
  t.Add("ResetujBrojacZaSpavanje", &K::ResetujBrojacZaSpavanje);
  t.Add("SacuvajEnergijeIvremeIzlaz", &K::SacuvajEnergijeIvremeIzlaz);
  t.Add("IzlaziIzIgreSigurno", &K::IzlaziIzIgreSigurno);
  t.Add("ProveriPosleVremenskePauze", &K::ProveriPosleVremenskePauze);
  t.Add("Otkucaj", &K::Otkucaj);
}

}  // namespace bamboo
