#pragma once
// The house scene of a fresh launch, with recorders in place of the controllers that other parts
// of the game provide (the pet's animation controller, the bridge and the model poser): each
// records the calls it receives by name. The sound table is the scene's own; what it played is read
// from its log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/CoreTest.h"
#include "core/state/Konstante.h"
#include "core/flow/KontrolaDijaloga.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/MedjuScenaLoader.h"
#include "economy/WatchVideoAwesome.h"
#include "engine/kernel/Component.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "pet/pose/PodesavanjeModela.h"
#include "platform/FileResources.h"
#include "ui/dialogs/DijalogZaGameStone.h"

namespace bamboo::test {

class Snimac : public Component {
  BAMBOO_COMPONENT(Snimac)
 public:
  std::vector<std::string> pozivi;

  static void RegisterMethods(auto& t) {
    t.Add("PustiZvukInterface", &Snimac::PustiZvukInterface);
    t.Add("PustiZvuk", &Snimac::PustiZvuk);
    t.Add("ZaustaviSveZvuke", &Snimac::ZaustaviSveZvuke);
    t.Add("UgasiSlushanje", &Snimac::UgasiSlushanje);
    t.Add("ZaustaviCekanje", &Snimac::ZaustaviCekanje);
    t.Add("PustiIdle", &Snimac::PustiIdle);
    t.Add("UpaliBubble", &Snimac::UpaliBubble);
    t.Add("UpaliBubbleZaSpavacu", &Snimac::UpaliBubbleZaSpavacu);
    t.Add("UgasiSveBubbles", &Snimac::UgasiSveBubbles);
    t.Add("UgasiSveBubblesZaSpavacu", &Snimac::UgasiSveBubblesZaSpavacu);
    t.Add("PodesiModelZaLevelUp", &Snimac::PodesiModelZaLevelUp);
    t.Add("LogujFlurryDogadjaj", &Snimac::LogujFlurryDogadjaj);
    t.Add("PustiVideoReklame", &Snimac::PustiVideoReklame);
    t.Add("SkloniChartboost", &Snimac::SkloniChartboost);
    t.Add("PrikaziEkran", &Snimac::PrikaziEkran);
  }

  void PustiZvukInterface(int n) { Zapisi("PustiZvukInterface", std::to_string(n)); }
  void PustiZvuk(int n) { Zapisi("PustiZvuk", std::to_string(n)); }
  void ZaustaviSveZvuke() { Zapisi("ZaustaviSveZvuke"); }
  void UgasiSlushanje() { Zapisi("UgasiSlushanje"); }
  void ZaustaviCekanje(int n) { Zapisi("ZaustaviCekanje", std::to_string(n)); }
  void PustiIdle(std::string razlog) { Zapisi("PustiIdle", razlog); }
  void UpaliBubble(int n) { Zapisi("UpaliBubble", std::to_string(n)); }
  void UpaliBubbleZaSpavacu(int n) { Zapisi("UpaliBubbleZaSpavacu", std::to_string(n)); }
  void UgasiSveBubbles() { Zapisi("UgasiSveBubbles"); }
  void UgasiSveBubblesZaSpavacu() { Zapisi("UgasiSveBubblesZaSpavacu"); }
  void PodesiModelZaLevelUp() { Zapisi("PodesiModelZaLevelUp"); }
  void LogujFlurryDogadjaj(std::string e) { Zapisi("LogujFlurryDogadjaj", e); }
  void PustiVideoReklame(std::string p) { Zapisi("PustiVideoReklame", p); }
  void SkloniChartboost() { Zapisi("SkloniChartboost"); }
  void PrikaziEkran() { Zapisi("PrikaziEkran"); }

  int Broj(const std::string& poziv) const {
    int n = 0;
    for (const auto& p : pozivi) n += p == poziv;
    return n;
  }

