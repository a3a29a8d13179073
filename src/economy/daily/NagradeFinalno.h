#pragma once
// The month of daily gifts as the house scene describes it: one entry per day, each with its cards
// in the order the screen reveals them. Plain data, bound from the reward table file.
#include <string>
#include <vector>

#include "engine/kernel/FieldBinder.h"

namespace bamboo {

struct NagradeFinalno {
  enum TipKarte : int { Novcic = 0, Dijmanat = 1, Item = 2, Hrana = 3 };
  // The same order as the kitchen's food-stock categories.
  enum TipHrane : int { Drinks = 0, FastFood = 1, Fruits = 2, Meals = 3, Sweets = 4, Veggies = 5 };
  // Which catalogue an item card speaks of: for people reading the table; the unlock goes by day.
  enum Soba : int { dnevna = 0, kuhinja = 1, kupatilo = 2, spavaca = 3, dressup = 4 };

  struct Items {
    int kojaSoba = dnevna;
    int ikonicaItemi = 0;
    void Bind(FieldBinder& b) { b("kojaSoba", kojaSoba)("ikonicaItemi", ikonicaItemi); }
  };
  struct TipoviHrane {
    int kojaHrana = Drinks;
    int redBrojHrane = 0;
    int kolicinaHrane = 0;
    int ikonicaHrana = 0;
    void Bind(FieldBinder& b) {
      b("kojaHrana", kojaHrana)("redBrojHrane", redBrojHrane)("kolicinaHrane", kolicinaHrane)("ikonicaHrana", ikonicaHrana);
    }
  };
  struct Karta {
    std::string imeKarte;
    int tipKarte = Novcic;
    int brojNovcica = 0;
    int brojDijamanta = 0;
    std::vector<Items> itemi;
    TipoviHrane hrane;
    void Bind(FieldBinder& b) {
      b("imeKarte", imeKarte)("tipKarte", tipKarte)("brojNovcica", brojNovcica)("brojDijamanta", brojDijamanta);
      b("itemi", itemi)("hrane", hrane);
    }
  };
  struct Nagrade {
    std::string kojiDan;
    std::vector<Karta> sveKarte;
    void Bind(FieldBinder& b) { b("kojiDan", kojiDan)("sveKarte", sveKarte); }
  };

  std::vector<Nagrade> dani;
  void Bind(FieldBinder& b) { b("dani", dani); }
};

// The face of one card as the screen shows it.
struct ElementiDnevihZadataka {
  int tipKarte = NagradeFinalno::Novcic;
  int dobitak = 0;
  int ikonicaHrana = 0;
  int ikonicaItema = 0;
  int brojKarata = 0;
};

}  // namespace bamboo
