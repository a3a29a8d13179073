#pragma once
// Purchases played by a runner script from the house, and what the store holds of them: the coins
// paid and whether the thing bought is owned (read with the sqlite3 tool from the data folder).
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "BambooPaths.h"
#include "core/state/ArrayStore.h"
#include "support/RunBamboo.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo::test {

namespace fs = std::filesystem;

inline constexpr int kPocetniKoini = 9999999;

// One purchase played by a script from the house (the first start is behind it). The script's
// last line reads the coins in the frame of the buying tap, a frame or two before the purchase is
// made: a test can act from that line on.
struct Kupovina {
  const char* ime;
  const char* koraci;
  int cena;
  const char* kljuc;  // the stored array that owns it
  int element;        // its entry there
  bool brojevi;       // an int array (a stock count), else bool flags
};

inline const Kupovina kKupovine[] = {
    {"LivingRoomStyle", "10 tap DecorDugme\n11 tap btnRight\n12 tap btnSelect\n12 prefs-get int brojKoina\n", 150,
     "tempboughtDnevna0", 1, false},
    {"Sunglasses",
     "2 prefs-set int TrenutniLevel 2\n10 tap DressUpDugme\n11 tap NaocareDuggmeKategorije\n"
     "12 tap SelectButtonsDressUp\n12 prefs-get int brojKoina\n",
     150, "boughtCharacter4", 2, false},
    {"FridgeJuice", "10 tap KuhinjaSobaDugme\n11 tap FriziderDugme\n12 tap Hrana2\n12 prefs-get int brojKoina\n", 6,
     "kolicinaNamirnicaDrinks", 2, true},
};

inline void PrintTo(const Kupovina* k, std::ostream* os) { *os << k->ime; }

inline std::string Upit(const fs::path& data, const std::string& kljuc) {
  std::string v = QueryPrefs(data.string(), "select value from prefs where key='" + kljuc + "'");
  while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
  return v;
}

// What the store holds now: the coins paid since the first start, and whether the purchase is owned.
struct Stanje {
  int placeno;
  bool imaGa;
};
inline Stanje Procitaj(const fs::path& data, const Kupovina& k) {
  const std::string koini = Upit(data, "brojKoina");
  const std::string niz = Upit(data, k.kljuc);
  bool ima = false;
  if (!niz.empty() && k.brojevi) {
    const auto v = ArrayStore::DecodeIntArray(k.kljuc, niz);
    ima = size_t(k.element) < v.size() && v[size_t(k.element)] > 0;
  } else if (!niz.empty()) {
    const auto v = ArrayStore::DecodeBoolArray(k.kljuc, niz);
    ima = size_t(k.element) < v.size() && v[size_t(k.element)];
  }
  return {kPocetniKoini - (koini.empty() ? kPocetniKoini : std::stoi(koini)), ima};
}

inline std::vector<std::string> Igra(const fs::path& data, const fs::path& script, double seconds, bool prozor = false) {
  std::vector<std::string> a{BAMBOO_BINARY};
  if (!prozor) a.push_back("--headless");
  a.insert(a.end(), {"--data-dir", data.string(), "--seed", "37", "--seconds", std::to_string(seconds), "--script",
                     script.string()});
  return a;
}

// A data folder whose first start is done, so the next start opens the house.
inline fs::path PrvaPokretanja(const TempDir& dir) {
  const fs::path data = dir / "template";
  PrviStart(data, dir / "first.txt");
  return data;
}

}  // namespace bamboo::test
