/*
 * Parses the food table into a list sorted by id and keeps one copy as an engine service. Procitaj
 * derives each slot from the id, refuses bad entries one by one and sorts at the end; Nadji and
 * Kategorija then scan that list. Both hand out pointers into it, which hold only while the table
 * lives unchanged.
 */
#include "rooms/fridge/TabelaHrane.h"

#include <algorithm>
#include <memory>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/DataFiles.h"

namespace bamboo {

bool EnumFromString(std::string_view s, TabelaHrane::TipKupovineHrane& out) {
  using T = TabelaHrane::TipKupovineHrane;
  if (s == "Novcic") return out = T::Novcic, true;
  if (s == "Dijamanti") return out = T::Dijamanti, true;
  if (s == "Video") return out = T::Video, true;
  return false;
}

TabelaHrane TabelaHrane::Procitaj(const nlohmann::json& doc) {
  TabelaHrane t;
  const nlohmann::json* lista = doc.is_object() && doc.contains("hrana") ? &doc["hrana"] : nullptr;
  if (!lista || !lista->is_array()) {
    Log::Warning("Hrana: the table has no list \"hrana\"");
    return t;
  }
  for (const nlohmann::json& e : *lista) {
    Hrana h;
    std::vector<std::string> greske;
    FieldBinder b(e, "Hrana", nullptr, &greske);
    h.Bind(b);
    b.CheckUnknown();
    // Id 203 in category 2 gives slot 3; id 603 in category 6 also gives slot 3, which is refused
    // because that category has slots 0 to 2.
    h.slot = h.id - h.kategorija * 100;
    // The category is checked first because it indexes kDuzineZalihe.
    if (h.kategorija < 0 || h.kategorija >= kBrojKategorija) greske.push_back("no such category");
    else if (h.slot < 0 || h.slot >= kDuzineZalihe[h.kategorija]) greske.push_back("the id is not category * 100 + a stock slot");
    if (h.cena < 0) greske.push_back("a negative price");
    // t holds accepted foods only, so the first good entry keeps the slot.
    if (t.Nadji(h.kategorija, h.slot)) greske.push_back("a second food in one slot");
    if (!greske.empty()) {
      Log::Warning("Hrana " + std::to_string(h.id) + " skipped: " + greske.front());
      continue;
    }
    t.hrana_.push_back(std::move(h));
  }
  // Slots stay below 100, so order by id is also order by category and then slot.
  std::sort(t.hrana_.begin(), t.hrana_.end(), [](const Hrana& a, const Hrana& b) { return a.id < b.id; });
  return t;
}

const TabelaHrane& TabelaHrane::Of(Engine& engine) {
  if (auto* t = engine.Service<TabelaHrane>()) return *t;
  const nlohmann::json* doc = DataFiles::Of(engine).Json(kPutanja);
  if (!doc) Log::Warning(std::string("Hrana: cannot read ") + kPutanja);
  // An empty table is stored too, so a failed read is not tried again.
  return *engine.SetService(std::make_unique<TabelaHrane>(doc ? Procitaj(*doc) : TabelaHrane{}));
}

std::vector<const TabelaHrane::Hrana*> TabelaHrane::Kategorija(int kategorija) const {
  std::vector<const Hrana*> out;
  for (const Hrana& h : hrana_)
    if (h.kategorija == kategorija) out.push_back(&h);
  return out;
}

const TabelaHrane::Hrana* TabelaHrane::Nadji(int kategorija, int slot) const {
  for (const Hrana& h : hrana_)
    if (h.kategorija == kategorija && h.slot == slot) return &h;
  return nullptr;
}

}  // namespace bamboo
