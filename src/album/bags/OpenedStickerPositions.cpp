/*
 * Dresses one card of an opened bag with its rarity frame, badge and name; StickerBagOpening calls
 * it before it turns the card on.
 */
#include "album/bags/OpenedStickerPositions.h"

#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(OpenedStickerPositions);

void OpenedStickerPositions::Bind(FieldBinder& b) {
  b("ordinaryItem", ordinaryItem)("rareItem", rareItem)("epicItem", epicItem)("newBadge", newBadge);
  b("itemName", itemName);
}

void OpenedStickerPositions::SetPosition(StickerType type, const std::string& name, bool isNew) {
  auto postavi = [](GameObject* o, bool on) {
    if (o) o->SetActive(on);
  };
  // A type outside these three leaves the frames as they were, while the badge and the name are
  // still set.
  if (type == StickerType::Common || type == StickerType::Rare || type == StickerType::Epic) {
    postavi(ordinaryItem, type == StickerType::Common);
    postavi(rareItem, type == StickerType::Rare);
    postavi(epicItem, type == StickerType::Epic);
  }
  postavi(newBadge, isNew);
  if (itemName) {
    itemName->text = name;
    // The font follows the language at the time of the call.
    itemName->font = std::string(FontFamilije(FontKlasaZaJezik(lokalizacija::TrenutniJezik())));
  }
}

}  // namespace bamboo
