/*
 * Gives the shared catalogue rules the kitchen's store keys; on enabling, the base goes first,
 * then teaser flags, saved colours and partner apps' elements.
 */
#include "customisation/catalogue/DecorKuhinja.h"

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DecorKuhinja);

void DecorKuhinja::Bind(FieldBinder& b) {
  b("pathToResourcesZidovi", pathToResourcesZidovi)("pathToResourcesStoljnaci", pathToResourcesStoljnaci);
  BindKatalog(b);
}

const DecorKatalog::Kljucevi& DecorKuhinja::kljucevi() const {
  static const Kljucevi k{"boughtKuhinja", "tempboughtKuhinja", "KuhinjaSeen", "KuhinjaSeen2", "kuhinjaActive0",
                          "TimeOfPurchaseKuhinja"};
  return k;
}

void DecorKuhinja::OnEnable() {
  DecorKatalog::OnEnable();
  SetItemsVisible();
  CitajBoje();
  CheckIfExternalGamesInstalled();
}

// Widens the shared rule, which remembers category 0 alone: 4 gives "kuhinjaActive4", while -1 or
// 5 gives an empty string, so that category is not applied. For 0 the result must stay equal to
// active0 above.
std::string DecorKuhinja::KljucPrimenjenog(int cat) const {
  return cat >= 0 && cat < kKategorija ? "kuhinjaActive" + std::to_string(cat) : "";
}

std::string DecorKuhinja::KljucBoje(int cat, int e) const {
  return "colorActiveKuhinjaC" + std::to_string(cat) + "E" + std::to_string(e);
}

void DecorKuhinja::CitajBoje() {
  for (size_t c = 0; c < catArray.size(); ++c)
    for (size_t e = 0; e < catArray[c].elements.size(); ++e) {
      Element& el = catArray[c].elements[e];
      // The present index doubles as the default, so a style without a stored colour keeps its
      // own.
      el.currentColorIndex = KeyStore::GetInt(KljucBoje(int(c), int(e)), el.currentColorIndex);
    }
}

}  // namespace bamboo
