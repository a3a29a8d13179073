/*
 * Gives the shared catalogue rules the bedroom's store keys, and follows the base's enabling with
 * the check for partner apps.
 */
#include "customisation/catalogue/DecorSpavaca.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DecorSpavaca);

void DecorSpavaca::Bind(FieldBinder& b) {
  b("pathToResourcesZidovi", pathToResourcesZidovi)("pathToResourcesPosteljine", pathToResourcesPosteljine);
  BindKatalog(b);
}

const DecorKatalog::Kljucevi& DecorSpavaca::kljucevi() const {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const Kljucevi k{"boughtSpavaca", "tempboughtSpavaca", "SpavacaSeen", "SpavacaSeen2", "spavacaActive0",
                          "TimeOfPurchaseSpavaca"};
  return k;
}

void DecorSpavaca::OnEnable() {
  DecorKatalog::OnEnable();
  CheckIfExternalGamesInstalled();
}

std::string DecorSpavaca::KljucBoje(int cat, int e) const {
  return "colorActiveSpavacaC" + std::to_string(cat) + "E" + std::to_string(e);
}

}  // namespace bamboo
