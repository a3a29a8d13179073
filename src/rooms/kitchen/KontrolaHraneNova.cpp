/*
 * Shows the owned foods as a ring that turns past three visible positions, with a fourth for the
 * food coming in. Izgradi loads the stock into zaliha and builds listaDostupneHrane from it;
 * leviItem, srednjiItem and desniItem are iterators into that list, with end() meaning no food.
 * The arrows shift the three iterators, and PojeoHranu lowers the stock and closes the gap an
 * eaten food leaves. Plate labels are read from zaliha, so it must change before a plate is set.
 * Changes are saved on hiding, pausing or quitting.
 */
#include "rooms/kitchen/KontrolaHraneNova.h"

#include <algorithm>
#include <array>

#include "core/sound/KontrolaZvuka.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"
#include "rooms/kitchen/ProveraHranaNaTanjiru.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaHraneNova);

// All three start at end(), so Na returns null and the arrows do nothing until Izgradi has run.
KontrolaHraneNova::KontrolaHraneNova()
    : leviItem(listaDostupneHrane.end()), srednjiItem(listaDostupneHrane.end()), desniItem(listaDostupneHrane.end()) {}

void KontrolaHraneNova::Bind(FieldBinder& b) {
  b("hranaDrinks", hranaDrinks)("hranaFast", hranaFast)("hranaFruits", hranaFruits)("hranaMeals", hranaMeals)(
      "hranaSweet", hranaSweet)("hranaVeggies", hranaVeggies)("hranaPotions", hranaPotions)(
      "TanjiriHolderiHrane", TanjiriHolderiHrane)("brojHraneNaTanjiru", brojHraneNaTanjiru)("tanjiriSvi", tanjiriSvi)(
      "strelice", strelice)("kontrolaZvuka", kontrolaZvuka);
}

void KontrolaHraneNova::InspectExtra(nlohmann::json& e) const {
  for (int k = 0; k < ZalihaHrane::kBrojKategorija; ++k) e[ZalihaHrane::kKategorije[k].kljuc] = zaliha[k];
  nlohmann::json lista = nlohmann::json::array();
  for (const JednaHrana& h : listaDostupneHrane) lista.push_back({h.idHrane, h.kolicinaHrane});
  e["listaDostupneHrane"] = lista;
  for (int p = 0; p < 3; ++p) {
    const JednaHrana* h = Na(p);
    // A position without food is written as null.
    e[std::array{"leviItem", "srednjiItem", "desniItem"}[p]] = h ? nlohmann::json(h->idHrane) : nlohmann::json();
  }
  e["stanjeTanjira"] = stanjeTanjira;
  e["brojDostupnihUkupno"] = brojDostupnihUkupno;
}

void KontrolaHraneNova::OnEnable() { Izgradi(); }

void KontrolaHraneNova::OnDisable() { ZalihaHrane::Sacuvaj(zaliha); }

void KontrolaHraneNova::OnApplicationPause(bool paused) {
  // Hiding has already saved the stock, and a hidden carousel's copy may since have become older
  // than the saved one, so only a shown one writes.
  if (paused && isActiveAndEnabled()) ZalihaHrane::Sacuvaj(zaliha);
}

void KontrolaHraneNova::OnApplicationQuit() {
  if (isActiveAndEnabled()) ZalihaHrane::Sacuvaj(zaliha);
}

// ---------------------------------------------------------------- the ring

KontrolaHraneNova::Mesto KontrolaHraneNova::Posle(Mesto m) {
  // An empty list has no first element to wrap to.
  if (listaDostupneHrane.empty()) return listaDostupneHrane.end();
  // Past the last food comes the first: in a ring of 3, 104, 205, the food after 205 is 3.
  if (m == listaDostupneHrane.end() || ++m == listaDostupneHrane.end()) return listaDostupneHrane.begin();
  return m;
}

KontrolaHraneNova::Mesto KontrolaHraneNova::Pre(Mesto m) {
  if (listaDostupneHrane.empty()) return listaDostupneHrane.end();
  // Stepping back from end() gives the last food, so in that same ring the food before 3 is 205.
  if (m == listaDostupneHrane.begin()) m = listaDostupneHrane.end();
  return --m;
}

const JednaHrana* KontrolaHraneNova::Na(int pozicija) const {
  const Mesto m = pozicija == 0 ? leviItem : pozicija == 1 ? srednjiItem : desniItem;
  return m == listaDostupneHrane.end() ? nullptr : &*m;
}

// The order of nizovi must match the category numbers. A slot beyond the bound list gives null,
// and the plate then gets a label without a picture.
GameObject* KontrolaHraneNova::Stavka(int kategorija, int slot) const {
  const std::vector<GameObject*>* nizovi[] = {&hranaDrinks, &hranaFast,    &hranaFruits, &hranaMeals,
                                              &hranaSweet,  &hranaVeggies, &hranaPotions};
  if (kategorija < 0 || kategorija >= ZalihaHrane::kBrojKategorija) return nullptr;
  const auto& niz = *nizovi[kategorija];
  return slot >= 0 && slot < int(niz.size()) ? niz[slot] : nullptr;
}

