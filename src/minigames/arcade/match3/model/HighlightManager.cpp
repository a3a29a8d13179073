/*
 * Keeps a static record of the striped fruits in the chain and redraws the tint from nothing on
 * every change. SelectItem and DeselectItem wipe the board with ClearPreview, adjust extraItems,
 * then call LightFrom, which chooses the first lines; LightSquares tints them and recurses through
 * striped fruits it meets.
 */
#include "minigames/arcade/match3/model/HighlightManager.h"

#include <algorithm>

#include "minigames/arcade/match3/model/LevelManager.h"

namespace bamboo::match3 {
namespace {

bool Holds(const std::vector<Item*>& list, const Item* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void HighlightManager::SelectItem(LevelManager& lm, Item& item) {
  ClearPreview(lm);
  if (item.IsExtraItem()) extraItems.push_back(&item);
  LightFrom(lm, item);
}

void HighlightManager::DeselectItem(LevelManager& lm, Item& deleteItem, Item& item) {
  ClearPreview(lm);
  if (deleteItem.IsExtraItem()) std::erase(extraItems, &deleteItem);
  // Here item is the fruit the chain now ends with, not the one that left it.
  LightFrom(lm, item);
}

void HighlightManager::StopAndClearAll(LevelManager& lm) {
  extraItems.clear();
  ClearPreview(lm);
}

void HighlightManager::ClearPreview(LevelManager& lm) {
  crossedExtraItems.clear();
  for (Square* s : lm.GetSquares()) s->HighLight(false, kTint);
}

void HighlightManager::LightFrom(LevelManager& lm, Item& item) {
  // The lines start at the chain's last fruit, as they will when the chain goes.
  if (!item.square || extraItems.empty()) return;
  if (extraItems.size() >= 2) {
    LightRow(lm, item.square->row);
    LightColumn(lm, item.square->col);
  } else if (extraItems[0]->CurrentType == ItemsTypes::HORIZONTAL_STRIPPED) {
    LightRow(lm, item.square->row);
  } else if (extraItems[0]->CurrentType == ItemsTypes::VERTICAL_STRIPPED) {
    LightColumn(lm, item.square->col);
  }
}

void HighlightManager::LightRow(LevelManager& lm, int row) { LightSquares(lm, true, row); }

void HighlightManager::LightColumn(LevelManager& lm, int col) { LightSquares(lm, false, col); }

void HighlightManager::LightSquares(LevelManager& lm, bool row, int index) {
  for (Square* s : row ? lm.GetRowSquare(index) : lm.GetColumnSquare(index)) {
    s->HighLight(true, kTint);
    Item* it = s->item.get();
    // Each striped fruit is noted in crossedExtraItems before its own line is lit, so two fruits
    // standing in each other's lines cannot recurse without end. Fruits of the chain are skipped
    // too, since LightFrom has already chosen their lines.
    if (!it || !it->IsExtraItem() || Holds(crossedExtraItems, it) || Holds(extraItems, it)) continue;
    crossedExtraItems.push_back(it);
    if (it->CurrentType == ItemsTypes::VERTICAL_STRIPPED) LightColumn(lm, s->col);
    else if (it->CurrentType == ItemsTypes::HORIZONTAL_STRIPPED) LightRow(lm, s->row);
  }
}

}  // namespace bamboo::match3
