#pragma once
// The album's heads-up counts: the duplicates held, the stickers still to place, and the name of
// the sticker waiting at the start slot. Placing the last waiting sticker of a visit tells the house
// that the pet's gems were set (it turns that into a happier pet).
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class StickersMain;
class TextMesh;

class StickersInterfaceMain : public Component {
  BAMBOO_COMPONENT(StickersInterfaceMain)
 public:
  StickersMain* StickersMainHolder = nullptr;
  TextMesh* duplicatesCount = nullptr;
  TextMesh* newStickersCount = nullptr;
  TextMesh* StickerName = nullptr;
  // Shown while the count beside it is above 0.
  GameObject* duplicatesBadge = nullptr;
  GameObject* newStickersBadge = nullptr;
  bool postavljenStiker = false;

  static void RegisterMethods(auto& t) {
    using S = StickersInterfaceMain;
    t.Add("ReadAndShowDuplicatesNumber", &S::ReadAndShowDuplicatesNumber);
    t.Add("ReadAndShowNewStickersNumber", &S::ReadAndShowNewStickersNumber);
    t.Add("PostavljenStikerNaMesto", &S::PostavljenStikerNaMesto);
    t.Add("ShowStickerToPlaceName", &S::ShowStickerToPlaceName);
    t.Add("HideStickerToPlaceName", &S::HideStickerToPlaceName);
  }
  void Bind(FieldBinder& b) override;

  // The sum of the stored duplicate counts.
  void ReadAndShowDuplicatesNumber();
  // The stickers received and not yet placed.
  void ReadAndShowNewStickersNumber();
  void PostavljenStikerNaMesto() { postavljenStiker = true; }
  void ShowStickerToPlaceName(std::string s) { PostaviIme(s); }
  void HideStickerToPlaceName(std::string s) { PostaviIme(s); }
  void PostaviIme(const std::string& s);

  // The stored duplicate counts, each kept within 0 and the album's limit.
  static std::vector<int> ProcitajDuplikate(int n);
};

}  // namespace bamboo
