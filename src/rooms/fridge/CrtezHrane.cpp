#include "rooms/fridge/CrtezHrane.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Renderer.h"
#include "rooms/fridge/TabelaHrane.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CrtezHrane);

void CrtezHrane::Awake() {
  if (kategorija >= 0 && slot >= 0) Nacrtaj(kategorija, slot);
}

void CrtezHrane::Prenacrtaj(int noviSortingOrder) {
  sortingOrder = noviSortingOrder;
  nacrtano_ = -1;
  Nacrtaj(kategorija, slot);
}

void CrtezHrane::Nacrtaj(int k, int s) {
  kategorija = k;
  slot = s;
  const TabelaHrane::Hrana* h = TabelaHrane::Of(engine()).Nadji(k, s);
  int id = h ? h->id : -1;
  if (id == nacrtano_) return;
  nacrtano_ = id;
  // The shape objects are reused, never destroyed: a copy of a picture wakes with its original's
  // shapes while it is still being built.
  std::vector<GameObject*> delovi;
  for (GameObject* c : gameObject()->children())
    if (c->name().starts_with("Oblik")) delovi.push_back(c);
  size_t n = h ? h->crtez.size() : 0;
  for (size_t i = 0; i < n; ++i) {
    const TabelaHrane::Oblik& o = h->crtez[i];
    GameObject* deo = i < delovi.size() ? delovi[i] : engine().CreateObject("Oblik" + std::to_string(i), gameObject());
    deo->setLayer(gameObject()->layer());
    // One sorting order for the whole picture, so that it stays under whatever lies above its
    // screen (dialogs); each shape lies a little nearer the camera than the one before.
    deo->transform().setLocalPosition({o.pomak.x * velicina, o.pomak.y * velicina, -0.001f * static_cast<float>(i + 1)});
    auto* sr = deo->GetComponent<SpriteRenderer>();
    if (!sr) sr = deo->AddComponent<SpriteRenderer>();
    sr->shape = o.oblik;
    sr->size = {o.velicina.x * velicina, o.velicina.y * velicina};
    sr->cornerRadius = 0.3f * std::min(sr->size.x, sr->size.y);
    sr->color = o.boja;
    sr->sortingOrder = sortingOrder;
    deo->SetActive(true);
  }
  for (size_t i = n; i < delovi.size(); ++i) delovi[i]->SetActive(false);
}

}  // namespace bamboo
