/*
 * Puts a style of the room's catalogue onto the room's surfaces and objects. Previews, paging,
 * applying and restoring all pass through Prikazi, which switches objects, lays the looks, paints
 * the coloured surface and updates the seen and current flags. SetElement adds the step that marks
 * the style as applied, and the SetActiveData methods write the choice to KeyStore. Awake must run
 * before the first style is shown, since it records the colours that surfaces fall back to. The
 * catalogue is looked up on the same object at each call, and without one the methods do nothing
 * or return a default.
 */
#include "customisation/decor/ViewElement.h"

#include <algorithm>
#include <cmath>

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "customisation/catalogue/DecorKatalog.h"
#include "customisation/decor/IzgledMaterijala.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"
#include "engine/services/Resources.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ViewElement);

namespace {
// When several objects share the name, the first one found is used.
GameObject* Nadji(Engine& engine, const std::string& ime) {
  if (ime.empty()) return nullptr;
  const auto& svi = engine.FindAllNamed(ime);
  return svi.empty() ? nullptr : svi.front();
}
}  // namespace

DecorKatalog* ViewElement::Katalog() const { return gameObject()->GetComponent<DecorKatalog>(); }

int ViewElement::Level() const { return Konstante::level; }

void ViewElement::Awake() {
  // The surfaces' own colours, for a style whose look is missing.
  izvorneBoje_.clear();
  for (const Materijal& m : materijali) {
    GameObject* o = Nadji(engine(), m.objekat);
    auto* sr = o ? o->GetComponent<SpriteRenderer>() : nullptr;
    // A missing surface still gets an entry, so that index i here stays the index of `materijali`.
    izvorneBoje_.push_back(sr ? sr->color : Color{});
  }
}

void ViewElement::Start() {
  // Moved on the first frame rather than while the scene wakes, which walks the hierarchy.
  if (GameObject* s = Nadji(engine(), soba); s && ukrasi) ukrasi->SetParent(s);
  // Shows the applied style, which overwrites surface colours, so it must come after Awake has
  // recorded them.
  GetActiveData();
}

// `materijal` is the tiling entry, not the surface's place in the list, so a surface that borrows
// entry 0 also takes the wall's look. Styles chosen by number use the same number in each folder;
// by name, entries past 2 give an empty name.
std::string ViewElement::TeksturaZa(const Element& e, size_t materijal) const {
  const DecorKatalog* k = Katalog();
  if (spavaca || (k && k->IzgledPoBroju())) return std::to_string(e.materialID);
  switch (materijal) {
    case 0: return e.ZidTextureName;
    case 1: return e.PodTextureName;
    case 2: return e.TepihTextureName;
    default: return {};
  }
}

void ViewElement::Postavi(const std::vector<GameObject*>& objekti, bool upaljen) {
  for (GameObject* o : objekti)
    if (o) o->SetActive(upaljen);
}

// Covers category 0 alone, the one that holds the room styles.
void ViewElement::ResetAllElemetnts() {
  DecorKatalog* k = Katalog();
  if (!k || k->catArray.empty()) return;
  for (const Element& e : k->catArray[0].elements) Postavi(e.Objects, false);
}

void ViewElement::ChangeMaterialForCategory(int cat, int e) {
  DecorKatalog* k = Katalog();
  const Element* el = k ? k->ElementU(cat, e) : nullptr;
  if (!el) return;
  if (!spavaca && k->catArray[cat].categoryType != Category::Upgrade) return;
  for (size_t i = 0; i < materijali.size(); ++i) {
    const Materijal& m = materijali[i];
    GameObject* o = Nadji(engine(), m.objekat);
    if (!o) continue;
    // With `tiling` at -1 the surface at place 1 reads entry 1; with `tiling` at 0 it shares the
    // first entry. An entry beyond the style's list falls back to the default MaterialProps.
    const size_t t = m.tiling >= 0 ? static_cast<size_t>(m.tiling) : i;
    MaterialProps tiling = t < el->materialElements.size() ? el->materialElements[t] : MaterialProps{};
    if (m.kvadrat) {
      // The y tiling on both axes: as many across as keep the pattern's cells square on the surface.
      tiling.xTiling = tiling.yTiling;
      const auto* sr = o->GetComponent<SpriteRenderer>();
      // A surface 6 wide and 3 high with y tiling 4 gets 6 / 3 * 4 = 8 across. The lower bound of
      // 1 keeps a narrow surface from rounding to zero columns.
      if (sr && sr->size.y > 0)
        tiling.xTiling = std::max(1, static_cast<int>(std::lround(sr->size.x / sr->size.y * tiling.yTiling)));
    }
    Color izvorna = i < izvorneBoje_.size() ? izvorneBoje_[i] : Color{};
    IzgledMaterijala::Primeni(engine(), *o, m.folder + TeksturaZa(*el, t), tiling, izvorna);
  }
  Oboji(cat, e);
}

