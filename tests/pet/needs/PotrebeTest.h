#pragma once
// A fresh launch with the need meters built the way a house scene holds them: the meters on
// "KontrolaEnergija", recorders in place of the level system, the room buttons and the bedroom (each
// records the calls it receives by name), and the device clock at a chosen moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "core/state/Konstante.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/DateTime.h"
#include "engine/kernel/Engine.h"
#include "pet/needs/KontrolaEnergija.h"

namespace bamboo::test {

class Zapisnik : public Component {
  BAMBOO_COMPONENT(Zapisnik)
 public:
  std::vector<std::string> pozivi;
  int poeni = 0;
  float progres = -1;

  static void RegisterMethods(auto& t) {
    t.Add("PovecajPoene", &Zapisnik::PovecajPoene);
    t.Add("UcitajNaAwakeIzEnergijaKontrolera", &Zapisnik::UcitajNaAwakeIzEnergijaKontrolera);
    t.Add("PodesiProgress", &Zapisnik::PodesiProgress);
    t.Add("ProbudiAvataraKadJeEnergijaPuna", &Zapisnik::ProbudiAvataraKadJeEnergijaPuna);
    t.Add("OtkaziNotifikacije", &Zapisnik::OtkaziNotifikacije);
  }
  void PovecajPoene(int n) {
    poeni += n;
    pozivi.push_back("PovecajPoene(" + std::to_string(n) + ")");
  }
  void UcitajNaAwakeIzEnergijaKontrolera() { pozivi.push_back("UcitajNaAwakeIzEnergijaKontrolera"); }
  void PodesiProgress(float p) { progres = p; }
  // As the bedroom does, the wake-up ends the sleep.
  void ProbudiAvataraKadJeEnergijaPuna() {
    Konstante::spavaAvatar = false;
    pozivi.push_back("ProbudiAvataraKadJeEnergijaPuna");
  }
  void OtkaziNotifikacije() { pozivi.push_back("OtkaziNotifikacije"); }
  int Broj(const std::string& poziv) const {
    int n = 0;
    for (const auto& p : pozivi) n += p == poziv;
    return n;
  }
};

class PotrebeTest : public CoreTest {
 protected:
  PotrebeTest() {
    KontrolaEnergija::ubioIgru = false;
    SetNow("2024-03-04T14:00:00");
  }

  void SetNow(const char* iso) { engine.time().SetNow(*DateTime::ParseIso(iso)); }
  DateTime Now() { return engine.time().Now(); }
  // The exit time `seconds` before now, as the meters stored it when the player left.
  void IzasaoPre(double seconds) {
    KeyStore::SetString("StaroVremeIzlaz", Now().AddSeconds(-seconds).ToBinaryString());
  }

  Zapisnik* Snimac(const char* ime, bool aktivan = true) {
    GameObject* o = engine.CreateObject(ime);
    o->SetActive(aktivan);
    return o->AddComponent<Zapisnik>();
  }

  // The meters wake (and apply the time away) when their object is switched on.
  KontrolaEnergija* Napravi() {
    GameObject* o = engine.CreateObject(KontrolaEnergija::kObjectName);
    o->SetActive(false);
    auto* k = o->AddComponent<KontrolaEnergija>();
    k->levelKontroler = nivo->gameObject();
    k->spavacaSoba = spavaca->gameObject();
    for (GameObject** d : {&k->dnevnaDugme, &k->kuhinjaDugme, &k->kupatiloDugme, &k->spavacaDugme})
      *d = dugmici.emplace_back(Snimac("Dugme"))->gameObject();
    o->SetActive(true);
    return k;
  }

  Zapisnik* nivo = Snimac("LevelKontroler");
  Zapisnik* spavaca = Snimac("SpavacaSoba", false);
  std::vector<Zapisnik*> dugmici;
};

}  // namespace bamboo::test
