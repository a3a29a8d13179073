#include "rooms/kitchen/KatalogHrane.h"

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/Resources.h"

namespace bamboo {

KatalogHrane KatalogHrane::Procitaj(const std::string& tekst) {
  KatalogHrane k;
  const nlohmann::json j = nlohmann::json::parse(tekst, nullptr, false);
  if (!j.is_object() || !j.contains("hrana") || !j["hrana"].is_array()) {
    Log::Error("KatalogHrane: the food table is malformed");
    return k;
  }
  for (const auto& h : j["hrana"]) {
    if (!h.is_object()) continue;
    Hrana x;
    x.kategorija = h.value("kategorija", -1);
    x.slot = h.value("slot", -1);
    x.ime = h.value("ime", "");
    x.cena = h.value("cena", 0);
    x.energija = h.value("energija", 0);
    x.level = h.value("level", 1);
    if (h.contains("crtez") && h["crtez"].is_array()) x.crtez = h["crtez"];
    k.hrana_.push_back(std::move(x));
  }
  return k;
}

const KatalogHrane& KatalogHrane::Od(Engine& engine) {
  // Kept once it has been read; a run without resources gets an empty table and tries again later.
  static KatalogHrane katalog;
  static bool procitan = false;
  static const KatalogHrane prazan;
  if (procitan) return katalog;
  if (auto* r = engine.Service<Resources>())
    if (auto tekst = r->LoadData(kPutanja)) {
      katalog = Procitaj(*tekst);
      procitan = true;
      return katalog;
    }
  Log::Error("KatalogHrane: no food table");
  return prazan;
}

const KatalogHrane::Hrana* KatalogHrane::Nadji(int kategorija, int slot) const {
  for (const Hrana& h : hrana_)
    if (h.kategorija == kategorija && h.slot == slot) return &h;
  return nullptr;
}

int KatalogHrane::Energija(int kategorija, int slot) const {
  const Hrana* h = Nadji(kategorija, slot);
  return h ? h->energija : 0;
}

}  // namespace bamboo
