/*
 * Adds the living room's own parts to the shared catalogue: its resource paths, its storage keys
 * and the night look of one style. On enabling, the night data goes in first, then the base class
 * loads the saved flags.
 */
#include "customisation/catalogue/DecorDnevna.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DecorDnevna);

void DecorDnevna::Bind(FieldBinder& b) {
  b("pathToResourcesZidovi", pathToResourcesZidovi)("pathToResourcesPodovi", pathToResourcesPodovi);
  b("pathToResourcesTepisi", pathToResourcesTepisi);
  BindKatalog(b);
  b("nocnaOgrada", nocnaOgrada);
}

const DecorKatalog::Kljucevi& DecorDnevna::kljucevi() const {
  // Built once and kept for the whole run, so the returned reference stays valid.
  static const Kljucevi k{"boughtDnevna", "tempboughtDnevna", "DnevnaSeen", "DnevnaSeen2", "dnevnaActive0",
                          "TimeOfPurchaseDnevna"};
  return k;
}

void DecorDnevna::OnEnable() {
  ChechDayNight();
  DecorKatalog::OnEnable();
  SetItemsVisible();
}

float DecorDnevna::getTimeForItem() const { return Prikazan() ? Prikazan()->timeForUnlock : 0; }

int DecorDnevna::tipKovcega() const { return Prikazan() ? Prikazan()->tipOtklj : 0; }

void DecorDnevna::ChechDayNight() {
  if (!JeNoc(time().Now().Civil().hour)) {
    Log::Debug("dan je");
    return;
  }
  Log::Info("noc je");
  if (catArray.empty() || catArray[0].elements.size() < 2) {
    Log::Warning("ChechDayNight: the catalogue has no second style for the night");
    return;
  }
  Element& stil = catArray[0].elements[1];
  // A style authored with fewer objects gets room for the night object instead of a write past
  // its list.
  if (stil.Objects.size() < 3) stil.Objects.resize(3, nullptr);
  // A style with one object ends up as that object, an empty slot and the night object.
  stil.Objects[2] = nocnaOgrada;
  stil.ZidTextureName = "4";
}

// Takes ownership from every element that is not active, in memory only; temp_bought stays as it
// was.
void DecorDnevna::LockAllItems() {
  for (Category& c : catArray)
    for (Element& e : c.elements)
      if (!e.active) e.bought = false;
}

void DecorDnevna::ResetOtherElements(int) { Log::Info("ResetOtherElements"); }

}  // namespace bamboo
