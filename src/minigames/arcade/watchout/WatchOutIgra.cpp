/*
 * Keeps score, speed and the jumps of one crossing; Tap uses up a side's jump, which NovaSaLeve
 * gives back.
 */
#include "minigames/arcade/watchout/WatchOutIgra.h"

namespace bamboo {

std::optional<WatchOutIgra::Strana> WatchOutIgra::Tap(float x) {
  if (!PrimaTap()) return std::nullopt;
  const Strana s = StranaTapa(x);
  // A reference, so the increment below reaches the chosen side's counter.
  int& klikova = s == Strana::Levo ? BrojKlikaLevo : BrojKlikaDesno;
  if (klikova != 0) return std::nullopt;
  ++klikova;
  return s;
}

std::vector<std::pair<int, int>> WatchOutIgra::Prelaz(bool prosli) {
  std::vector<std::pair<int, int>> misije;
  if (Kraj || !prosli) return misije;
  broj += kPoPrelazu;
  for (int id : kMisijePrelaza) misije.emplace_back(id, kPoPrelazu);
  // The score is already raised here: going from 6 to 8 adds 0.003, from 8 to 10 adds 0.002.
  Brzina += broj < 10 ? 0.003f : 0.002f;
  return misije;
}

double WatchOutIgra::CekanjeNove() const {
  if (broj < 5) return 0.5;
  if (broj < 10) return 0.4;
  if (broj < 20) return 0.3;
  return 0.2;
}

WatchOutIgra::Smrt WatchOutIgra::Rekord(std::optional<int> sacuvan, int broj) {
  // An equal score is not stored again.
  if (!sacuvan || *sacuvan < broj) return {broj, true};
  return {*sacuvan, false};
}

}  // namespace bamboo
