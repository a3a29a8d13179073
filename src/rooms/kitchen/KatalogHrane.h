#pragma once
// The foods as data (resources/Hrana/Hrana.json): for each category and slot its name, price and
// how the fridge sells it, energy, unlock level and drawing. The kitchen takes the energies from
// it, the plate items and the fridge's shelves their pictures, the fridge its pages and prices.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bamboo {

class Engine;

class KatalogHrane {
 public:
  static constexpr const char* kPutanja = "Hrana/Hrana";
  // The names' text kind; a food's `tekst` is its number there.
  static constexpr const char* kTekstovi = "Lokalizacija/Hrana/";

  enum class TipKupovineHrane { Novcic = 0, Dijamanti = 1, Video = 2 };
  friend bool EnumFromString(std::string_view s, TipKupovineHrane& out);

  struct Hrana {
    int kategorija = 0, slot = 0;
    std::string ime;  // the food's name in the table itself
    int tekst = -1;   // its name's number in the food texts
    TipKupovineHrane placanje = TipKupovineHrane::Novcic;
    int cena = 0, energija = 0, level = 1;
    nlohmann::json crtez = nlohmann::json::array();  // SpriteRenderer fields, one object a shape
  };

  // The table of the engine's resources, read once per engine; empty (logged) when the file is
  // missing or malformed.
  static const KatalogHrane& Od(Engine& engine);
  // An entry that cannot be a food (no such category or stock slot, a second food in one slot, a
  // negative price, an unknown payment, a field of the wrong kind) is left out with a log line.
  static KatalogHrane Procitaj(const std::string& tekst);

  const Hrana* Nadji(int kategorija, int slot) const;
  // A food's energy; 0 for a food the table does not have.
  int Energija(int kategorija, int slot) const;
  // The foods of one category, by slot.
  std::vector<const Hrana*> Kategorija(int kategorija) const;
  const std::vector<Hrana>& sve() const { return hrana_; }

 private:
  std::vector<Hrana> hrana_;
};

}  // namespace bamboo
