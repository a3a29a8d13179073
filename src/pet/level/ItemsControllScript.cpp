/*
 * Pays and displays the reward of a level-up, and keeps chest unlocks and the count of new items
 * up to date. SetNewLevelUpDrop collects the level's items from the sorted catalogues, fills the
 * slots through PopuniSlot and sends the payout to the wallet as messages; DoubleReward repeats
 * the payout from the same tables. Both read Konstante::level, so it must already hold the new
 * level. Chest unlocks are applied again at Start, and the badge is recounted when the object is
 * disabled or the app pauses.
 */
#include "pet/level/ItemsControllScript.h"

#include <algorithm>

#include "bridge/Binder.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "pet/level/KatalogNivoa.h"
#include "pet/level/TekstNaObjektu.h"
#include "pet/levelup/RewardDijalogDoubleReward.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ItemsControllScript);

namespace {
// Levels below 1 are treated as level 1, so the index is never negative.
int Indeks(int level) { return std::max(level, 1) - 1; }

// Interface texts of the first six foods, by food number.
constexpr int kTekstHrane[] = {188, 190, 193, 191, 189, 192};
constexpr int kTekstKamenja = 125;

std::vector<KatalogNivoa*> Katalozi(Engine& engine) {
  auto k = engine.FindObjectsOfType<KatalogNivoa>(true);
  // The search order isn't relied on: the sort decides which items come first in the slots. Being
  // stable, it keeps catalogues of equal rank in the order found.
  std::stable_sort(k.begin(), k.end(), [](auto* a, auto* b) { return a->RedKataloga() < b->RedKataloga(); });
  return k;
}

// Catalogues ranked after Izgled are left out of both the chest unlocks and the badge count.
bool ProdajeIzKovcega(const KatalogNivoa* k) { return k->RedKataloga() <= KatalogNivoa::Izgled; }
}  // namespace

void ItemsControllScript::Bind(FieldBinder& b) {
  b("coinsKontroler", coinsKontroler)("kontrolaProtoka", kontrolaProtoka);
  b("dugmici", dugmici)("slike", slike)("tekstovi", tekstovi)("ikonice", ikonice);
  b("kolicinaNovcicaKojaSeDodajeTextNajnovijiLvlUp", kolicinaNovcicaKojaSeDodajeTextNajnovijiLvlUp);
  b("kolicinaDijamanataKojaSeDodajeTextNajnovijiLvlUp", kolicinaDijamanataKojaSeDodajeTextNajnovijiLvlUp);
}

void ItemsControllScript::Start() { ProveriZaSvakiSlucaj(); }

void ItemsControllScript::OnDisable() { PrebrojNevidjeneStvari(); }

void ItemsControllScript::OnApplicationPause(bool paused) {
  if (paused) PrebrojNevidjeneStvari();
}

// ---------------------------------------------------------------- tables

int ItemsControllScript::DodajKoine(int level) {
  int i = Indeks(level);
  // Level 1 pays 50, level 2 pays 60 and level 29 pays 330; from level 30 on it is a flat 350.
  return i < kBrojNivoaUTabeli ? 50 + 10 * i : kKoiniPosleTabele;
}

int ItemsControllScript::DodajDijamente(int level) {
  int i = Indeks(level);
  if (i >= kBrojNivoaUTabeli) return kDijamantiPosleTabele;
  // i + 1 is the level again, now at least 1. Levels ending in 4 or 9 pay more: level 9 gives 10
  // and level 14 gives 15, while level 10 gives 2.
  switch (i + 1) {
    case 4: case 9: return 10;
    case 14: case 19: return 15;
    case 24: case 29: return 20;
    default: return 2;
  }
}

// The result is an index into ikonice, so the order of that list in the scene must match these
// numbers. Kinds not named here share icon 0.
int ItemsControllScript::ChangeTypeToIconIndex(TypeOfDressElement kind) {
  using T = TypeOfDressElement;
  switch (kind) {
    case T::KapeKose: return 5;
    case T::Krzna: return 1;
    case T::Kostimi: return 2;
    case T::Outfits: return 3;
    case T::Naocare: return 4;
    case T::elementiDnevna: return 6;
    case T::elementiKuhinja: return 7;
    case T::elementiKupatilo: return 8;
    case T::elementiSpavaca: return 9;
    case T::GameStones: return 10;
    case T::Hrana: return 13;
    default: return 0;
  }
}