 private:
  void Zapisi(const std::string& ime, const std::string& arg = "") {
    pozivi.push_back(arg.empty() ? ime : ime + "(" + arg + ")");
  }
};

// What the sound table was asked to do, read from its log lines: "PustiZvukInterface(20)",
// "PustiZvuk(24)", "ZaustaviSveZvuke".
struct ZvukIzLoga {
  const LogCapture& log;
  std::vector<std::string> pozivi() const {
    std::vector<std::string> out;
    for (const std::string& l : log.Lines()) {
      if (l.find("Zaustavljam ZVUKE") != std::string::npos) out.push_back("ZaustaviSveZvuke");
      for (const char* op : {"PustiZvukInterface", "PustiZvuk"}) {
        std::string znak = std::string("--") + op + "------------------------ ";
        if (auto p = l.find(znak); p != std::string::npos) {
          out.push_back(std::string(op) + "(" + l.substr(p + znak.size()) + ")");
          break;
        }
      }
    }
    return out;
  }
  int Broj(const std::string& poziv) const {
    int n = 0;
    for (const auto& p : pozivi()) n += p == poziv;
    return n;
  }
};

// Scene 2 (or another house scene) loaded in a fresh launch.
class KucaTest : public CoreTest {
 protected:
  explicit KucaTest(int scena = 2) {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    MedjuScenaLoader::ResetLaunchState();
    WatchVideoAwesome::lokacijaVideo.clear();
    WatchVideoAwesome::prikazanVideoAwesome = false;
    DijalogZaGameStone::pageNum = 0;
    EXPECT_TRUE(engine.scenes().LoadBuildTable());
    EXPECT_TRUE(engine.scenes().LoadSceneNow(scena)) << engine.scenes().lastError();
    ljubimac = Dodaj("AnimationKontroler");
    most = engine.CreateObject("Komunikacija")->AddComponent<Snimac>();
    hub = engine.Find(KontrolaProtokaKrozEkrane::kObjectName)->GetComponent<KontrolaProtokaKrozEkrane>();
    dijalozi = engine.Find("KontrolaDijaloga")->GetComponent<KontrolaDijaloga>();
    engine.Step(1.0 / 60);
  }

  // A finger put down, moved or lifted at a screen point, each followed by one frame.
  void Pritisni(Vec2 p) {
    Input::Of(engine).QueuePointerDown(p);
    engine.Step(1.0 / 60);
  }
  void Pomeri(Vec2 p) {
    Input::Of(engine).QueuePointerMove(p);
    engine.Step(1.0 / 60);
  }
  void Pusti(Vec2 p) {
    Input::Of(engine).QueuePointerUp(p);
    engine.Step(1.0 / 60);
  }

  Snimac* Dodaj(const char* ime) {
    for (GameObject* o : engine.FindAllNamed(ime)) return o->AddComponent<Snimac>();
    ADD_FAILURE() << "no object " << ime;
    return nullptr;
  }
  // Clears what was recorded and shows a room bubble, so that hiding it can be seen.
  void Obrisi() {
    for (Snimac* s : {ljubimac, most})
      if (s) s->pozivi.clear();
    log.Clear();
    Objekat("DnevnaBubble")->SetActive(true);
    Objekat("SlushanjeObjekat")->SetActive(true);
    if (auto* poser = Objekat("Ljubimac")->GetComponent<PodesavanjeModela>()) poser->kojaSoba = 0;
  }
  // 1 when the pet's listening was switched off since Obrisi, else 0.
  int SlusanjeUgaseno() const { return Objekat("SlushanjeObjekat")->activeSelf() ? 0 : 1; }
  // How often the pet's pending return to idle was stopped (with the second cancel) since Obrisi.
  int CekanjeZaustavljeno() const {
    int n = 0;
    for (const std::string& l : log.Lines()) n += l.find("Zaustavi Cekanje 1") != std::string::npos;
    return n;
  }
  // 1 when the room bubbles were hidden since Obrisi, else 0.
  int BubbleSkrivene() const { return Objekat("DnevnaBubble")->activeSelf() ? 0 : 1; }
  // The object is shown (active in the scene).
  bool Vidi(const std::string& ime) const {
    for (GameObject* o : engine.FindAllNamed(ime))
      if (o->activeInHierarchy()) return true;
    return false;
  }
  // The shown object of that name, else the first (some names, such as the pet's colliders, are
  // shared by rooms that are never shown together).
  GameObject* Objekat(const std::string& ime) const {
    const auto& all = engine.FindAllNamed(ime);
    for (GameObject* o : all)
      if (o->activeInHierarchy()) return o;
    return all.empty() ? nullptr : all.front();
  }
  // Calls a hub operation by name, as other parts of the game do.
  void Pozovi(const std::string& operacija, MessageArg arg = {}) {
    engine.Find(KontrolaProtokaKrozEkrane::kObjectName)->SendMessage(operacija, std::move(arg));
  }

  LogCapture log;
  ZvukIzLoga zvuk{log};
  KontrolaProtokaKrozEkrane* hub = nullptr;
  KontrolaDijaloga* dijalozi = nullptr;
  Snimac *ljubimac = nullptr, *most = nullptr;
};

}  // namespace bamboo::test
