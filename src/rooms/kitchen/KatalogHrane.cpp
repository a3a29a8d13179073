/*
 * Reads the food table from its JSON text, checks each entry and keeps the good ones sorted by
 * category and slot. Od loads it through Resources on first use and stores it as an engine
 * service, so later calls find it there. The lookups scan the list and return pointers into the
 * stored table, which callers do not own.
 */
#include "rooms/kitchen/KatalogHrane.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/Resources.h"
#include "rooms/kitchen/ZalihaHrane.h"

namespace bamboo {

// An unknown name returns false and leaves out unchanged.
bool EnumFromString(std::string_view s, KatalogHrane::TipKupovineHrane& out) {
  using T = KatalogHrane::TipKupovineHrane;
  if (s == "Novcic") return out = T::Novcic, true;
  if (s == "Dijamanti") return out = T::Dijamanti, true;
  if (s == "Video") return out = T::Video, true;
  return false;
}

namespace {

// The reason an entry cannot be a food, or empty when it can.
std::string Procitaj(const nlohmann::json& h, KatalogHrane::Hrana& x) {
  if (!h.is_object()) return "not an object";
  // A missing field counts as fine and keeps its default; only a present field that is not a whole
  // number fails.
  auto broj = [&h](const char* polje, int& v) {
    if (!h.contains(polje)) return true;
    if (!h[polje].is_number_integer()) return false;
    v = h[polje].get<int>();
    return true;
  };
  // The defaults of 0 would pass for drinks, slot 0, so an entry without a category or slot starts
  // at -1 and fails the range checks below.
  x.kategorija = x.slot = -1;
  const std::pair<const char*, int*> brojevi[] = {{"kategorija", &x.kategorija}, {"slot", &x.slot}, {"tekst", &x.tekst},
                                                  {"cena", &x.cena},             {"energija", &x.energija}, {"level", &x.level}};
  for (const auto& [polje, v] : brojevi)
    if (!broj(polje, *v)) return std::string(polje) + " is not a whole number";
  if (h.contains("ime")) {
    if (!h["ime"].is_string()) return "ime is not a text";
    x.ime = h["ime"].get<std::string>();
  }
  if (h.contains("placanje") && (!h["placanje"].is_string() || !EnumFromString(h["placanje"].get<std::string>(), x.placanje)))
    return "no such payment";
  if (h.contains("crtez")) {
    if (!h["crtez"].is_array()) return "crtez is not a list";
    x.crtez = h["crtez"];
  }
  // This must come before the slot check, which uses the category as an index into kKategorije.
  if (x.kategorija < 0 || x.kategorija >= ZalihaHrane::kBrojKategorija) return "no such category";
  if (x.slot < 0 || x.slot >= ZalihaHrane::kKategorije[x.kategorija].duzina) return "no such stock slot";
  if (x.cena < 0) return "a negative price";
  return {};
}

}  // namespace

KatalogHrane KatalogHrane::Procitaj(const std::string& tekst) {
  KatalogHrane k;
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
  // ends in the error branch.
  const nlohmann::json j = nlohmann::json::parse(tekst, nullptr, false);
  if (!j.is_object() || !j.contains("hrana") || !j["hrana"].is_array()) {
    Log::Error("KatalogHrane: the food table is malformed");
    return k;
  }
  int n = 0;
  for (const auto& h : j["hrana"]) {
    Hrana x;
    // The qualifier picks the file's own entry reader; inside the class the plain name means the
    // static member.
    std::string greska = bamboo::Procitaj(h, x);
    // Compared with accepted entries only, so the first good food in a slot wins.
    if (greska.empty() && k.Nadji(x.kategorija, x.slot)) greska = "a second food in one slot";
    if (!greska.empty()) {
      Log::Warning(Log::Cat("KatalogHrane: entry ", n, " (", x.ime, ") left out: ", greska));
    } else {
      k.hrana_.push_back(std::move(x));
    }
    // Left-out entries count too, so the logged number is the entry's place in the list, starting
    // at 0.
    ++n;
  }
  std::stable_sort(k.hrana_.begin(), k.hrana_.end(), [](const Hrana& a, const Hrana& b) {
    return a.kategorija != b.kategorija ? a.kategorija < b.kategorija : a.slot < b.slot;
  });
  return k;
}

const KatalogHrane& KatalogHrane::Od(Engine& engine) {
  if (auto* k = engine.Service<KatalogHrane>()) return *k;
  auto k = std::make_unique<KatalogHrane>();
  auto* r = engine.Service<Resources>();
  // A missing Resources service and an unreadable file both leave tekst empty, but only the second
  // stores a table: the empty one is then kept and the file is not asked for again.
  auto tekst = r ? r->LoadData(kPutanja) : std::nullopt;
  if (tekst) *k = Procitaj(*tekst);
  else Log::Error("KatalogHrane: no food table");
  // A run without resources keeps asking, so that resources set later are read.
  if (!r) {
    // A static, because the returned reference must outlive this call.
    static KatalogHrane prazan;
    return prazan;
  }
  return *engine.SetService(std::move(k));
}

const KatalogHrane::Hrana* KatalogHrane::Nadji(int kategorija, int slot) const {
  for (const Hrana& h : hrana_)
    if (h.kategorija == kategorija && h.slot == slot) return &h;
  return nullptr;
}

// A real food whose table entry gives no energy also returns 0, so 0 does not prove the food is
// missing.
int KatalogHrane::Energija(int kategorija, int slot) const {
  const Hrana* h = Nadji(kategorija, slot);
  return h ? h->energija : 0;
}

std::vector<const KatalogHrane::Hrana*> KatalogHrane::Kategorija(int kategorija) const {
  std::vector<const Hrana*> out;
  for (const Hrana& h : hrana_)
    if (h.kategorija == kategorija) out.push_back(&h);
  return out;
}

}  // namespace bamboo
