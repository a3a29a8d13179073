// The connect-three scene as the child meets it: the real scene file, the real level files, the
// finger pressed, moved and lifted over the fruits on the screen. Level 1 is won with chains, the
// banner tapped, level 2 lost by running out of moves; the Back key pauses and resumes; the board
// is drawn where the fruits are.
#include <gtest/gtest.h>

#include "core/flow/MedjuScenaLoader.h"
#include "core/state/KeyStore.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "minigames/arcade/match3/Match3Board.h"
#include "minigames/arcade/match3/scene/ItemView.h"
#include "minigames/arcade/match3/scene/LevelManagerView.h"
#include "platform/PlatformServices.h"
#include "platform/SdlGraphics.h"
#include "support/Png.h"
#include "support/TempDir.h"

namespace bamboo::match3::test {
namespace {

class Match3SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallPlatformServices(engine, data.path(), 3);
    ASSERT_NE(InstallOffscreenGraphics(engine, 540, 960), nullptr);
    ASSERT_TRUE(engine.scenes().LoadBuildTable());
    MedjuScenaLoader::ResetLaunchState();
    LevelManager::GlobalScore = 0;
    ASSERT_TRUE(engine.scenes().LoadSceneNow(4)) << engine.scenes().lastError();
    ASSERT_TRUE(RunUntil([&] { return lm() && lm()->gameStatus() == GameState::Playing; }, 4));
  }
  void TearDown() override { MedjuScenaLoader::ResetLaunchState(); }

  LevelManager* lm() const { return LevelManagerView::Instance ? LevelManagerView::Instance->model() : nullptr; }
  void Step() { engine.Step(1.0 / 60); }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // The screen point (origin bottom-left, as the pointer takes it) of a square.
  Vec2 At(Cell c) const {
    Vec2 top = LevelManagerView::Instance->SquareOnScreen(c.col, c.row);
    return {top.x, 960 - top.y};
  }
  // The finger down on the first fruit, through the others, and up.
  void Drag(const std::vector<Cell>& chain) {
    Input& in = Input::Of(engine);
    in.QueuePointerMove(At(chain[0]));
    in.QueuePointerDown(At(chain[0]));
    Step();
    for (size_t i = 1; i < chain.size(); ++i) {
      in.QueuePointerMove(At(chain[i]));
      Step();
      Step();
    }
    in.QueuePointerUp(At(chain.back()));
    Step();
    Step();
  }
  bool Still() const {
    return !lm()->dragBlocked && !lm()->runner().IsRunning("cascade") && !lm()->CheckFlowerStillFly() &&
           lm()->flights.empty() && lm()->IsAllItemsFallDown();
  }
  // Still, and every fruit arrived on its square (a fruit counts as fallen before it lands).
  bool WaitStill(double seconds = 10) {
    if (!RunUntil([&] { return Still(); }, seconds)) return false;
    for (int i = 0; i < 40; ++i) Step();
    return true;
  }
  void Tap(Vec2 p) {
    Input& in = Input::Of(engine);
    in.QueuePointerMove(p);
    in.QueuePointerDown(p);
    in.QueuePointerUp(p);
    Step();
    Step();
    Step();
  }

  bamboo::test::TempDir data{"match3"};
  Engine engine;
};

