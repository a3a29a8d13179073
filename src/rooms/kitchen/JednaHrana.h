#pragma once
// One owned food on the plate carousel: its category and slot, how many units are owned, and the
// id the carousel looks it up by (category * 100 + slot).

namespace bamboo {

struct JednaHrana {
  int tipHrane = 0;
  int redniBrojHrane = 0;
  int kolicinaHrane = 0;
  int idHrane = 0;

  static JednaHrana Napravi(int tip, int slot, int kolicina) { return {tip, slot, kolicina, tip * 100 + slot}; }
  // The same food, whatever the counts.
  bool JednakiSu(const JednaHrana& pom2) const {
    return tipHrane == pom2.tipHrane && redniBrojHrane == pom2.redniBrojHrane;
  }
  void SmanjiKolicinuZaJedan() { --kolicinaHrane; }
};

}  // namespace bamboo
