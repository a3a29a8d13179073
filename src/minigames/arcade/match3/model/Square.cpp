/*
 * Decides how fruits enter and leave one cell and wears down the obstacle layers stacked on it.
 * The movement tests read `type` alone, so it must match the top of `block`; DestroyBlock restores
 * that match after each removal. A cage yields in two steps: Damage lowers its hit points, and
 * DestroyBlock removes the layer once they are used up. Neighbours, scores, goal counters and
 * events all go through the shared LevelManager, which must outlive the square.
 */
#include "minigames/arcade/match3/model/Square.h"

#include <algorithm>

#include "minigames/arcade/match3/model/Item.h"
#include "minigames/arcade/match3/model/LevelManager.h"

namespace bamboo::match3 {

Square::Square(LevelManager& lm, int col, int row) : lm(lm), row(row), col(col) {}

// The square shares ownership of the fruit, and the fruit points back to the square. A fruit
// already here is replaced without a check, so it is up to the caller to know that the square is
// free.
ItemPtr Square::GenItem(bool falling) {
  if (IsNone()) return nullptr;
  ItemPtr it = lm.NewItem();
  it->square = this;
  it->position = Item::OnSquare(*this);
  if (falling) {
    it->position.y += 3;
    it->justCreatedItem = true;
    // It counts as falling from the moment it exists, so that nobody takes the board for still
    // before it has even begun to fall in.
    it->falling = true;
  }
  item = it;
  return it;
}

Square* Square::GetNeighborLeft(bool safe) const { return lm.GetSquare(col - 1, row, safe); }
Square* Square::GetNeighborRight(bool safe) const { return lm.GetSquare(col + 1, row, safe); }
Square* Square::GetNeighborTop(bool safe) const { return lm.GetSquare(col, row - 1, safe); }
Square* Square::GetNeighborBottom(bool safe) const { return lm.GetSquare(col, row + 1, safe); }

std::vector<Square*> Square::GetAllNeghbors() const {
  std::vector<Square*> out;
  for (Square* s : {GetNeighborBottom(false), GetNeighborTop(false), GetNeighborLeft(false), GetNeighborRight(false)})
    if (s) out.push_back(s);
  return out;
}

// Differs from CanFallInto for a cage: WIREBLOCK passes here, but no fruit can drop into it.
bool Square::CanGoInto() const {
  switch (type) {
    case SquareTypes::NONE:
    case SquareTypes::SOLIDBLOCK:
    case SquareTypes::UNDESTROYABLE:
    case SquareTypes::THRIVING: return false;
    default: return true;
  }
}

bool Square::CanFallInto() const {
  switch (type) {
    case SquareTypes::EMPTY:
    case SquareTypes::BLOCK:
    case SquareTypes::DOUBLESOLIDBLOCK:
    case SquareTypes::DOUBLEBLOCK: return true;
    default: return false;
  }
}

bool Square::CanGoOut() const { return type != SquareTypes::WIREBLOCK; }

bool Square::IsHaveDestroybleObstacle() const {
  return type == SquareTypes::SOLIDBLOCK || type == SquareTypes::THRIVING;
}

// The search starts at the square's own row, so a cage or solid block on the square itself counts
// too: from row 3 it looks at rows 3, 2, 1 and 0.
bool Square::IsHaveSolidAbove() const {
  for (int r = row; r >= 0; --r) {
    Square* s = lm.GetSquare(col, r, false);
    if (!s) continue;
    switch (s->type) {
      case SquareTypes::WIREBLOCK:
      case SquareTypes::SOLIDBLOCK:
      case SquareTypes::UNDESTROYABLE:
      case SquareTypes::THRIVING: return true;
      default: break;
    }
  }
  return false;
}

bool Square::IsExtraItem() const { return item && item->IsExtraItem(); }

// With a fruit at row 2 and holes at rows 3 and 4, the target becomes row 5. If that square is
// solid or already holds a fruit, nothing moves, and the squares below it are not tried.
void Square::FallOut() {
  if (!item || type == SquareTypes::WIREBLOCK) return;
  Square* target = GetNeighborBottom(false);
  if (!target) return;
  if (target->IsNone()) {
    // Past the holes to the first real square further down; a column that ends in holes keeps it.
    for (int r = target->row + 1;; ++r) {
      Square* s = lm.GetSquare(col, r, false);
      if (!s) return;
      if (!s->IsNone()) {
        target = s;
        break;
      }
    }
  }
  if (target->CanFallInto() && !target->item) item->CheckNeedToFall(target);
}

// Neighbours come before the square's own layers, so an EMPTY square without layers still wears
// down the solid blocks beside it. The recursion goes one step deep, because a solid or thriving
// neighbour skips this spreading.
void Square::DestroyBlock() {
  if (type == SquareTypes::UNDESTROYABLE) return;
  if (type != SquareTypes::SOLIDBLOCK && type != SquareTypes::THRIVING) {
    // A fruit destroyed next to a solid or thriving block wears it down.
    for (Square* n : GetAllNeghbors())
      if (n->type == SquareTypes::SOLIDBLOCK || n->type == SquareTypes::THRIVING) n->DestroyBlock();
  }
  if (block.empty()) return;
  Layer top = block.back();
  switch (type) {
    case SquareTypes::BLOCK:
      lm.CheckCollectedTarget(nullptr, &top, position);
      lm.PopupScore(lm.scoreForBlock, position, 0);
      lm.targetBlocks -= 1;
      top.spriteHidden = true;
      break;
    case SquareTypes::WIREBLOCK:
      // A cage with hit points left keeps its layer and pays nothing, though the neighbours have
      // been worn down by now.
      if (cageHP > 0) return;
      lm.TargetCages -= 1;
      lm.PopupScore(lm.scoreForWireBlock, position, 0);
      break;
    case SquareTypes::SOLIDBLOCK: lm.PopupScore(lm.scoreForSolidBlock, position, 0); break;
    case SquareTypes::THRIVING: lm.PopupScore(lm.scoreForThrivingBlock, position, 0); break;
    default: break;
  }
  if (type != SquareTypes::BLOCK) lm.Sound("block_destroy");
  // The layer leaves the list at once; the scene shows it go (a thriving block bursts, a cage or
  // a solid block tumbles off the board) and removes it 1.5 s later.
  Match3Event e{EventKind::LayerRemoved};
  e.col = col;
  e.row = row;
  e.layerId = top.id;
  e.layerType = top.type;
  e.position = position;
  lm.Emit(e);
  block.pop_back();
  // The layer beneath takes over: a SOLIDBLOCK on top of a BLOCK leaves BLOCK after one call and
  // EMPTY after the second, each paying 100 with the default scores.
  type = block.empty() ? SquareTypes::EMPTY : block.back().type;
}

void Square::SetCage(int hp) {
  cageHP = hp;
  OldcageHP = hp;
}

void Square::SetActiveCage(bool active, bool) {
  if (type == SquareTypes::WIREBLOCK && active) OldcageHP = cageHP;
}

// With cageHP 5, a d of 3 leaves 2 and gives false; a further d of 4 stops at 0 and gives true.
// The layer itself stays until DestroyBlock is called.
bool Square::Damage(int d) {
  if (type != SquareTypes::WIREBLOCK || cageHP < 0) return true;
  int r = std::clamp(cageHP - d, 0, cageHP);
  OldcageHP = cageHP;
  Match3Event e{EventKind::CageHit};
  e.col = col;
  e.row = row;
  e.position = position;
  lm.Emit(e);
  lm.Sound("iceCrack");
  cageHP = std::max(OldcageHP - d, 0);
  return r == 0;
}

// Not a mere question, despite the name: each call takes hit points off the cage. destroyAnyway
// must still hold the chain at that moment; four fruits and an extraDamage of 1 do 5 damage.
bool Square::IsCageGoingToBroke(int extraDamage) { return Damage(int(lm.destroyAnyway.size()) + extraDamage); }

bool Square::CheckDamage(int damage) { return Damage(damage); }

void Square::HighLight(bool on, float c) {
  shade = on ? c : 1;
  hightlighted = on;
  if (type == SquareTypes::WIREBLOCK && on) OldcageHP = cageHP;
}

}  // namespace bamboo::match3
