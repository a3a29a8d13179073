#pragma once
// What a catalogue of the house (the rooms' decorations, the pet's looks, coloring books and game
// stones, foods) tells the level-up rewards: the items a level makes available, the items a bought
// chest unlocks and how many new items the player has not looked at yet. Each catalogue component
// derives from this; a catalogue that is not in the house simply adds nothing.
#include <vector>

#include "engine/kernel/Component.h"
#include "pet/level/LevelElement.h"

namespace bamboo {

class KatalogNivoa : public Component {
 public:
  // Where the catalogue's items stand in the level-up list.
  enum Red : int { Dnevna = 0, Kuhinja, Kupatilo, Spavaca, Izgled, KamenjeIBojanke, Hrana };

  virtual Red RedKataloga() const = 0;
  // The items whose unlock level is exactly `level`, in the catalogue's own order.
  virtual std::vector<LevelElement> ReturnElementsOnLevel(int level) const = 0;
  // Only the rooms and the pet's looks sell items from chests and count unseen items.
  virtual void SetItemsUnlocked(int /*kind*/) {}
  virtual int CountNewElements() const { return 0; }
};

}  // namespace bamboo
