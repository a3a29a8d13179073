#pragma once
// One cell of the connect-three board: its place, the fruit on it and its stack of obstacle
// layers (blocks, a cage, solid blocks, an undestroyable block or a thriving block), which decide
// whether fruits may be made on it, fall into it or leave it, and what removing a layer pays.
#include <memory>
#include <vector>

#include "engine/kernel/Math.h"
#include "minigames/arcade/match3/model/Match3Types.h"

namespace bamboo::match3 {

class Item;
class LevelManager;
using ItemPtr = std::shared_ptr<Item>;

// One obstacle layer object on a square, bottom first in the square's list.
struct Layer {
  int id = 0;
  SquareTypes type = SquareTypes::BLOCK;
  bool secondSprite = false;  // the upper of two block or solid layers
  int sortingOrder = 0;
  bool spriteHidden = false;
};

class Square {
 public:
  Square(LevelManager& lm, int col, int row);
  Square(const Square&) = delete;
  Square& operator=(const Square&) = delete;

  LevelManager& lm;
  ItemPtr item;
  int row = 0, col = 0;
  SquareTypes type = SquareTypes::EMPTY;
  std::vector<Layer> block;
  int cageHP = 0;
  int cageHPPreview = 0;
  int OldcageHP = 0;
  bool hightlighted = false;
  // The square's tint: (shade, shade, shade, 0.5).
  float shade = 1;
  // Board-local position (the board root's space).
  Vec3 position;
  // Drawn with the second chessboard shade.
  bool secondShade = false;

  // A new fruit on this square (none on a hole); with `falling` it starts 3 units higher and
  // falls in.
  ItemPtr GenItem(bool falling);

  Square* GetNeighborLeft(bool safe = true) const;
  Square* GetNeighborRight(bool safe = true) const;
  Square* GetNeighborTop(bool safe = true) const;
  Square* GetNeighborBottom(bool safe = true) const;
  // The existing neighbours below, above, left and right.
  std::vector<Square*> GetAllNeghbors() const;

  bool IsNone() const { return type == SquareTypes::NONE; }
  bool CanGoInto() const;
  bool CanFallInto() const;
  bool CanGoOut() const;
  bool IsHaveDestroybleObstacle() const;
  bool IsHaveSolidAbove() const;
  bool IsExtraItem() const;

  void FallOut();
  // Removes the top obstacle layer and pays for it.
  void DestroyBlock();
  void SetCage(int hp);
  void SetActiveCage(bool active, bool justHighlighted = false);
  // Damage of the chain being destroyed (its length plus extra) or of a line; true when the
  // square holds no cage or the cage breaks.
  bool IsCageGoingToBroke(int extraDamage);
  bool CheckDamage(int damage);
  void HighLight(bool on, float col);

  // Kept at the end of every frame for the cage's counter.
  void EndOfFrame() { cageHPPreview = cageHP; }

 private:
  bool Damage(int d);
};

}  // namespace bamboo::match3
