#pragma once
// The real house with a finger: taps on objects by name through the interface camera, the Back
// key, and a few frames at a time.
#include <string>

#include "core/KucaTest.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace bamboo::test {

// Records, beside the house's recorders, the bridge's generic commands and notification cancels,
// and what the game-services object "GooglePlay" is told.
class SnimacKomandi : public Component {
  BAMBOO_COMPONENT(SnimacKomandi)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("RazneFunkcije", &SnimacKomandi::RazneFunkcije);
    t.Add("OtkaziNotifikacije", &SnimacKomandi::OtkaziNotifikacije);
    t.Add("LogujSe", &SnimacKomandi::LogujSe);
    t.Add("_SaveToCloud", &SnimacKomandi::SaveToCloud);
    t.Add("_LoadFromCloud", &SnimacKomandi::LoadFromCloud);
  }
  void RazneFunkcije(std::string k) { pozivi.push_back("RazneFunkcije(" + k + ")"); }
  void OtkaziNotifikacije() { pozivi.push_back("OtkaziNotifikacije"); }
  void LogujSe(bool s) { pozivi.push_back(std::string("LogujSe(") + (s ? "true" : "false") + ")"); }
  void SaveToCloud() { pozivi.push_back("_SaveToCloud"); }
  void LoadFromCloud() { pozivi.push_back("_LoadFromCloud"); }
  int Broj(const std::string& p) const {
    int n = 0;
    for (const auto& x : pozivi) n += x == p;
    return n;
  }
};

class UiTest : public KucaTest {
 protected:
  explicit UiTest(int scena = 2) : KucaTest(scena) {
    komande = most->gameObject()->AddComponent<SnimacKomandi>();
  }
  SnimacKomandi* komande = nullptr;
  Camera& kamera() const { return *Objekat("InterfaceKamera")->GetComponent<Camera>(); }
  Vec2 Ekran(const std::string& ime) const {
    Vec3 p = kamera().WorldToScreenPoint(Objekat(ime)->transform().position());
    return {p.x, p.y};
  }
  void Tapni(Vec2 p) {
    Pritisni(p);
    Pusti(p);
  }
  void Tapni(const std::string& ime) { Tapni(Ekran(ime)); }
  void Nazad() {
    Input::Of(engine).QueueKeyDown("escape");
    engine.Step(1.0 / 60);
    Input::Of(engine).QueueKeyUp("escape");
    engine.Step(1.0 / 60);
  }
  void Sekunde(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.Step(1.0 / 60);
  }
  // Everything the bridge was told, events and commands, in order of kind.
  std::vector<std::string> MostSve() const {
    std::vector<std::string> out = most->pozivi;
    out.insert(out.end(), komande->pozivi.begin(), komande->pozivi.end());
    return out;
  }
  void Zaboravi() {
    most->pozivi.clear();
    komande->pozivi.clear();
  }
  // Analytics events the bridge was given, in order (but the missions' own).
  std::vector<std::string> Dogadjaji() const {
    std::vector<std::string> out;
    for (const std::string& p : most->pozivi)
      if (p.starts_with("LogujFlurryDogadjaj(") && !p.starts_with("LogujFlurryDogadjaj(IspunioMisiju"))
        out.push_back(p.substr(20, p.size() - 21));
    return out;
  }
};

}  // namespace bamboo::test
