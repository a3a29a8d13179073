#include "rooms/kitchen/CrtezHrane.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"
#include "rooms/kitchen/KatalogHrane.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CrtezHrane);

void CrtezHrane::Awake() {
  const KatalogHrane::Hrana* h = KatalogHrane::Od(engine()).Nadji(kategorija, slot);
  if (!h) {
    Log::Warning(Log::Cat("CrtezHrane: no food ", kategorija, "/", slot, " on ", gameObject()->name()));
    return;
  }
  int i = 0;
  for (const auto& oblik : h->crtez) {
    GameObject* deo = engine().CreateObject(gameObject()->name() + "Deo" + std::to_string(i));
    deo->setLayer(gameObject()->layer());
    deo->SetParent(gameObject());
    nlohmann::json polja = oblik;
    Vec3 p{0, 0, 0};
    if (polja.contains("position") && polja["position"].is_array() && polja["position"].size() >= 2)
      p = {polja["position"][0].get<float>() * velicina, polja["position"][1].get<float>() * velicina, 0};
    polja.erase("position");
    if (polja.contains("size") && polja["size"].is_array())
      for (auto& v : polja["size"]) v = v.get<float>() * velicina;
    if (polja.contains("cornerRadius")) polja["cornerRadius"] = polja["cornerRadius"].get<float>() * velicina;
    polja["sortingOrder"] = sortingOrder + i;
    deo->transform().setLocalPosition(p);
    auto* s = deo->AddComponent<SpriteRenderer>();
    std::vector<std::string> greske;
    FieldBinder b(polja, "CrtezHrane " + h->ime, nullptr, &greske);
    s->Bind(b);
    for (const auto& g : greske) Log::Error(g);
    ++i;
  }
}

}  // namespace bamboo
