// Connect-three costs: one move of the board model (a chain released and the cascade run until
// the board is still), and a frame of the real scene while the board moves.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "minigames/arcade/match3/model/LevelManager.h"
#include "minigames/arcade/match3/scene/LevelManagerView.h"
#include "platform/PlatformServices.h"

namespace bamboo::match3 {
namespace {

const char* kBoard = "MODE 0\nSIZE 7/8\nLIMIT 0/1000000\nCOLOR LIMIT 4\nSTARS 100000000/200000000/300000000\nGETSTARS 1\n";

void StepModel(LevelManager& lm, Time& clock) {
  clock.BeginFrame(1.0 / 60);
  while (clock.NextFixedStep()) lm.FixedStep();
  lm.Frame();
  lm.EndOfFrame();
}

// A chain along the top row, painted one colour: six fruits, so a flower flies too.
void Move(LevelManager& lm, Time& clock) {
  for (int c = 0; c < 6; ++c) lm.GetSquare(c, 0)->item->COLOR = 1;
  for (int c = 0; c < 6; ++c) lm.TouchHeld(lm.GetSquare(c, 0)->item.get());
  lm.TouchReleased();
  for (int i = 0; i < 600; ++i) {
    StepModel(lm, clock);
    if (!lm.dragBlocked && !lm.runner().IsRunning("cascade") && !lm.CheckFlowerStillFly()) break;
  }
  lm.events.clear();
}

void BM_Match3ModelMove(benchmark::State& state) {
  Time clock;
  Random random(5);
  LevelManager lm(clock, random, [](int) { return std::optional<std::string>(kBoard); });
  lm.Start();
  StepModel(lm, clock);
  lm.EndAnimGamField();
  for (int i = 0; i < 90; ++i) StepModel(lm, clock);
  for (auto _ : state) Move(lm, clock);
}
BENCHMARK(BM_Match3ModelMove)->Unit(benchmark::kMillisecond);

void BM_Match3SceneFrame(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / "bamboo-match3-bench";
  std::filesystem::remove_all(data);
  Engine engine;
  InstallPlatformServices(engine, data, 5);
  engine.scenes().LoadBuildTable();
  engine.scenes().LoadSceneNow(4);
  for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60);
  LevelManager* lm = LevelManagerView::Instance ? LevelManagerView::Instance->model() : nullptr;
  int frame = 0;
  for (auto _ : state) {
    // A chain every two seconds keeps the board falling, popping and refilling.
    if (lm && frame % 120 == 0 && !lm->dragBlocked && lm->gameStatus() == GameState::Playing) {
      for (int c = 0; c < 4; ++c) lm->GetSquare(c, 0)->item->COLOR = 2;
      for (int c = 0; c < 4; ++c) lm->TouchHeld(lm->GetSquare(c, 0)->item.get());
      lm->TouchReleased();
    }
    engine.Step(1.0 / 60);
    ++frame;
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_Match3SceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bamboo::match3
