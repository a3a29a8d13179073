/*
 * Gives tests a loaded copy of the shell's scene, input by object name, and two recorders to check
 * what was called. Ucitaj has to run first: it registers the resources, loads the fixture, sets
 * both recorder pointers and steps one frame. The tap and back helpers queue input and then step
 * frames themselves, so a test can check the result as soon as they return.
 */
#pragma once
// A scene of the shell's screens (fixtures/ShellScena.json) under a chosen build index and name,
// with a recorder on the bridge object and on the tap-the-color controller, and taps by object name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../core/CoreTest.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/services/Resources.h"
#include "BambooPaths.h"
#include "platform/FileResources.h"

namespace bamboo::test {

// Writes down every call it takes: "Method" or "Method(arg)".
class MostShella : public Component {
  BAMBOO_COMPONENT(MostShella)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("LogujFlurryDogadjaj", &MostShella::S<0>);
    t.Add("Reklame", &MostShella::S<1>);
    t.Add("PustiVideoReklame", &MostShella::S<2>);
    t.Add("RazneFunkcije", &MostShella::S<3>);
    t.Add("ScoreZaDrawLines", &MostShella::I<0>);
    t.Add("SkloniChartboost", &MostShella::N<0>);
    t.Add("PoginuoSigurno", &MostShella::N<1>);
    t.Add("Odpauziraj", &MostShella::N<2>);
    t.Add("PrikazanNativeBubbleAd", &MostShella::N<3>);
  }
  // The number in S<K> and N<K> is an index into kS and kN, so the arrays and RegisterMethods must
  // change together. "RazneFunkcije" is bound to S<3> and logged as kS[3]; moving one entry would
  // log a call under another method's name.
  static constexpr const char* kS[] = {"LogujFlurryDogadjaj", "Reklame", "PustiVideoReklame", "RazneFunkcije"};
  static constexpr const char* kN[] = {"SkloniChartboost", "PoginuoSigurno", "Odpauziraj", "PrikazanNativeBubbleAd"};
  template <int K>
  void S(std::string a) { pozivi.push_back(std::string(kS[K]) + "(" + a + ")"); }
  template <int K>
  void I(int a) { pozivi.push_back("ScoreZaDrawLines(" + std::to_string(a) + ")"); }
  template <int K>
  void N() { pozivi.push_back(kN[K]); }
};

class ShellTest : public CoreTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  // A failed load ends only this helper, not the calling test, and leaves most and igra null.
  void Ucitaj(int index = 8, const std::string& ime = "8.TapTheColor") {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    ASSERT_TRUE(engine.scenes().LoadSceneFile(std::string(BAMBOO_TEST_DIR) + "/minigames/puzzle/shell/fixtures/ShellScena.json",
                                              index, ime))
        << engine.scenes().lastError();
    most = engine.CreateObject("Komunikacija")->AddComponent<MostShella>();
    igra = engine.Find("HolderTapTheColor")->AddComponent<MostShella>();
    engine.Step(kFrame);
  }
  GameObject* Objekat(const std::string& ime) const {
    // Looks past destroyed objects but not at the active flag, which lets Prikazi switch on an
    // object that is off.
    for (GameObject* o : engine.FindAllNamed(ime))
      if (!o->destroyed()) return o;
    return nullptr;
  }
  bool Vidi(const std::string& ime) const {
    GameObject* o = engine.Find(ime);
    return o && o->activeInHierarchy();
  }
  void Prikazi(const std::string& ime, bool on = true) {
    Objekat(ime)->SetActive(on);
    engine.Step(kFrame);
  }
  Vec2 Tacka(const std::string& ime) {
    Vec3 p = Camera::Main(engine)->WorldToScreenPoint(engine.Find(ime)->transform().position());
    return {p.x, p.y};
  }
  // Press on one object and release on another (the same by default), a frame apart.
  void Tapni(const std::string& ime, const std::string& otpusti = "") {
    Input& in = Input::Of(engine);
    Vec2 a = Tacka(ime);
    // Both points are worked out before the press, so an object that moves or hides when pressed
    // doesn't shift the release.
    Vec2 b = otpusti.empty() ? a : Tacka(otpusti);
    in.QueuePointerMove(a);
    in.QueuePointerDown(a);
    engine.Step(kFrame);
    in.QueuePointerMove(b);
    in.QueuePointerUp(b);
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  void Nazad() {
    Input& in = Input::Of(engine);
    in.QueueKeyDown(std::string(Input::kBackKey));
    in.QueueKeyUp(std::string(Input::kBackKey));
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  bool Pritisnuto(const std::string& ime) const {
    return Objekat(ime)->GetComponent<Animator>()->GetBool("dugmePritisnuto");
  }

  // Two recorders of one type with separate lists: calls to the bridge object land in most, calls
  // to the controller's object in igra.
  MostShella* most = nullptr;
  MostShella* igra = nullptr;
};

}  // namespace bamboo::test