int ViewElement::BojaElementa(int cat, int e) const {
  const DecorKatalog* k = Katalog();
  const Element* el = k && !obojeno.empty() ? k->ElementU(cat, e) : nullptr;
  return el ? el->currentColorIndex : -1;
}

// Reads the colour stored in the element, so a new choice must be stored before this is called.
void ViewElement::Oboji(int cat, int e) {
  if (obojeno.empty()) return;
  GameObject* o = Nadji(engine(), obojeno);
  auto* sr = o ? o->GetComponent<SpriteRenderer>() : nullptr;
  if (!sr) return;
  const int boja = BojaElementa(cat, e);
  // A palette that does not reach the style's colour leaves the surface as it was.
  if (boja < 0 || boja >= static_cast<int>(palette.size())) {
    Log::Warning(Log::Cat("ViewElement: no colour ", boja, " in a palette of ", palette.size(), " for ", obojeno));
    return;
  }
  sr->color = palette[static_cast<size_t>(boja)];
}

void ViewElement::Prikazi(int cat, int e) {
  DecorKatalog* k = Katalog();
  Element* el = k ? k->ElementU(cat, e) : nullptr;
  if (!el) {
    Log::Warning(Log::Cat("ViewElement: no element ", e, " in category ", cat));
    return;
  }
  // All styles' objects go off before this one's go on; the other way round, an object shared by
  // two styles would end up hidden.
  ResetAllElemetnts();
  if (k->catArray[cat].categoryType == Category::Upgrade) {
    ChangeMaterialForCategory(cat, e);
    Postavi(el->Objects, true);
  } else {
    Log::Info("******* Greska za tip elementa");
  }
  k->currentCategoryIndex = cat;
  const int level = Level();
  // `seen` records a showing before purchase and `seen2` one after it. The second needs the first,
  // so an element bought without ever being seen does not get `seen2` here.
  if (!el->seen && level >= el->unlockAtLvl && !el->bought && !el->temp_bought) el->seen = true;
  if (el->seen && level >= el->unlockAtLvl && el->bought && el->temp_bought) el->seen2 = true;
  // Clearing the whole category first keeps a single current element, which the index searches and
  // the paging rely on.
  for (Element& d : k->catArray[cat].elements) d.current = false;
  el->current = true;
  // Left until last, when the surfaces have already taken their new looks.
  if (auto* r = engine().Service<Resources>()) r->UnloadUnused();
}

// Applies what is being previewed: the current element's index is stored under the category's key,
// then shown again and marked applied, and its colour is stored if it has a key. A category
// without a key, or without a current element, stores nothing.
void ViewElement::SetActiveDataForCategory(int cat) {
  DecorKatalog* k = Katalog();
  if (!k) return;
  if (const std::string kljuc = k->KljucPrimenjenog(cat); !kljuc.empty()) {
    const int i = k->getCurrentElementIndex(cat);
    if (const Element* el = k->ElementU(cat, i)) {
      KeyStore::SetInt(kljuc, i);
      SetElement(cat, i);
      if (const std::string boja = k->KljucBoje(cat, i); !boja.empty()) KeyStore::SetInt(boja, el->currentColorIndex);
    }
  }
  if (!spavaca) k->SetItemsVisible();
}