std::string ItemsControllScript::SrediTekst(const std::string& tekst, const std::string& jezik) {
  const size_t granica = jezik == "Japanski" ? 11 : 18;
  // The limit counts the positions in this list, not bytes, so text with multi-byte characters is
  // measured by its characters.
  std::vector<size_t> znaci = TekstNaObjektu::PocetciZnakova(tekst);
  if (znaci.size() < granica) return tekst;
  // Searches backwards for the last space within the limit, so the first line is as long as it can
  // be. "Red Winter Jacket With Hood" has a space at position 17 and becomes "Red Winter Jacket "
  // and "With Hood". The unsigned index is tested before it is lowered, so it stops after 0. With
  // no space there, the text stays whole.
  for (size_t i = granica; i-- > 0;)
    if (tekst[znaci[i]] == ' ') return tekst.substr(0, znaci[i] + 1) + "\n" + tekst.substr(znaci[i] + 1);
  return tekst;
}

// ---------------------------------------------------------------- the level's items

std::vector<LevelElement> ItemsControllScript::CheckAllElementsOnLevel(int level) const {
  std::vector<LevelElement> sve;
  for (KatalogNivoa* k : Katalozi(engine())) {
    std::vector<LevelElement> deo = k->ReturnElementsOnLevel(level);
    sve.insert(sve.end(), deo.begin(), deo.end());
  }
  return sve;
}

std::string ItemsControllScript::TekstStavke(const LevelElement& e) const {
  // All game stones share one text. The range test keeps the food number inside the six-entry
  // array; later foods take their name from the item texts, like everything else.
  if (e.typeOfElement == TypeOfDressElement::GameStones) return ekrani::TekstInterfejs(engine(), kTekstKamenja);
  if (e.typeOfElement == TypeOfDressElement::Hrana && e.nameOfElementIndex >= 0 && e.nameOfElementIndex < 6)
    return ekrani::TekstInterfejs(engine(), kTekstHrane[e.nameOfElementIndex]);
  return lokalizacija::Tekst(engine(), lokalizacija::kItems, e.nameOfElementIndex);
}

void ItemsControllScript::PopuniSlot(size_t i, const LevelElement& e) {
  if (i < slike.size() && slike[i]) {
    GameObject* drzac = slike[i];
    // The copies of an earlier filling go at the end of the frame; they leave the slot now.
    while (!drzac->children().empty()) {
      GameObject* stara = drzac->children().back();
      stara->SetActive(false);
      // Leaving the parent is what shortens children() and ends the loop.
      stara->SetParent(nullptr);
      engine().Destroy(stara);
    }
    size_t ikona = static_cast<size_t>(ChangeTypeToIconIndex(e.typeOfElement));
    if (ikona < ikonice.size() && ikonice[ikona]) {
      GameObject* kopija = engine().scenes().Clone(*ikonice[ikona], drzac);
      kopija->transform().setLocalPosition({});
      // The drawing in ikonice may itself be switched off, so the copy is switched on explicitly.
      kopija->SetActive(true);
    } else {
      Log::Warning(Log::Cat("ItemsContoller: no icon ", ikona, " for slot ", i));
    }
  }
  if (i < tekstovi.size())
    TekstNaObjektu::Postavi(tekstovi[i], SrediTekst(TekstStavke(e), KeyStore::GetString("jezik", "Engleski")));
}

// Nothing here remembers that a level was paid, so each call pays again: send the message once per
// level-up.
void ItemsControllScript::SetNewLevelUpDrop() {
  const int level = Konstante::level;
  std::vector<LevelElement> lista = CheckAllElementsOnLevel(level);
  for (size_t j = 0; j < dugmici.size(); ++j)
    if (dugmici[j]) dugmici[j]->SetActive(j < lista.size());
  // With 4 slots and 6 items, only the first four in catalogue order are shown. With 2 items, the
  // last two slots are hidden.
  const size_t n = std::min(dugmici.size(), lista.size());
  for (size_t i = 0; i < n; ++i) PopuniSlot(i, lista[i]);

  if (kontrolaProtoka)
    kontrolaProtoka->SendMessage("DodajKesicuStikera", {}, SendMessageOptions::DontRequireReceiver);
  // The same value is sent to the wallet and written in the window, so the two can't differ.
  if (int d = DodajDijamente(level); d > 0) {
    if (coinsKontroler)
      coinsKontroler->SendMessage("PovecajBrojDijamanata", d, SendMessageOptions::DontRequireReceiver);
    TekstNaObjektu::Postavi(kolicinaDijamanataKojaSeDodajeTextNajnovijiLvlUp, std::to_string(d));
  }
  if (int c = DodajKoine(level); c > 0) {
    if (coinsKontroler) coinsKontroler->SendMessage("PovecajBrojKoina", c, SendMessageOptions::DontRequireReceiver);
    TekstNaObjektu::Postavi(kolicinaNovcicaKojaSeDodajeTextNajnovijiLvlUp, std::to_string(c));
  }
}

