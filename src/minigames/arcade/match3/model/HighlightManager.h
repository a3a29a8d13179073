#pragma once
// The preview of a chain's striped fruits: while the chain holds striped fruits, the squares their
// lines will clear when the chain goes are tinted, from the chain's last fruit (its row for one
// fruit striped across, its column for one striped up, both for two or more). A striped fruit
// standing in a tinted line extends the preview with its own line, once, and so on through the
// fruits those lines reach. Lifting the finger clears every tint.
#include <vector>

namespace bamboo::match3 {

class Item;
class LevelManager;

class HighlightManager {
 public:
  // The striped fruits of the chain, in the order they joined it.
  static inline std::vector<Item*> extraItems;
  // Striped fruits reached by another line's preview.
  static inline std::vector<Item*> crossedExtraItems;
  static constexpr float kTint = 0.5f;

  static void SelectItem(LevelManager& lm, Item& item);
  static void DeselectItem(LevelManager& lm, Item& deleteItem, Item& item);
  static void StopAndClearAll(LevelManager& lm);
  // Forgets the lists without touching a board (a board that goes, a new one).
  static void Reset() {
    extraItems.clear();
    crossedExtraItems.clear();
  }

 private:
  static void ClearPreview(LevelManager& lm);
  static void LightFrom(LevelManager& lm, Item& item);
  static void LightRow(LevelManager& lm, int row);
  static void LightColumn(LevelManager& lm, int col);
  static void LightSquares(LevelManager& lm, bool row, int index);
};

}  // namespace bamboo::match3
