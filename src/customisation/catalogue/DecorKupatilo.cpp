/*
 * Gives the shared catalogue rules the bathroom's store keys, and passes the day's unlocking to
 * the base after logging it.
 */
#include "customisation/catalogue/DecorKupatilo.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DecorKupatilo);

void DecorKupatilo::Bind(FieldBinder& b) {
  b("pathToResourcesZidovi", pathToResourcesZidovi)("pathToResourcesPodovi", pathToResourcesPodovi);
  b("pathToResourcesTepisi", pathToResourcesTepisi);
  BindKatalog(b);
}

const DecorKatalog::Kljucevi& DecorKupatilo::kljucevi() const {
  // Matched to the fields of Kljucevi by position. Saved purchases are found by these words, so
  // changing one loses sight of them.
  static const Kljucevi k{"boughtBathroom", "tempboughtKupatilo", "BathroomSeen", "BathroomSeen2", "bathActive0",
                          "TimeOfPurchaseKupatilo"};
  return k;
}

void DecorKupatilo::OnEnable() {
  DecorKatalog::OnEnable();
  CheckIfExternalGamesInstalled();
}

// The "E" keeps the numbers apart: category 1, element 12 gives C1E12, category 11, element 2
// gives C11E2.
std::string DecorKupatilo::KljucBoje(int cat, int e) const {
  return "colorActiveBathC" + std::to_string(cat) + "E" + std::to_string(e);
}

void DecorKupatilo::SetItemsUnlocked(int kojiDan) {
  Log::Info(Log::Cat("************ SetItemsUnlocked ********** ", kojiDan));
  DecorKatalog::SetItemsUnlocked(kojiDan);
}

}  // namespace bamboo
