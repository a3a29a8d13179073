#pragma once
// The pet's animation controller on a small fixture scene, for the tests of its playback, idle
// machine, touch and care reactions.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/services/RecordingHost.h"
#include "pet/potions/PotionsDijalog.h"
#include "pet/anim/KontrolaAnimacija.h"
#include "BambooPaths.h"

namespace bamboo {

// Stands in for the screen-flow hub: records the bubbles the idle machine asks for.
class SnimacBubblea : public Component {
  BAMBOO_COMPONENT(SnimacBubblea)
 public:
  static void RegisterMethods(auto& t) {
    t.Add("UpaliBubble", &SnimacBubblea::UpaliBubble);
    t.Add("UpaliShareSlikeDovovadAzared", &SnimacBubblea::UpaliShareSlikeDovovadAzared);
  }
  void UpaliBubble(int n) { bubbles.push_back(n); }
  void UpaliShareSlikeDovovadAzared() { ++shareKolacica; }
  std::vector<int> bubbles;
  int shareKolacica = 0;
};

inline const std::filesystem::path kLjubimacFixture = std::filesystem::path(BAMBOO_TEST_DIR) / "pet" / "fixtures" / "ljubimac.json";
inline constexpr double kFrame = 1.0 / 60;

namespace test {

class KontrolaAnimacijaTest : public test::CoreTest {
 protected:
  void SetUp() override { Ucitaj(2); }
  void TearDown() override {
    PotionsDijalog::prikazanEkran = false;
    MisijeGlavnaKontrola::kontrolaMisija = nullptr;
  }

  // The fixture as the house of build index `scena`, with a table of 78 records that block no
  // taps; record 18 and 58 show "Novine" and "Srca", record 31 "Zvezdice" (0.5 s later).
  void Ucitaj(int scena) {
    auto host = std::make_unique<RecordingHost>();
    host->boolAnswers["CheckMicPermision"] = true;
    engine.SetService<Host>(std::move(host));
    ASSERT_TRUE(engine.scenes().LoadSceneFile(kLjubimacFixture.string(), scena)) << engine.scenes().lastError();
    hub = engine.CreateObject("KontrolaProtokaKrozEkrane")->AddComponent<SnimacBubblea>();
    k = engine.Find("AnimationKontroler")->GetComponent<KontrolaAnimacija>();
    ljubimac = engine.Find("Sve3D/Ljubimac")->GetComponent<Animator>();
    k->niz_animacija.resize(78);
    for (int n = 0; n < 78; ++n) {
      auto& r = k->niz_animacija[size_t(n)];
      r.ime_animacije = "zapis " + std::to_string(n);
      r.brojka_animacije = n;
      r.blokirajKlik = false;
    }
    Efekat(18, "Novine", 0);
    Efekat(58, "Srca", 0);
    Efekat(31, "Zvezdice", 0.5f);
    Koraci(1);
    log.Clear();
  }
  void Efekat(int n, const char* ime, float kasnjenje) {
    k->niz_animacija[size_t(n)].specEfekti = {nullptr, nullptr};
    k->niz_animacija[size_t(n)].specEfekti[0] = Objekat(ime);
    k->niz_animacija[size_t(n)].vremeKasnjenjaEfekta = kasnjenje;
  }
  GameObject* Objekat(const std::string& ime) const { return engine.FindAllNamed(ime).front(); }
  void Koraci(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  void Sekunde(double s) { Koraci(int(s * 60 + 0.5)); }
  int Parametar() const { return ljubimac->GetInteger("BrojAnimacije"); }
  bool Slusa() const { return Objekat("Slushanje")->activeSelf(); }
  // The table sounds played since the last call, from the sound table's log lines.
  std::vector<int> Zvuci() {
    std::vector<int> out;
    const std::string znak = "PustiZvuk------------------------ ";
    for (const auto& l : log.Lines())
      if (auto p = l.find(znak); p != std::string::npos) out.push_back(std::stoi(l.substr(p + znak.size())));
    log.Clear();
    return out;
  }
  int Broj(const std::string& tekst) const {
    int n = 0;
    for (const auto& l : log.Lines()) n += l.find(tekst) != std::string::npos;
    return n;
  }
  // One idle decision, then the record it played.
  int Odluka(const std::string& tag = "cekaj") {
    k->PustiIdle(tag);
    Koraci(1);
    return k->zadnjaPustenaAnim;
  }

  LogCapture log;
  KontrolaAnimacija* k = nullptr;
  Animator* ljubimac = nullptr;
  SnimacBubblea* hub = nullptr;
};

}  // namespace test
}  // namespace bamboo
