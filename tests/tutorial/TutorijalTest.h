#pragma once
// The tutorial scene of a fresh launch, as the entry scene leaves it: the long-lived bridge
// "Komunikacija" over a recording host, so that every analytics event the scene sends (the step
// events by message, the skip events by a direct call) is one host call in order. The child's
// gestures go through the input queue at the screen points where the objects are seen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../core/CoreTest.h"
#include "bridge/Komunikacija.h"
#include "core/flow/MedjuScenaLoader.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/services/RecordingHost.h"
#include "engine/services/Resources.h"
#include "platform/FileResources.h"
#include "tutorial/KontrolaAnimacijaTut.h"
#include "tutorial/KontrolaEnergijaTut.h"
#include "tutorial/KontrolaProtokaKrozEkraneTut.h"

namespace bamboo::test {

class TutorijalTest : public CoreTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr int kScena = 13;

  TutorijalTest() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    auto h = std::make_unique<RecordingHost>();
    host = h.get();
    engine.SetService<Host>(std::move(h));
    Komunikacija::ResetProcessState();
    MedjuScenaLoader::ResetLaunchState();
    GameObject* most = engine.CreateObject("Komunikacija");
    most->AddComponent<Komunikacija>();
    engine.DontDestroyOnLoad(most);
    EXPECT_TRUE(engine.scenes().LoadBuildTable());
  }
  ~TutorijalTest() override { Komunikacija::ResetProcessState(); }

  // The scene starts (its first frame runs).
  void Pokreni() {
    ASSERT_TRUE(engine.scenes().LoadSceneNow(kScena)) << engine.scenes().lastError();
    engine.Step(kFrame);
    flow = engine.Find("KontrolaProtokaKrozEkraneTut")->GetComponent<KontrolaProtokaKrozEkraneTut>();
    animacije = engine.Find("AnimationKontroler")->GetComponent<KontrolaAnimacijaTut>();
    energije = engine.Find("KontrolaEnergijaTut")->GetComponent<KontrolaEnergijaTut>();
  }

  void Sekunde(double s) {
    for (long i = std::lround(s / kFrame); i > 0; --i) engine.Step(kFrame);
  }

  // The analytics events the host was asked to log, in order.
  std::vector<std::string> Dogadjaji() const {
    std::vector<std::string> out;
    for (const auto& c : host->calls)
      if (c.method == "LogujFlurryDogadjaj" && !c.args.empty()) out.push_back(std::get<std::string>(c.args[0]));
    return out;
  }

  // The shown object of that name (null when none is shown).
  GameObject* Vidljiv(const std::string& ime) const {
    for (GameObject* o : engine.FindAllNamed(ime))
      if (o->activeInHierarchy()) return o;
    return nullptr;
  }
  bool Vidi(const std::string& ime) const { return Vidljiv(ime) != nullptr; }

  // Where a world point is on screen, through the camera that draws that layer.
  Vec2 Ekran(Vec3 svet, int layer) const {
    const char* kamera = layer == 5 ? "InterfaceKamera" : "Main Camera";
    Vec3 p = engine.Find(kamera)->GetComponent<Camera>()->WorldToScreenPoint(svet);
    return {p.x, p.y};
  }
  Vec2 Ekran(const std::string& ime) const {
    GameObject* o = Vidljiv(ime);
    EXPECT_NE(o, nullptr) << ime << " is not shown";
    return o ? Ekran(o->transform().position(), o->layer()) : Vec2{};
  }

  void Pritisni(Vec2 p) {
    Input::Of(engine).QueuePointerMove(p);
    Input::Of(engine).QueuePointerDown(p);
    engine.Step(kFrame);
  }
  void Pomeri(Vec2 p) {
    Input::Of(engine).QueuePointerMove(p);
    engine.Step(kFrame);
  }
  void Pusti(Vec2 p) {
    Input::Of(engine).QueuePointerMove(p);
    Input::Of(engine).QueuePointerUp(p);
    engine.Step(kFrame);
  }
  void Tapni(Vec2 p) {
    Pritisni(p);
    Pusti(p);
  }
  // A tap on what is on screen: one frame first, so that what was just shown has taken its place.
  void Tapni(const std::string& ime) {
    engine.Step(kFrame);
    Tapni(Ekran(ime));
  }
  void Nazad() {
    Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
    Input::Of(engine).QueueKeyUp(std::string(Input::kBackKey));
    engine.Step(kFrame);
  }
  // A food dragged from its plate and let go at a world point.
  void Prevuci(const std::string& hrana, Vec3 cilj) {
    const Vec2 od = Ekran(hrana), kraj = Ekran(cilj, 5);
    Pritisni(od);
    for (int i = 1; i <= 4; ++i) Pomeri({od.x + (kraj.x - od.x) * i / 4, od.y + (kraj.y - od.y) * i / 4});
    Pusti(kraj);
  }
  Vec3 Usta() const { return Vidljiv("Usta")->transform().position(); }

  // --- the steps, as the child takes them ---
  void Pomazi() {
    Tapni("StomakKol");
    Sekunde(3.1);
  }
  void Nahrani() {
    Tapni("KuhinjaSobaDugme");
    Prevuci("HranaBurger", Usta());
    Sekunde(2.6);
  }
  void NaWC() {
    Tapni("KupatiloSobaDugme");
    Tapni("WC_Znak");
  }
  void PosleWC() { Sekunde(10.3); }
  void Uspavaj() {
    Tapni("SpavacaSobaDugme");
    Tapni("Lampe2");
  }
  void Probudi() {
    Tapni("DijamantDugme");
    Sekunde(3.1);
  }
  // From the start to the pet awake in the dark bedroom (step 10 done).
  void DoBudjenja() {
    Pomazi();
    Nahrani();
    NaWC();
    PosleWC();
    Uspavaj();
    Probudi();
  }

  RecordingHost* host = nullptr;
  KontrolaProtokaKrozEkraneTut* flow = nullptr;
  KontrolaAnimacijaTut* animacije = nullptr;
  KontrolaEnergijaTut* energije = nullptr;
};

}  // namespace bamboo::test
