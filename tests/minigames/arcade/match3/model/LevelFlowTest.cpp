// A level from its file to its end: goals, the moves and time limits, winning with the moves
// left over flying off as flowers, losing, the next level, and level files that are missing or
// bad.
#include <gtest/gtest.h>

#include "engine/kernel/Log.h"
#include "minigames/arcade/match3/Match3Board.h"

namespace bamboo::match3::test {
namespace {

// Adds to the board fixture the part the end screens play. On a win the manager loads whatever
// level is stored, so without this listener it would not move on to level 2.
class LevelFlowTest : public Match3Board {
 protected:
  void SetUp() override {
    Match3Board::SetUp();
    // What the end screens do on a win: the next level.
    onWin = LevelManager::OnWin.Add([] { KeyStore::SetInt("OpenLevel", KeyStore::GetInt("OpenLevel") + 1); });
  }
  void TearDown() override {
    // The event is static and outlives the fixture, so the listener has to be taken off or it
    // would also raise the level in later tests.
    LevelManager::OnWin.Remove(onWin);
    Match3Board::TearDown();
  }
  // Until the state is `s` (at most `seconds`).
  bool RunUntil(GameState s, double seconds = 30) {
    // Time advances by 1/60 s, one step per round. The state is tested before each step and once
    // more after the last.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      if (lm.gameStatus() == s) return true;
      Step();
    }
    return lm.gameStatus() == s;
  }
  int onWin = 0;
};

// A level won by score alone, with the stars at one, two and three times the target: 30 gives
// 30/60/90. One star is enough.
std::string ScoreLevel(int moves, int target) {
  return "MODE 0\nSIZE 5/5\nLIMIT 0/" + std::to_string(moves) + "\nCOLOR LIMIT 5\nSTARS " + std::to_string(target) +
         "/" + std::to_string(target * 2) + "/" + std::to_string(target * 3) + "\nGETSTARS 1\n";
}

TEST_F(LevelFlowTest, AWonLevelFliesItsMovesOffAndOpensTheNextOne) {
  files[2] = ScoreLevel(9, 100000);
  // Three fruits at 10 points each reach the target of 30, so one chain wins with five of six
  // moves left.
  Play(ScoreLevel(6, 30));
  lm.limitPosition = Vec3(2.4f, 6, 0);  // the limit counter, above the board
  Paint({"00012", "12341", "23412", "34123", "41234"});
  Chain({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(RunUntil(GameState::PreWinAnimations, 5));
  EXPECT_EQ(lm.Limit, 5);
  Run(1.1);
  EXPECT_TRUE(lm.CheckFlowerStillFly()) << "a flower for every move left";
  // The flowers use up the moves that are left, so the counter falls while they fly.
  EXPECT_LT(lm.Limit, 5);
  ASSERT_TRUE(RunUntil(GameState::WaitForPopup, 30));
  EXPECT_TRUE(lm.preCompleteBanner) << "the next level waits behind the banner";
  EXPECT_EQ(lm.currentLevel, 2);
  EXPECT_EQ(KeyStore::GetInt("OpenLevel"), 2);
  // The limit and the score already belong to level 2, while the global score below carries on
  // across levels.
  EXPECT_EQ(lm.Limit, 9);
  EXPECT_EQ(LevelManager::Score, 0);
  // More than the chain's 30, so points gained after the chain are included.
  EXPECT_GT(LevelManager::GlobalScore, 30);
  EXPECT_EQ(lm.passLevelCounter, 1);
  // The first level's star goal was reached; missions 44 and 48 for five moves left.
  std::vector<int> movesLeftMissions;
  for (auto& e : lm.events)
    if (e.kind == EventKind::Mission && (e.value == 44 || e.value == 48)) movesLeftMissions.push_back(e.value);
  EXPECT_EQ(movesLeftMissions, (std::vector<int>{44, 48}));

  lm.EndAnimGamField();
  lm.HidePreCompleteBanner();
  EXPECT_EQ(lm.gameStatus(), GameState::Playing);
}

TEST_F(LevelFlowTest, ALevelWithoutALimitTakesTheLimitOfTheFileBeforeNotWhatWasLeft) {
  // LIMIT is left out on purpose, so the value has to be carried over from level 1.
  files[2] = "MODE 0\nSIZE 5/5\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\nGETSTARS 1\n";
  Play(ScoreLevel(6, 30));
  Paint({"00012", "12341", "23412", "34123", "41234"});
  Chain({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(RunUntil(GameState::WaitForPopup, 30));
  EXPECT_EQ(lm.currentLevel, 2);
  // The first level went from 6 to 5 with the chain and then down with the flowers. The carried
  // value is the file's 6, not that remainder.
  EXPECT_EQ(lm.Limit, 6) << "the moves the first file gave, though the win used up what was left";
}

TEST_F(LevelFlowTest, TheLastMoveCanStillWin) {
  Play(ScoreLevel(1, 30));
  Paint({"00012", "12341", "23412", "34123", "41234"});
  Chain({{0, 0}, {1, 0}, {2, 0}});
  // The counter is at zero while the cascade still runs, so the loss must not be decided before
  // the score has been counted.
  EXPECT_EQ(lm.Limit, 0);
  EXPECT_TRUE(RunUntil(GameState::PreWinAnimations, 5));
}

TEST_F(LevelFlowTest, ClearedBlocksWithoutTheFirstStarAreLostWhenTheMovesRunOut) {
  // The three blocks lie under the first chain, so one move clears the goal while the score stays
  // far below 100000.
  files[1] = "MODE 3\nSIZE 5/5\nLIMIT 0/2\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\n20 20 20 10 10\n";
  Play(files[1]);
  Paint({"00012", "12341", "23412", "34123", "41234"});
  Chain({{0, 0}, {1, 0}, {2, 0}});
  Settle();
  EXPECT_EQ(lm.targetBlocks, 0);
  EXPECT_EQ(lm.gameStatus(), GameState::Playing) << "the goal alone does not win";
  lm.events.clear();
  Paint({"00012"});
  // The second and last move brings no star either, which ends the level.
  Chain({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(RunUntil(GameState::GameOver, 5));
  // The listener raises this only on a win, so an unchanged 1 shows that none was reported.
  EXPECT_EQ(KeyStore::GetInt("OpenLevel"), 1);
  Run(0.1);
  EXPECT_EQ(Count(EventKind::MenuFailed), 1);
}

TEST_F(LevelFlowTest, TimeRunsOnlyWhilePlaying) {
  Play("MODE 0\nSIZE 5/5\nLIMIT 1/20\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\nGETSTARS 1\n");
  // Compared with a value read after the start, so the test does not depend on what the start
  // itself takes.
  int before = lm.Limit;
  Run(3);
  EXPECT_EQ(lm.Limit, before - 3);
  lm.SetGameStatus(GameState::Pause);
  Run(3);
  EXPECT_EQ(lm.Limit, before - 3) << "the pause menu holds the clock";
  lm.BackKey();
  EXPECT_EQ(lm.gameStatus(), GameState::Playing) << "Back in the pause goes on playing";
  lm.preCompleteBanner = true;
  Run(3);
  EXPECT_EQ(lm.Limit, before - 3) << "so does the level-complete banner";
  lm.preCompleteBanner = false;
  // About 17 of the 20 seconds are left, so the wait of 20 s is long enough.
  ASSERT_TRUE(RunUntil(GameState::GameOver, 20));
  EXPECT_EQ(lm.Limit, 0);
}

TEST_F(LevelFlowTest, EveryVisitStartsAtLevelOne) {
  files[1] = ScoreLevel(5, 100);
  files[3] = ScoreLevel(7, 100);
  KeyStore::SetInt("OpenLevel", 3);
  lm.Start();
  EXPECT_EQ(lm.currentLevel, 3);
  lm.OnDisable();
  EXPECT_FALSE(KeyStore::HasKey("OpenLevel")) << "leaving the scene forgets the level";
  // A second manager plays the next visit to the scene. It shares only the stored keys and the
  // files with the first.
  LevelManager next(clock, random, [this](int n) -> std::optional<std::string> {
    // An empty result tells the manager that the level has no file, which differs from a file that
    // cannot be read.
    if (!files.count(n)) return std::nullopt;
    return files[n];
  });
  next.Start();
  EXPECT_EQ(next.currentLevel, 1);
  EXPECT_EQ(KeyStore::GetInt("OpenLevel"), 1);
}

TEST_F(LevelFlowTest, AfterTheLastLevelPlayGoesOnFromTheFirst) {
  files[1] = ScoreLevel(5, 100);
  // Level 2 is stored but only file 1 exists, as after winning the last level.
  KeyStore::SetInt("OpenLevel", 2);
  LogCapture log;
  lm.Start();
  EXPECT_EQ(lm.gameStatus(), GameState::WaitForPopup);
  EXPECT_EQ(lm.currentLevel, 1);
  EXPECT_EQ(KeyStore::GetInt("OpenLevel"), 1);
  EXPECT_TRUE(log.Contains("no level file 2; going on with level 1"));
}

TEST_F(LevelFlowTest, ALevelFileThatCannotBeReadEndsTheRun) {
  // The cell "1x" is not two digits, so the whole file is refused and there is no board to play.
  files[1] = "MODE 3\nSIZE 3/3\n10 1x 10\n";
  LogCapture log;
  lm.Start();
  EXPECT_EQ(lm.gameStatus(), GameState::GameOver);
  EXPECT_EQ(Count(EventKind::LevelFileFailed), 1);
  EXPECT_TRUE(log.Contains("level file 1 cannot be read"));
  Run(0.1);
  EXPECT_EQ(Count(EventKind::MenuFailed), 1) << "on to the end of the run, not a frozen board";
}

TEST_F(LevelFlowTest, StarsAndTheBarFollowTheScore) {
  Play(ScoreLevel(10, 100));
  lm.PopupScore(100, {}, 0);
  EXPECT_EQ(lm.stars, 1);
  // 100 / 200 × 0.6 = 0.3: the bar measures the score against the second star, not the first.
  EXPECT_NEAR(lm.barValue, 100.0f / 200.0f * 0.6f, 1e-4) << "below the second star the bar runs to 0.6";
  lm.PopupScore(200, {}, 0);
  // 100 + 200 = 300 meets the third star exactly, and reaching a goal is enough.
  EXPECT_EQ(lm.stars, 3);
  EXPECT_NEAR(lm.barValue, 0.97f, 1e-4);
  EXPECT_TRUE(lm.starShown[2]);
}

}  // namespace
}  // namespace bamboo::match3::test