TEST_F(Match3SceneTest, LevelOneIsWonWithChainsAndLevelTwoLostWhenTheMovesRunOut) {
  ASSERT_EQ(lm()->currentLevel, 1);
  int moves = 0;
  while (lm()->gameStatus() == GameState::Playing && moves < 20) {
    ASSERT_TRUE(WaitStill());
    if (lm()->gameStatus() != GameState::Playing) break;
    std::vector<Cell> chain = FindChain(*lm(), 8);
    ASSERT_GE(chain.size(), 3u);
    const int before = lm()->moveID;
    Drag(chain);
    EXPECT_EQ(lm()->moveID, before + 1) << "the finger drew a chain of " << chain.size();
    ++moves;
    RunUntil([&] { return Still(); }, 10);
  }
  ASSERT_EQ(lm()->gameStatus(), GameState::PreWinAnimations) << "won within " << moves << " moves";
  ASSERT_TRUE(RunUntil([&] { return engine.Find("PreCompleteBanner") && lm()->gameStatus() == GameState::WaitForPopup; }, 30));
  EXPECT_EQ(KeyStore::GetInt("OpenLevel"), 2);
  EXPECT_EQ(lm()->currentLevel, 2) << "the next level waits behind the banner";
  Tap({270, 480});
  EXPECT_EQ(engine.Find("PreCompleteBanner"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return lm()->gameStatus() == GameState::Playing; }, 3));

  // Level 2: chains that leave the blocks alone, until no move is left.
  const int limit = lm()->Limit;
  for (int m = 0; m < limit && lm()->gameStatus() == GameState::Playing; ++m) {
    SCOPED_TRACE(m);
    ASSERT_TRUE(WaitStill());
    std::vector<Cell> chain = FindChain(*lm(), 3, false);
    if (chain.empty()) chain = FindChain(*lm(), 3);
    ASSERT_GE(chain.size(), 3u);
    const int before = lm()->moveID;
    Drag(chain);
    EXPECT_EQ(lm()->moveID, before + 1);
  }
  ASSERT_TRUE(RunUntil([&] { return lm()->gameStatus() == GameState::GameOver; }, 10));
  EXPECT_GT(lm()->targetBlocks, 0);
  EXPECT_TRUE(RunUntil([&] { return engine.Find("MenuFailed") != nullptr; }, 1));
  EXPECT_EQ(KeyStore::GetInt("OpenLevel"), 1);
  // No coins won: straight to the end screen, whose house button leaves through the exit loader.
  Step();
  EXPECT_EQ(engine.Find("DoubleCoins1Ekran"), nullptr);
  ASSERT_NE(engine.Find("KrajEkran"), nullptr);
  GameObject* home = engine.Find("QuitDugme");
  ASSERT_NE(home, nullptr);
  Vec3 p = engine.Find("Main Camera")->GetComponent<Camera>()->WorldToScreenPoint(home->transform().position());
  Tap({p.x, p.y});
  EXPECT_NE(engine.Find("LoaderMiniIgre"), nullptr);
}

TEST_F(Match3SceneTest, BackPausesAndResumes) {
  Input& in = Input::Of(engine);
  in.QueueKeyDown(std::string(Input::kBackKey));
  in.QueueKeyUp(std::string(Input::kBackKey));
  ASSERT_TRUE(RunUntil([&] { return engine.Find("MenuPause") != nullptr; }, 1));
  EXPECT_EQ(lm()->gameStatus(), GameState::Pause);
  const int limit = lm()->Limit;
  std::vector<Cell> chain = FindChain(*lm(), 3);
  Drag(chain);
  EXPECT_EQ(lm()->Limit, limit) << "no chain under the pause screen";
  Step();
  in.QueueKeyDown(std::string(Input::kBackKey));
  in.QueueKeyUp(std::string(Input::kBackKey));
  ASSERT_TRUE(RunUntil([&] { return engine.Find("MenuPause") == nullptr; }, 1));
  ASSERT_TRUE(RunUntil([&] { return lm()->gameStatus() == GameState::Playing; }, 1));
  Step();
  Step();
  Step();
  Step();
  EXPECT_EQ(engine.Find("MenuPause"), nullptr) << "the Back that closed the pause does not open it again";
  Drag(FindChain(*lm(), 3));
  EXPECT_EQ(lm()->Limit, limit - 1);
}

TEST_F(Match3SceneTest, TheBoardIsDrawnWhereTheFruitsAre) {
  ASSERT_TRUE(WaitStill());
  const std::string shot = (data.path() / "board.png").string();
  ASSERT_TRUE(Presentation::Of(engine).CaptureScreenshot(shot));
  auto png = bamboo::test::ReadPng(shot);
  ASSERT_TRUE(png);
  // The middle of each fruit shows its colour, not the meadow behind the board.
  int coloured = 0, checked = 0;
  for (int r = 0; r < lm()->maxRows; ++r)
    for (int c = 0; c < lm()->maxCols; ++c) {
      Square* s = lm()->GetSquare(c, r);
      if (!s || !s->item || s->item->COLOR < 0) continue;
      Vec2 top = LevelManagerView::Instance->SquareOnScreen(c, r);
      Color want = ItemView::kFruitColours[s->item->COLOR];
      // A patch of the fruit's body below its face: most of its pixels are the fruit's colour.
      int near = 0;
      for (int dy = 16; dy <= 22; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
          Rgba px = png->Get(int(top.x) + dx, int(top.y) + dy);
          near += std::fabs(px.r / 255.0f - want.r) < 0.12f && std::fabs(px.g / 255.0f - want.g) < 0.12f &&
                  std::fabs(px.b / 255.0f - want.b) < 0.12f;
        }
      ++checked;
      coloured += near > 49 / 2;
    }
  EXPECT_GE(checked, 50);
  EXPECT_GE(coloured, checked * 9 / 10);
}

}  // namespace
}  // namespace bamboo::match3::test
