#pragma once
// The foods of the game, read from "Hrana/Hrana.json": one entry per food with its category
// (0 drinks, 1 fast food, 2 fruits, 3 meals, 4 sweets, 5 veggies, 6 potions), its slot in that
// category's stock array (id = category * 100 + slot), the number of its name in the "Hrana" text
// files, how it is paid and its price, what one unit gives the food meter, the level that brings
// it, and its picture as a few shapes.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/render/Renderer.h"

namespace bamboo {

class Engine;

class TabelaHrane {
 public:
  static constexpr const char* kPutanja = "Hrana/Hrana.json";
  static constexpr int kBrojKategorija = 7;
  // Slots a category's stock array holds.
  static constexpr std::array<int, kBrojKategorija> kDuzineZalihe = {8, 8, 8, 8, 8, 8, 3};

  enum class TipKupovineHrane { Novcic = 0, Dijamanti = 1, Video = 2 };
  friend bool EnumFromString(std::string_view s, TipKupovineHrane& out);

  struct Oblik {
    ShapeKind oblik = ShapeKind::Ellipse;
    Vec2 velicina{1, 1};
    Vec2 pomak{0, 0};
    Color boja{1, 1, 1, 1};
    void Bind(FieldBinder& b) { b("oblik", oblik)("velicina", velicina)("pomak", pomak)("boja", boja); }
  };

  struct Hrana {
    int id = 0;
    int kategorija = 0;
    int slot = 0;
    int ime = 0;
    TipKupovineHrane placanje = TipKupovineHrane::Novcic;
    int cena = 0;
    int energija = 0;
    int nivo = 1;
    std::vector<Oblik> crtez;
    void Bind(FieldBinder& b) {
      b("id", id)("kategorija", kategorija)("ime", ime)("placanje", placanje)("cena", cena)("energija", energija)("nivo", nivo)("crtez", crtez);
    }
  };

  // The engine's table, read once; empty (and logged) when the file is missing or malformed.
  static const TabelaHrane& Of(Engine& engine);
  // Reads a table document; an entry with a bad field is skipped with a log line naming its id.
  static TabelaHrane Procitaj(const nlohmann::json& doc);

  // The foods of one category ordered by slot.
  std::vector<const Hrana*> Kategorija(int kategorija) const;
  // Null when there is no such food.
  const Hrana* Nadji(int kategorija, int slot) const;

  const std::vector<Hrana>& hrana() const { return hrana_; }

 private:
  std::vector<Hrana> hrana_;
};

}  // namespace bamboo