// Stores and saves the current style of category 0 without redrawing the room or marking the
// element as applied.
void ViewElement::SetActiveData() {
  DecorKatalog* k = Katalog();
  if (!k) return;
  const int i = k->getCurrentElementIndex(0);
  if (!k->ElementU(0, i)) return;
  KeyStore::SetInt(k->kljucevi().active0, i);
  KeyStore::Save();
}

void ViewElement::SetElement(int cat, int e) {
  Prikazi(cat, e);
  if (DecorKatalog* k = Katalog()) k->SetActiveProp(cat, e);
}

// Drops a preview by showing the applied style again. The badge is refreshed even when no applied
// style is found.
void ViewElement::GetActiveData() {
  DecorKatalog* k = Katalog();
  if (!k) return;
  const int i = k->IndeksPrimenjenog();
  if (k->ElementU(0, i)) SetElement(0, i);
  k->SetNewElementsBadgeMainInterface();
}

void ViewElement::ViewNextElement(int cat) {
  if (DecorKatalog* k = Katalog())
    PretragaKataloga(k->catArray, spavaca || k->PretragaVidiIzvore()).ViewNextElement(cat, Level(), [this](int c, int e) { Prikazi(c, e); });
}

void ViewElement::ViewPrevElement(int cat) {
  if (DecorKatalog* k = Katalog())
    PretragaKataloga(k->catArray, spavaca || k->PretragaVidiIzvore()).ViewPrevElement(cat, Level(), [this](int c, int e) { Prikazi(c, e); });
}

bool ViewElement::ViewNextUnseenElement(int cat) {
  DecorKatalog* k = Katalog();
  return k && PretragaKataloga(k->catArray, spavaca || k->PretragaVidiIzvore()).ViewNextUnseenElement(cat, Level(), [this](int c, int e) {
    Prikazi(c, e);
  });
}

void ViewElement::ColorElement(int cat, int e, int palletteColorIndex) {
  DecorKatalog* k = Katalog();
  const Element* el = k ? k->ElementU(cat, e) : nullptr;
  if (obojeno.empty() || !el) {
    // The room's surfaces take their colours from the style's looks; a picked colour changes none.
    Log::Info(Log::Cat("ColorElement: ", cat, " ", e, " colour ", palletteColorIndex, " (nothing to colour here)"));
    return;
  }
  const int tip = k->catArray[static_cast<size_t>(cat)].categoryType;
  if (tip != Category::Upgrade && tip != Category::Stoljnak) {
    Log::Info(Log::Cat("ColorElement: category ", cat, " has no tablecloth"));
    return;
  }
  Log::Info(Log::Cat("boji: ", palletteColorIndex));
  setCurrentColorIndex(cat, e, palletteColorIndex);
  // A style that is not on show just keeps its new colour, and Prikazi paints it when the style is
  // next shown.
  if (el->current) Oboji(cat, e);
}

// A missing element reads as 0, which is also a real palette index; BojaElementa returns -1
// instead.
int ViewElement::getCurrentColorIndex(int cat, int e) const {
  DecorKatalog* k = Katalog();
  const Element* el = k ? k->ElementU(cat, e) : nullptr;
  return el ? el->currentColorIndex : 0;
}

int ViewElement::getDefaultColorIndex(int cat, int e) const {
  DecorKatalog* k = Katalog();
  const Element* el = k ? k->ElementU(cat, e) : nullptr;
  return el ? el->defaultColorIndex : 0;
}

// Changes the element and, where the catalogue gives a key, KeyStore, but paints nothing;
// ColorElement does the repainting.
void ViewElement::setCurrentColorIndex(int cat, int e, int colorIndex) {
  DecorKatalog* k = Katalog();
  Element* el = k ? k->ElementU(cat, e) : nullptr;
  if (!el) return;
  el->currentColorIndex = colorIndex;
  if (const std::string kljuc = k->KljucBoje(cat, e); !kljuc.empty()) KeyStore::SetInt(kljuc, colorIndex);
}

}  // namespace bamboo