// Counts kinds of food, not units: stocks of 2, 0 and 5 count as 2.
int KontrolaHraneNova::Prebroj() const {
  int n = 0;
  for (const auto& niz : zaliha) n += int(std::count_if(niz.begin(), niz.end(), [](int v) { return v > 0; }));
  return n;
}

void KontrolaHraneNova::PrikaziStrelice() {
  // Three foods fit on view at once, so turning helps only from the fourth on.
  for (GameObject* s : strelice)
    if (s) s->SetActive(brojDostupnihUkupno > 3);
}

void KontrolaHraneNova::Izgradi() {
  stanjeTanjira = 0;
  listaDostupneHrane.clear();
  // Clearing the list made the old iterators invalid, so they are reset before anything reads
  // them.
  leviItem = srednjiItem = desniItem = listaDostupneHrane.end();
  zaliha = ZalihaHrane::Ucitaj();
  ZalihaHrane::DodajPrviPut(zaliha);
  brojDostupnihUkupno = Prebroj();
  PrikaziStrelice();
  for (int k = 0; k < ZalihaHrane::kNapici; ++k)
    for (int s = 0; s < int(zaliha[k].size()); ++s)
      if (zaliha[k][s] > 0) listaDostupneHrane.push_back(JednaHrana::Napravi(k, s, zaliha[k][s]));
  bool prvi = true;
  const auto& napici = zaliha[ZalihaHrane::kNapici];
  for (int s = 0; s < int(napici.size()); ++s) {
    if (napici[s] <= 0) continue;
    const JednaHrana h = JednaHrana::Napravi(ZalihaHrane::kNapici, s, napici[s]);
    // The first owned potion goes to the front and thus to the left plate, the others to the back.
    // Foods 3 and 104 with potions in slots 0 and 2 give the ring potion 0, 3, 104, potion 2.
    prvi ? listaDostupneHrane.push_front(h) : listaDostupneHrane.push_back(h);
    prvi = false;
  }
  // What the plates held at the last showing goes; only this showing's foods are put on them.
  for (int t = 0; t < int(TanjiriHolderiHrane.size()); ++t) {
    GameObject* holder = TanjiriHolderiHrane[t];
    if (!holder) continue;
    while (!holder->children().empty()) {
      GameObject* stara = holder->children().front();
      // Reparenting takes the item out of the holder's children, which is what ends this loop.
      stara->SetParent(gameObject());
      stara->transform().setPosition(kSklonjeno);
    }
    Natpis(t, 0);
  }
  const int n = int(listaDostupneHrane.size());
  // Each iterator is set only if the list reaches that far; with two foods desniItem stays at
  // end().
  if (n > 0) Postavi(leviItem = listaDostupneHrane.begin(), 0);
  if (n > 1) Postavi(srednjiItem = std::next(leviItem), 1);
  if (n > 2) Postavi(desniItem = std::next(srednjiItem), 2);
  ProveriSveTanjire();
}

// Counts from a fresh read of the saved stock, which also replaces zaliha; the ring and the plates
// are left as they are.
int KontrolaHraneNova::VratiBrojHrana() {
  zaliha = ZalihaHrane::Ucitaj();
  return Prebroj();
}

// ---------------------------------------------------------------- the plates

void KontrolaHraneNova::Natpis(int tanjir, int broj) {
  if (tanjir < int(brojHraneNaTanjiru.size()) && brojHraneNaTanjiru[tanjir])
    brojHraneNaTanjiru[tanjir]->text = std::to_string(broj);
}

void KontrolaHraneNova::Postavi(Mesto m, int pozicija) {
  // At end() there is nothing to place, and the plate keeps what it has.
  if (m != listaDostupneHrane.end()) PostaviHranu(m->tipHrane, m->redniBrojHrane, Tanjir(pozicija));
}

// Puts one item on a plate and moves a different one there out of view, back under this object. If
// the same item is already there, only its label and place are refreshed. The category and slot
// must be valid stock indexes, as those taken from the ring are.
void KontrolaHraneNova::PostaviHranu(int kategorija, int slot, int tanjir) {
  if (tanjir < 0 || tanjir >= int(TanjiriHolderiHrane.size()) || !TanjiriHolderiHrane[tanjir]) return;
  GameObject* holder = TanjiriHolderiHrane[tanjir];
  GameObject* stavka = Stavka(kategorija, slot);
  if (!holder->children().empty() && holder->children().front() != stavka) {
    GameObject* stara = holder->children().front();
    Natpis(tanjir, 0);
    stara->transform().setPosition(kSklonjeno);
    stara->SetParent(gameObject());
  }
  Natpis(tanjir, zaliha[kategorija][slot]);
  if (stavka) {
    // A food has one item object, so placing it here also takes it off any plate it was on.
    stavka->SetParent(holder);
    stavka->transform().setPosition(holder->transform().position());
    stavka->SetActive(true);
  }
  ProveriSveTanjire();
}

