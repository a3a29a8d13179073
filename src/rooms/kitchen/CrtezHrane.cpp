/*
 * Turns a food's drawing from KatalogHrane into child objects named "Oblik" plus a number, each
 * with a sprite. Nacrtaj does the work and remembers the food drawn, so asking for the same one
 * again costs nothing; Prenacrtaj clears that memory to force a redraw. Children left from an
 * earlier food are refilled in order, and those beyond the new drawing's length are hidden.
 */
#include "rooms/kitchen/CrtezHrane.h"

#include <string>
#include <vector>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"
#include "rooms/kitchen/KatalogHrane.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CrtezHrane);

void CrtezHrane::Awake() {
  if (kategorija >= 0 && slot >= 0) Nacrtaj(kategorija, slot);
}

void CrtezHrane::Prenacrtaj(int noviSortingOrder) {
  sortingOrder = noviSortingOrder;
  // Without this Nacrtaj would see the same food and return before using the new order.
  nacrtano_ = false;
  Nacrtaj(kategorija, slot);
}

void CrtezHrane::Nacrtaj(int k, int s) {
  if (nacrtano_ && k == nacrtanaKategorija_ && s == nacrtanSlot_) return;
  kategorija = nacrtanaKategorija_ = k;
  slot = nacrtanSlot_ = s;
  // Set even when the food is missing, so the warning below is not repeated for the same food.
  nacrtano_ = true;
  const KatalogHrane::Hrana* h = KatalogHrane::Od(engine()).Nadji(k, s);
  if (!h) Log::Warning(Log::Cat("CrtezHrane: no food ", k, "/", s, " on ", gameObject()->name()));
  // The shape objects are reused, never destroyed: a copy of a picture wakes with its original's
  // shapes while it is still being built.
  std::vector<GameObject*> delovi;
  for (GameObject* c : gameObject()->children())
    if (c->name().starts_with("Oblik")) delovi.push_back(c);
  const size_t n = h ? h->crtez.size() : 0;
  for (size_t i = 0; i < n; ++i) {
    // A copy, since the scaling and erasing below must not change the shared table.
    nlohmann::json polja = h->crtez[i];
    if (!polja.is_object()) continue;
    GameObject* deo = i < delovi.size() ? delovi[i] : engine().CreateObject("Oblik" + std::to_string(i), gameObject());
    deo->setLayer(gameObject()->layer());
    Vec3 p{0, 0, 0};
    if (polja.contains("position") && polja["position"].is_array() && polja["position"].size() >= 2)
      p = {polja["position"][0].get<float>() * velicina, polja["position"][1].get<float>() * velicina, 0};
    // Shape 0 lies at -0.001 and shape 2 at -0.003, so later shapes cover earlier ones.
    p.z = -0.001f * static_cast<float>(i + 1);
    // The position has gone to the transform and is not left for the sprite's fields.
    polja.erase("position");
    if (polja.contains("size") && polja["size"].is_array())
      for (auto& v : polja["size"]) v = v.get<float>() * velicina;
    if (polja.contains("cornerRadius")) polja["cornerRadius"] = polja["cornerRadius"].get<float>() * velicina;
    // Replaces any order the table gives, which keeps the whole picture on one order.
    polja["sortingOrder"] = sortingOrder;
    deo->transform().setLocalPosition(p);
    auto* sr = deo->GetComponent<SpriteRenderer>();
    if (!sr) sr = deo->AddComponent<SpriteRenderer>();
    // A reused shape starts over from a plain sprite, so nothing of the food drawn before stays.
    sr->shape = ShapeKind::None, sr->size = {0, 0}, sr->cornerRadius = 0.25f, sr->color = {1, 1, 1, 1};
    std::vector<std::string> greske;
    FieldBinder b(polja, "CrtezHrane " + h->ime, nullptr, &greske);
    sr->Bind(b);
    for (const auto& g : greske) Log::Error(g);
    // The shape may have been hidden by an earlier, shorter drawing.
    deo->SetActive(true);
  }
  for (size_t i = n; i < delovi.size(); ++i) delovi[i]->SetActive(false);
}

}  // namespace bamboo
