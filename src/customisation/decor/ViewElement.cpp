#include "customisation/decor/ViewElement.h"

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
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
GameObject* Nadji(Engine& engine, const std::string& ime) {
  if (ime.empty()) return nullptr;
  const auto& svi = engine.FindAllNamed(ime);
  return svi.empty() ? nullptr : svi.front();
}
}  // namespace

int ViewElement::Level() const { return Konstante::level; }

void ViewElement::Awake() {
  // The surfaces' own colours, for a style whose look is missing.
  izvorneBoje_.clear();
  for (const Materijal& m : materijali) {
    GameObject* o = Nadji(engine(), m.objekat);
    auto* sr = o ? o->GetComponent<SpriteRenderer>() : nullptr;
    izvorneBoje_.push_back(sr ? sr->color : Color{});
  }
}

void ViewElement::OnEnable() {
  if (!spavaca) SetItemsVisible();
}

void ViewElement::Start() {
  // Moved on the first frame rather than while the scene wakes, which walks the hierarchy.
  if (GameObject* s = Nadji(engine(), soba); s && ukrasi) ukrasi->SetParent(s);
  GetActiveData();
}

std::string ViewElement::TeksturaZa(const DecorElement& e, size_t materijal) const {
  if (spavaca) return std::to_string(e.materialID);
  switch (materijal) {
    case 0: return e.ZidTextureName;
    case 1: return e.PodTextureName;
    case 2: return e.TepihTextureName;
    default: return {};
  }
}

void ViewElement::Postavi(const std::vector<std::string>& objekti, bool upaljen) {
  for (const std::string& ime : objekti)
    if (GameObject* o = Nadji(engine(), ime)) o->SetActive(upaljen);
}

void ViewElement::ResetAllElemetnts() {
  if (katalog.catArray.empty()) return;
  for (const DecorElement& e : katalog.catArray[0].elements) Postavi(e.Objects, false);
}

void ViewElement::ChangeMaterialForCategory(int cat, int e) {
  const DecorElement* el = katalog.Element(cat, e);
  if (!el) return;
  if (!spavaca && katalog.catArray[cat].categoryType != KatalogStilova::kTipUpgrade) return;
  for (size_t i = 0; i < materijali.size(); ++i) {
    GameObject* o = Nadji(engine(), materijali[i].objekat);
    if (!o) continue;
    TilingStila tiling = i < el->materialElements.size() ? el->materialElements[i] : TilingStila{};
    Color izvorna = i < izvorneBoje_.size() ? izvorneBoje_[i] : Color{};
    IzgledMaterijala::Primeni(engine(), *o, materijali[i].folder + TeksturaZa(*el, i), tiling, izvorna);
  }
}

void ViewElement::Prikazi(int cat, int e) {
  DecorElement* el = katalog.Element(cat, e);
  if (!el) {
    Log::Warning(Log::Cat("ViewElement: no element ", e, " in category ", cat));
    return;
  }
  ResetAllElemetnts();
  if (katalog.catArray[cat].categoryType == KatalogStilova::kTipUpgrade) {
    ChangeMaterialForCategory(cat, e);
    Postavi(el->Objects, true);
  } else {
    Log::Info("******* Greska za tip elementa");
  }
  katalog.currentCategoryIndex = cat;
  int level = Level();
  if (!el->seen && level >= el->unlockAtLvl && !el->bought && !el->temp_bought) el->seen = true;
  if (el->seen && level >= el->unlockAtLvl && el->bought && el->temp_bought) el->seen2 = true;
  for (DecorElement& d : katalog.catArray[cat].elements) d.current = false;
  el->current = true;
  if (auto* r = engine().Service<Resources>()) r->UnloadUnused();
}

void ViewElement::SetActiveProp(int cat, int e) {
  if (!katalog.Element(cat, e)) return;
  for (DecorElement& d : katalog.catArray[cat].elements) d.active = false;
  katalog.catArray[cat].elements[e].active = true;
}

void ViewElement::SetActiveDataForCategory(int cat) {
  if (cat == 0) {
    int i = katalog.getCurrentElementIndex(0);
    if (katalog.Element(0, i)) {
      KeyStore::SetInt(KljucAktivnog(), i);
      SetElement(0, i);
      if (spavaca)
        KeyStore::SetInt(Log::Cat("colorActiveSpavacaC0E", i), katalog.catArray[0].elements[i].currentColorIndex);
    }
  }
  if (!spavaca) SetItemsVisible();
}

void ViewElement::SetActiveData() {
  int i = katalog.getCurrentElementIndex(0);
  if (!katalog.Element(0, i)) return;
  KeyStore::SetInt(KljucAktivnog(), i);
  KeyStore::Save();
}

void ViewElement::SetElement(int cat, int e) {
  Prikazi(cat, e);
  SetActiveProp(cat, e);
}

void ViewElement::GetActiveData() {
  int i = KeyStore::HasKey(KljucAktivnog()) ? KeyStore::GetInt(KljucAktivnog()) : katalog.getActiveElementIndex(0);
  // A stored index the catalogue no longer has falls back to the style the data marks as applied.
  if (!katalog.Element(0, i)) i = katalog.getActiveElementIndex(0);
  if (katalog.Element(0, i)) SetElement(0, i);
  if (logika) logika->SendMessage("SetNewElementsBadgeMainInterface");
}

void ViewElement::SetItemsVisible() { Pretraga().SetItemsVisible(); }

void ViewElement::ViewNextElement(int cat) {
  Pretraga().ViewNextElement(cat, Level(), [this](int c, int e) { Prikazi(c, e); });
}

void ViewElement::ViewPrevElement(int cat) {
  Pretraga().ViewPrevElement(cat, Level(), [this](int c, int e) { Prikazi(c, e); });
}

bool ViewElement::ViewNextUnseenElement(int cat) {
  return Pretraga().ViewNextUnseenElement(cat, Level(), [this](int c, int e) { Prikazi(c, e); });
}

int ViewElement::getCurrentColorIndex(int cat, int e) const {
  const DecorElement* el = katalog.Element(cat, e);
  return el ? el->currentColorIndex : 0;
}

int ViewElement::getDefaultColorIndex(int cat, int e) const {
  const DecorElement* el = katalog.Element(cat, e);
  return el ? el->defaultColorIndex : 0;
}

void ViewElement::setCurrentColorIndex(int cat, int e, int colorIndex) {
  DecorElement* el = katalog.Element(cat, e);
  if (!el) return;
  el->currentColorIndex = colorIndex;
  KeyStore::SetInt(Log::Cat("colorActiveSpavacaC", cat, "E", e), colorIndex);
}

}  // namespace bamboo