void KontrolaHraneNova::ProveriSveTanjire() {
  for (ProveraHranaNaTanjiru* t : tanjiriSvi)
    if (t) t->ProveriTanjire();
}

// ---------------------------------------------------------------- turning

void KontrolaHraneNova::StrelicaLevo() {
  if (desniItem == listaDostupneHrane.end()) return;
  const Mesto e = Posle(desniItem);
  // The incoming food is placed before the iterators and stanjeTanjira move on, while position 3
  // still means the spare plate of the old arrangement.
  Postavi(e, 3);
  leviItem = srednjiItem;
  srednjiItem = desniItem;
  desniItem = e;
  // Counts down through 3, 2, 1, 0 and round again; StrelicaDesno counts up, so one turn each way
  // restores the state.
  stanjeTanjira = stanjeTanjira == 0 ? 3 : stanjeTanjira - 1;
  ProveriSveTanjire();
}

void KontrolaHraneNova::StrelicaDesno() {
  if (leviItem == listaDostupneHrane.end()) return;
  // The mirror of StrelicaLevo: the food before the left one comes in and the right one leaves the
  // view.
  const Mesto e = Pre(leviItem);
  Postavi(e, 3);
  desniItem = srednjiItem;
  srednjiItem = leviItem;
  leviItem = e;
  stanjeTanjira = stanjeTanjira == 3 ? 0 : stanjeTanjira + 1;
  ProveriSveTanjire();
}

// ---------------------------------------------------------------- eating

void KontrolaHraneNova::PojeoHranu(std::string ime) {
  const auto stavka = ZalihaHrane::Procitaj(ime);
  // A name that cannot be read changes no stock; the plates are only checked again.
  if (!stavka) return ProveriSveTanjire();
  // The stock never goes below nothing, whatever the caller offered.
  int& zaSlot = zaliha[stavka->kategorija][stavka->slot];
  // The stock is lowered before the ring is searched, so the labels set below already show the new
  // count.
  zaSlot = std::max(0, zaSlot - 1);
  const int id = stavka->kategorija * 100 + stavka->slot;
  const Mesto m = std::find_if(listaDostupneHrane.begin(), listaDostupneHrane.end(),
                               [id](const JednaHrana& h) { return h.idHrane == id; });
  if (m == listaDostupneHrane.end()) return ProveriSveTanjire();
  if (m->kolicinaHrane > 0) m->SmanjiKolicinuZaJedan();
  if (kontrolaZvuka) kontrolaZvuka->PustiZvukInterface(kZvukPojeo);

  if (m->kolicinaHrane > 0) {
    for (int p = 0; p < 3; ++p)
      if ((p == 0 ? leviItem : p == 1 ? srednjiItem : desniItem) == m) Postavi(m, p);
    return ProveriSveTanjire();
  }
  --brojDostupnihUkupno;
  PrikaziStrelice();
  // The count is already lowered, so above 2 means at least three foods remain and one of them can
  // fill the gap. With fewer, the neighbour in the ring would be a food already on view, so the
  // label just drops to 0 and the eaten food keeps its place in the list.
  const bool dosta = brojDostupnihUkupno > 2;
  if (m == leviItem) {
    if (dosta) {
      // The neighbour is taken before the erase, which makes m invalid. With A, B, C on view and D
      // waiting, eating A brings in D, and the plates read D, B, C.
      leviItem = Pre(m);
      listaDostupneHrane.erase(m);
      Postavi(leviItem, 0);
    } else {
      Natpis(Tanjir(0), 0);
    }
  } else if (m == srednjiItem) {
    if (dosta) {
      listaDostupneHrane.erase(m);
      // m is gone by now, so the replacement is found from the right food: eating B from A, B, C,
      // D leaves A, C, D and picks D.
      const Mesto e = Posle(desniItem);
      // Moves D in front of C, giving A, D, C, so the ring matches the plates; otherwise the next
      // turn would bring in the wrong food. Splicing keeps the iterators valid.
      listaDostupneHrane.splice(desniItem, listaDostupneHrane, e);
      srednjiItem = e;
      Postavi(srednjiItem, 1);
    } else {
      Natpis(Tanjir(1), 0);
    }
  } else if (m == desniItem) {
    if (dosta) {
      // Eating C from A, B, C, D brings in D, which already follows B once C is erased, so nothing
      // has to move.
      desniItem = Posle(m);
      listaDostupneHrane.erase(m);
      Postavi(desniItem, 2);
    } else {
      Natpis(Tanjir(2), 0);
    }
  }
  ProveriSveTanjire();
}

}  // namespace bamboo
