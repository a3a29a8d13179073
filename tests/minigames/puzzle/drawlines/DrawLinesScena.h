#pragma once
// Scene 9 of the real resources in a fresh launch, with the run's counters at a new run's, a
// recorder on the bridge object and fingers by board cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../core/CoreTest.h"
#include "BambooPaths.h"
#include "core/state/KeyStore.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/services/Resources.h"
#include "minigames/puzzle/drawlines/board/GameManager.h"
#include "minigames/puzzle/drawlines/records/LevelsTable.h"
#include "minigames/puzzle/drawlines/run/SelectLevelManualy.h"
#include "platform/FileResources.h"

namespace bamboo::test {

// The bridge as the draw-lines screens see it: every call written down, "Method(arg)".
class MostDrawLines : public Component {
  BAMBOO_COMPONENT(MostDrawLines)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("LogujFlurryDogadjaj", &MostDrawLines::Dogadjaj);
    t.Add("Reklame", &MostDrawLines::Reklame);
    t.Add("ScoreZaDrawLines", &MostDrawLines::Score);
  }
  void Dogadjaj(std::string e) { pozivi.push_back("LogujFlurryDogadjaj(" + e + ")"); }
  void Reklame(std::string e) { pozivi.push_back("Reklame(" + e + ")"); }
  void Score(int s) { pozivi.push_back("ScoreZaDrawLines(" + std::to_string(s) + ")"); }
};

class DrawLinesScena : public CoreTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  DrawLinesScena() {
    SelectLevelManualy::run = {};
    GameManager::isRunning = false;
    LevelsTable::levels.clear();
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    EXPECT_TRUE(engine.scenes().LoadBuildTable());
  }
  ~DrawLinesScena() override {
    SelectLevelManualy::run = {};
    GameManager::isRunning = false;
    LevelsTable::levels.clear();
  }

  // Loads scene 9; with `bezUputstva` the how-to pages count as seen.
  void Udji(bool bezUputstva = true) {
    if (bezUputstva) KeyStore::SetString(SelectLevelManualy::kKljucTutorijala, "sss");
    ASSERT_TRUE(engine.scenes().LoadSceneNow(9)) << engine.scenes().lastError();
    GameObject* m = engine.CreateObject("Komunikacija");
    engine.DontDestroyOnLoad(m);
    most = m->AddComponent<MostDrawLines>();
    Sekunde(0.4);
  }
  void Sekunde(double s) {
    for (long i = std::lround(s / kFrame); i > 0; --i) engine.Step(kFrame);
  }
  GameManager* Tabla() { return engine.FindObjectOfType<GameManager>(); }
  bool Vidi(const std::string& ime) const { return engine.Find(ime) != nullptr; }
  Vec2 Ekran(Vec3 svet) {
    Vec3 p = Camera::Main(engine)->WorldToScreenPoint(svet);
    return {p.x, p.y};
  }
  Vec2 Celija(int c) { return Ekran(Tabla()->CentarCelije(c)); }
  // One stroke through the cells, a frame per cell; lifted at the end unless `drzi`.
  // (The points are taken first: the stroke that completes a board loads the next one.)
  void Potez(const std::vector<int>& celije, bool drzi = false) {
    std::vector<Vec2> tacke;
    for (int c : celije) tacke.push_back(Celija(c));
    Input& in = Input::Of(engine);
    in.QueuePointerMove(tacke.front());
    in.QueuePointerDown(tacke.front());
    engine.Step(kFrame);
    for (size_t i = 1; i < tacke.size(); ++i) {
      in.QueuePointerMove(tacke[i]);
      engine.Step(kFrame);
    }
    if (drzi) return;
    in.QueuePointerUp(tacke.back());
    engine.Step(kFrame);
  }
  // Draws every pair of the board not joined yet along its solution.
  void ResiTablu() {
    GameManager* g = Tabla();
    if (!g) return;
    const Level level = g->model().level();
    std::vector<bool> spojena;
    for (const auto& l : g->model().lines()) spojena.push_back(l.completedLine);
    for (size_t k = 0; k < level.elementsPairs.size(); ++k)
      if (!spojena[k]) Potez(level.elementsPairs[k].helpPath);
  }
  void Tapni(const std::string& ime) {
    GameObject* o = engine.Find(ime);
    ASSERT_NE(o, nullptr) << ime;
    Input& in = Input::Of(engine);
    Vec2 p = Ekran(o->transform().position());
    in.QueuePointerMove(p);
    in.QueuePointerDown(p);
    engine.Step(kFrame);
    in.QueuePointerUp(p);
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
  // Runs until the end screen shows (at most a minute).
  void DoKraja() {
    for (int i = 0; i < 60 * 60 && !Vidi("KrajEkran"); ++i) engine.Step(kFrame);
    ASSERT_TRUE(Vidi("KrajEkran"));
  }
  DrawLinesRun& run() { return SelectLevelManualy::run; }

  MostDrawLines* most = nullptr;
};

}  // namespace bamboo::test
