#pragma once
// The plain readout of a connect-three level over the board: the moves (or the time) left, the
// score of the visit, the stars of the level, the coins won, and how far the goal has come in
// the goal slots ("cleared/total"). It only reads the board; the counters of the finished HUD
// replace it.
//
// It writes the text of each object of these names under its own object, where they exist:
// "LimitBroj", "ScoreBroj", "CoinsBroj", "TargetBlocks", "TargetCages", "TargetBombs",
// "TargetScore", and "CountIngr" inside
// each goal slot "Ingr<n>"; "IkonaPoteza" and "IkonaSata"
// (moves or time) follow the level's limit; "TargetDescription1" tells the goal in words, and
// "MovesTime" names the limit (mini-game text 75 moves, 76 time); "NextLevelCounter" (on the
// level-complete banner) names the next level each time it shows.
//
// It sounds the warnings: "alert" once each time the moves fall to 5, and "timeOut" at most every
// 30 s while 30 s or less are left of a time limit.
#include <string>
#include <unordered_map>

#include "engine/kernel/Component.h"

namespace bamboo {
class TextMesh;
}

namespace bamboo::match3 {

class LevelManager;

class Match3Readout : public Component {
  BAMBOO_COMPONENT(Match3Readout)
 public:
  void OnEnable() override;
  void Update() override;
  // The limit as it shows: seconds of a minute or more as minutes and seconds ("1:30").
  static std::string LimitText(int limit, bool seconds);
  // The goal of the level in words, from the model's descriptions.
  static std::string TargetDescription(const LevelManager& m);

 private:
  void Write(const std::string& name, const std::string& text);
  TextMesh* Text(const std::string& name);

  std::unordered_map<std::string, GameObject*> found_;
  int level_ = -1;
  int boardVersion_ = -1;
  int totalBlocks_ = 0, totalCages_ = 0;
  std::unordered_map<int, int> totalIngr_;
  bool alert_ = false;
  double lastTime_ = -1e9;
  int limitKind_ = -1;
  bool nextShown_ = false;
  std::string font_;
};

}  // namespace bamboo::match3
