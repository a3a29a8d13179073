/*
 * Turns random draws and a running clock into boards, points and rising difficulty. Ociscena sets
 * the difficulty that the following IzaberiTablu reads, and the speed it adds changes how much
 * Otkucaj takes off the clock. Tap reads that same clock, so quick taps earn more.
 */
#include "minigames/puzzle/tapthecolor/TapTheColorIgra.h"

#include <algorithm>
#include <numeric>

namespace bamboo {

TapTheColorIgra::Tabla TapTheColorIgra::IzaberiTablu(const Kocka& kocka) const {
  Tabla t;
  switch (tezina < 1 || tezina > kNajvecaTezina ? kNajvecaTezina : tezina) {
    case 1: t = {1, 2, 0}; break;
    case 2: t = {2, 1 + kocka(2), 3}; break;
    case 3: t = {2 + kocka(2), 2 + kocka(3), 3}; break;
    case 4: t = {3, 2 + kocka(3), 3}; t.misija4 = true; break;
    case 5: t = {3, 2 + kocka(3), 4}; break;
    case 6: t = {3, 3 + kocka(2), 4}; break;
    case 7: t = {3, 4, 4}; t.misija8 = true; break;
    default: t = {3, 4, 5}; t.noveBoje = true; break;
  }
  return t;
}

std::vector<bool> TapTheColorIgra::Podeli(int n, const Kocka& kocka) {
  std::vector<bool> stanja(std::max(n, 0), false);
  if (n < 2) return stanja;
  // The count runs from 1 to n - 1, so neither state is missing: for n = 4 the draw is 0 to 2 and
  // a is 1 to 3.
  const int a = 1 + kocka(n - 1);
  std::vector<int> red(n);
  std::iota(red.begin(), red.end(), 0);
  for (int j = 0; j < n; ++j) std::swap(red[j], red[j + kocka(n - j)]);
  const bool prvi = kocka(100) < 50;
  for (int i = 0; i < n; ++i) stanja[red[i]] = i < a ? prvi : !prvi;
  return stanja;
}

int TapTheColorIgra::Tap() {
  // The sum is cut to a whole number at the end: 7.5 s and 4 points give 2.5 + 4 + 1 = 7.5, stored
  // as 7.
  score = static_cast<int>(timer / 3 + score + 1);
  return score;
}

void TapTheColorIgra::Ociscena(const Kocka& kocka) {
  ++tezina;
  ++brojRunde;
  // Tested before the fallback below, so going from 7 to 8 adds speed, while 8 to 9 just falls
  // back to 2 to 6.
  if (tezina % kNajvecaTezina == 0) faktorUbrzanja += 0.1f;
  if (tezina > kNajvecaTezina) tezina = 2 + kocka(5);
}

void TapTheColorIgra::PovecajVreme(float s) { timer = std::min(timer + s, kNajviseVremena); }

bool TapTheColorIgra::Otkucaj(float dt) {
  timer -= dt * faktorUbrzanja;
  return timer < 0;
}

}  // namespace bamboo
