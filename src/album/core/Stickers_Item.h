#pragma once
// One sticker of the album and its rarity. A sticker's index in the album's list is its identity
// everywhere: in the stored arrays, in the per-sticker keys, in the name and offset tables, in the
// bag cards and in the duplicates list.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class GameObject;

enum class StickerType : int32_t { Common = 0, Rare = 1, Epic = 2 };
bool EnumFromString(std::string_view s, StickerType& out);

struct Stickers_Item {
  std::string StickerName;                // set at every initialisation from the name table
  GameObject* StickerToPlace = nullptr;   // the sticker the child drags
  GameObject* PositionToPlace = nullptr;  // its slot on its page
  int32_t PageOnWhichToPlace = 0;         // recomputed from the page hierarchy
  bool placed = false;
  bool active = false;  // received and waiting to be placed
  GameObject* AlbumPlace = nullptr;
  std::string stickerImage;    // the picture, by resource path
  bool newestSticker = false;  // drawn in the bag opened last
  StickerType Type = StickerType::Common;
  Vec2 offsetForStickerStartPos{1, 1};  // start slot, from the lower-right screen corner
  float startZRotation = 0;
  bool specialSticker = false;
  int32_t specialStickerReward = 0;  // coins paid when a special sticker is placed

  void Bind(FieldBinder& b) {
    b("StickerName", StickerName)("StickerToPlace", StickerToPlace)("PositionToPlace", PositionToPlace);
    b("PageOnWhichToPlace", PageOnWhichToPlace)("placed", placed)("active", active)("AlbumPlace", AlbumPlace);
    b("stickerImage", stickerImage)("newestSticker", newestSticker)("Type", Type);
    b("offsetForStickerStartPos", offsetForStickerStartPos)("startZRotation", startZRotation);
    b("specialSticker", specialSticker)("specialStickerReward", specialStickerReward);
  }
};

}  // namespace bamboo
