#pragma once
// The foods as data (resources/Hrana/Hrana.json): for each category and slot its name text,
// price, energy, unlock level and drawing. The kitchen takes the energies from it, the plate items
// their pictures, the fridge its pages.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace bamboo {

class Engine;

class KatalogHrane {
 public:
  static constexpr const char* kPutanja = "Hrana/Hrana";

  struct Hrana {
    int kategorija = 0, slot = 0;
    std::string ime;
    int cena = 0, energija = 0, level = 1;
    nlohmann::json crtez = nlohmann::json::array();  // SpriteRenderer fields, one object a shape
  };

  // The table of the engine's resources, read once per process; empty (logged) when the file is
  // missing or malformed.
  static const KatalogHrane& Od(Engine& engine);
  static KatalogHrane Procitaj(const std::string& tekst);

  const Hrana* Nadji(int kategorija, int slot) const;
  // A food's energy; 0 for a food the table does not have.
  int Energija(int kategorija, int slot) const;
  const std::vector<Hrana>& sve() const { return hrana_; }

 private:
  std::vector<Hrana> hrana_;
};

}  // namespace bamboo
