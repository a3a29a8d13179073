/*
 * Fills one item button and remembers its kind, which a later tap turns into a message for the
 * screen flow. SetElement must run before KliknutoNaTebe, because trenutnoAktivan is the only link
 * between them.
 */
#include "pet/levelup/ElementsToUnlockInterface.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "pet/level/TekstNaObjektu.h"
#include "pet/level/TypeOfDressElement.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ElementsToUnlockInterface);

void ElementsToUnlockInterface::Bind(FieldBinder& b) {
  b("textt", textt)("texttDiamondsAndCoins", texttDiamondsAndCoins)("trenutnoAktivan", trenutnoAktivan);
  b("dugmeWatchVideoToDoubleCoins", dugmeWatchVideoToDoubleCoins);
}

// Writes both labels on every call, one of them empty, so a button that is used again shows
// nothing from its previous item.
void ElementsToUnlockInterface::SetElement(int kind, const std::string& name) {
  TekstNaObjektu::Postavi(textt, name);
  trenutnoAktivan = kind;
  const bool novac = kind == 11 || kind == 12;
  if (dugmeWatchVideoToDoubleCoins) dugmeWatchVideoToDoubleCoins->SetActive(novac);
  if (novac) {
    TekstNaObjektu::Postavi(texttDiamondsAndCoins, "+ " + name);
    TekstNaObjektu::Postavi(textt, "");
  } else {
    TekstNaObjektu::Postavi(texttDiamondsAndCoins, "");
  }
}

// The ranges rely on the order of TypeOfDressElement: Kreveti is 22, between Lampe (21) and
// SlikeSpavaca (25), and opens the bedroom. A kind inserted inside a range joins that room. Hrana
// (28) and unknown numbers give an empty string.
const char* ElementsToUnlockInterface::MestoZaVrstu(int kind) {
  // By the room each kind of item belongs to, as the catalogues number them: the pet's looks, then
  // the living room, kitchen, bathroom and bedroom, then coloring books and game stones.
  using T = TypeOfDressElement;
  auto v = [](T t) { return static_cast<int>(t); };
  if (kind >= v(T::KapeKose) && kind <= v(T::Outfits)) return "UpaliDressUpSobu";
  if (kind >= v(T::KanvasiDnevna) && kind <= v(T::elementiDnevna)) return "UpaliDecorSobuDnevnu";
  if (kind >= v(T::KuhinjskiElementi) && kind <= v(T::elementiKuhinja)) return "UpaliDecorSobuKuhinju";
  if (kind >= v(T::Lavaboi) && kind <= v(T::elementiKupatilo)) return "UpaliDecorSobuKupatilo";
  if (kind >= v(T::Lampe) && kind <= v(T::SlikeSpavaca)) return "UpaliDecorSobuSpavacu";
  if (kind == v(T::ColoringBooks)) return "UpaliBojanke";
  if (kind == v(T::GameStones)) return "UpaliSobuStikeri";
  return "";
}

void ElementsToUnlockInterface::KliknutoNaTebe() {
  const char* mesto = MestoZaVrstu(trenutnoAktivan);
  // A kind without a place makes the tap do nothing.
  if (!*mesto) return;
  if (GameObject* tok = engine().Find("KontrolaProtokaKrozEkrane")) tok->SendMessage(mesto);
  else Log::Warning("KliknutoNaTebe: no KontrolaProtokaKrozEkrane");
}

}  // namespace bamboo
