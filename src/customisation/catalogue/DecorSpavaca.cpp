#include "customisation/catalogue/DecorSpavaca.h"

#include <algorithm>

#include "bridge/Komunikacija.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DecorSpavaca);

void DecorSpavaca::Bind(FieldBinder& b) {
  b("pathToResourcesZidovi", pathToResourcesZidovi)("pathToResourcesPosteljine", pathToResourcesPosteljine);
  BindKatalog(b);
}

const DecorKatalog::Kljucevi& DecorSpavaca::kljucevi() const {
  static const Kljucevi k{"boughtSpavaca", "tempboughtSpavaca", "SpavacaSeen", "SpavacaSeen2", "spavacaActive0",
                          "TimeOfPurchaseSpavaca"};
  return k;
}

void DecorSpavaca::OnEnable() {
  DecorKatalog::OnEnable();
  CheckIfExternalGamesInstalled();
}

int DecorSpavaca::CenaSaDoplatom(int cena, int nivoElementa, int nivo) {
  if (nivo >= nivoElementa) return cena;
  return std::min(cena + (nivoElementa - nivo) * kDoplataPoNivou, kNajvecaCena);
}

int DecorSpavaca::getCurrentElementPrice() const {
  const Element* e = Prikazan();
  return e ? CenaSaDoplatom(e->price, e->unlockAtLvl, Nivo()) : 0;
}

void DecorSpavaca::CheckIfExternalGamesInstalled() {
  if (!engine().Find("Komunikacija")) return;
  const auto& paketi = Konstante::paketiEksternihIgara;
  if (Komunikacija::IsAppInstalled(paketi[0])) SetItemsUnlocked(Konstante::InstallGame1);
  if (Komunikacija::IsAppInstalled(paketi[1])) SetItemsUnlocked(Konstante::InstallGame2);
}

}  // namespace bamboo