// At level 4 this pays another 80 coins and 10 diamonds, while the dialog shows 160 and 20. It
// assumes the first payout was made and the level hasn't changed since.
void ItemsControllScript::DoubleReward() {
  const int level = Konstante::level;
  const int c = DodajKoine(level), d = DodajDijamente(level);
  if (coinsKontroler) {
    if (c > 0) coinsKontroler->SendMessage("PovecajBrojKoina", c, SendMessageOptions::DontRequireReceiver);
    if (d > 0) coinsKontroler->SendMessage("PovecajBrojDijamanata", d, SendMessageOptions::DontRequireReceiver);
  }
  // The totals are set before the message that opens the dialog, so they are ready when it
  // appears.
  RewardDijalogDoubleReward::coins = 2 * c;
  RewardDijalogDoubleReward::diamonds = 2 * d;
  if (kontrolaProtoka) kontrolaProtoka->SendMessage("UpaliRewardDoubledDijalog");
}

// ---------------------------------------------------------------- chests and the badge

void ItemsControllScript::UnlockBoughtItems(int kind) {
  for (KatalogNivoa* k : Katalozi(engine()))
    if (ProdajeIzKovcega(k)) k->SetItemsUnlocked(kind);
}

void ItemsControllScript::ProveriZaSvakiSlucaj() {
  // Only the key's presence counts, not its value. This runs at every start, so the same unlock is
  // applied repeatedly.
  if (KeyStore::HasKey("kovceg1kupljen")) UnlockBoughtItems(Konstante::Chest1);
  if (KeyStore::HasKey("kovceg2kupljen")) UnlockBoughtItems(Konstante::Chest2);
  if (KeyStore::HasKey("kovceg3kupljen")) UnlockBoughtItems(Konstante::Chest3);
}

void ItemsControllScript::PrebrojNevidjeneStvari() {
  int ukupno = KeyStore::GetIntInRange("NeotvoreniStikeri", 0, 0, KeyStore::kNajveciBrojac);
  // The total starts from the unopened sticker bags, and each addition is kept between 0 and
  // kNajveciBrojac.
  for (KatalogNivoa* k : Katalozi(engine()))
    if (ProdajeIzKovcega(k)) ukupno = KeyStore::SumInRange(ukupno, k->CountNewElements(), 0, KeyStore::kNajveciBrojac);
  Log::Info("PodesiBadgeNewStuff " + std::to_string(ukupno));
  Binder::PodesiBadgeNewStuff(std::to_string(ukupno));
}

// ---------------------------------------------------------------- sounds

void ItemsControllScript::PustiZvukeLevelUp(bool third) {
  // Waits add up: sound 18 plays at once, 13 at 1.65 s, 14 at 2.0 s, 15 at 2.35 s and, if third is
  // set, 16 at 2.75 s. Without it that step is silent but still takes its time.
  StartRoutine("PustiZvukeLevelUp",
               NizZvukova(engine(), {{0, 18}, {1.65, 13}, {0.35, 14}, {0.35, 15}, {0.4, third ? 16 : -1}, {0.5, -1}}));
}

void ItemsControllScript::PustiZvukeLevelUpMax() {
  // The closing -1 step plays nothing and only keeps the routine running until 2.1 s.
  StartRoutine("PustiZvukeLevelUpMax", NizZvukova(engine(), {{0, 18}, {1.65, 13}, {0.45, -1}}));
}

// The steps are taken by value because the routine outlives the call that starts it; a reference
// to the caller's temporary list would dangle after the first wait.
Routine ItemsControllScript::NizZvukova(Engine& engine, std::vector<KorakZvuka> koraci) {
  for (const KorakZvuka& k : koraci) {
    if (k.posle > 0) co_await Wait(k.posle);
    if (k.zvuk >= 0) ekrani::PustiZvuk(engine, k.zvuk);
  }
}

}  // namespace bamboo
