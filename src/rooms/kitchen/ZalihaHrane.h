#pragma once
// The player's food stock in the key store: seven int arrays, one per category, element i the
// units of the food in slot i. The kitchen, the fridge and the daily rewards all go through here,
// so the keys, lengths and item names live in one place.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bamboo {

class ZalihaHrane {
 public:
  static constexpr int kBrojKategorija = 7;
  static constexpr int kNapici = 6;  // the potions' category
  struct Kategorija {
    const char* kljuc;    // the key store array
    int duzina;           // its length
    const char* prefiks;  // the plate item name before the slot number
  };
  static constexpr std::array<Kategorija, kBrojKategorija> kKategorije{{
      {"kolicinaNamirnicaDrinks", 8, "HranaDrinks"},
      {"kolicinaNamirnicaFastFood", 8, "HranaFast"},
      {"kolicinaNamirnicaFruits", 8, "HranaFruits"},
      {"kolicinaNamirnicaMeals", 8, "HranaMeals"},
      {"kolicinaNamirnicaSweets", 8, "HranaSweet"},
      {"kolicinaNamirnicaVeggies", 8, "HranaVeggies"},
      {"kolicinaNamirnicaPotions", 3, "HranaPotions"},
  }};
  static constexpr const char* kPrviPut = "DodaoHranuPrviPut";

  using Nizovi = std::array<std::vector<int>, kBrojKategorija>;

  // The seven arrays; a missing key reads as zeros, and an array stored shorter than its category
  // is padded so every slot can be read.
  static Nizovi Ucitaj();
  static void Sacuvaj(const Nizovi& nizovi);
  // One category's array (nothing for a category that does not exist).
  static void Sacuvaj(int kategorija, const std::vector<int>& niz);
  // On the very first start the player gets one drink, one fast food and one fruit (slot 0 each).
  // True when it was granted now.
  static bool DodajPrviPut(Nizovi& nizovi);

  // The plate item name of a slot ("HranaFruits3").
  static std::string ImeStavke(int kategorija, int slot);
  struct Stavka {
    int kategorija = 0;
    int slot = 0;
  };
  // The category and slot an item name stands for: the first category word the name contains
  // decides, and the slot is the number right after that category's prefix. Empty for a name
  // without a category word, or with no slot of that category after the prefix.
  static std::optional<Stavka> Procitaj(std::string_view ime);

  ZalihaHrane() = delete;
};

}  // namespace bamboo
