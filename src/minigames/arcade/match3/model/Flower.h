#pragma once
// A flying flower of the pool: launched by a long chain or by the moves left over after a win,
// it waits while the board is busy, flies to a random plain fruit and turns it striped.
#include <memory>

#include "engine/kernel/Math.h"
#include "minigames/arcade/match3/model/StepRunner.h"

namespace bamboo::match3 {

class Item;
class LevelManager;

class Flower {
 public:
  static constexpr float kSpeed = 7;
  static constexpr float kDirectSpeed = 70;

  Flower(LevelManager& lm, int index) : lm(lm), index(index) {}
  Flower(const Flower&) = delete;
  Flower& operator=(const Flower&) = delete;

  LevelManager& lm;
  const int index;
  // The renderer is on while the flower is in use; off marks a free flower.
  bool shown = false;
  bool particlesPlaying = false;
  float gravityModifier = 0;
  // Drawn over the interface (the flowers of the moves left over).
  bool onInterface = false;
  Vec3 position;  // board-local
  std::shared_ptr<Item> item;

  void StartFly(Vec3 pos1, bool directFly);
  // Back to the pool at once (the board is cleared).
  void Reset();

 private:
  Steps Fly(Vec3 pos1, bool directFly);
  std::shared_ptr<char> flight_;
};

}  // namespace bamboo::match3
