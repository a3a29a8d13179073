#pragma once
// One card of an opened bag: the sticker's frame by rarity, its name and, the first time the child
// ever gets this sticker, a "new" badge.
#include <string>

#include "album/core/Stickers_Item.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextMesh;

class OpenedStickerPositions : public Component {
  BAMBOO_COMPONENT(OpenedStickerPositions)
 public:
  GameObject* ordinaryItem = nullptr;
  GameObject* rareItem = nullptr;
  GameObject* epicItem = nullptr;
  GameObject* newBadge = nullptr;
  TextMesh* itemName = nullptr;

  void Bind(FieldBinder& b) override;
  void SetPosition(StickerType type, const std::string& name, bool isNew);
};

}  // namespace bamboo
