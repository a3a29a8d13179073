#pragma once
// The first level's lesson: once per visit, when level 1 is loaded, it takes the move the hint
// search found, dims the board under an overlay and lifts those three fruits (and their squares)
// above it, where the overlay's hand draws the chain. Any touch of the board while playing ends
// the lesson for the rest of the visit, also one before it shows. A level 1 whose first search
// finds no move shows no lesson.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "minigames/arcade/match3/model/Square.h"

namespace bamboo::match3 {

class TutorialManager : public Component {
  BAMBOO_COMPONENT(TutorialManager)
 public:
  static constexpr int kLifted = 4;

  std::vector<ItemPtr> items;
  GameObject* tutorial = nullptr;  // the overlay, which carries the hand
  bool showed = false;

  void Bind(FieldBinder& b) override { b("tutorial", tutorial)("showed", showed); }
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // An engine that closes runs no OnDestroy: the board's events must not keep this.
  ~TutorialManager() override { OnDestroy(); }

  void CheckNewTarget();
  void DisableTutorial();
  void ShowStarsTutorial();
  // Squares of the lesson's fruits at sorting order n, the fruits at n + 2.
  void ChangeLayerNum(int n);
  // Where the hand goes: each fruit's place, one unit right and down.
  std::vector<Vec3> GetItemsPositions() const;

 private:
  bool waiting_ = false;
  int onLoaded_ = 0, onStartPlay_ = 0;
};

}  // namespace bamboo::match3
