#pragma once
// The rules of tap the color without drawing: the board of each difficulty, the dealing of the two
// states, the points of a tap, what a cleared board changes and the one clock of the run.
#include <functional>
#include <vector>

namespace bamboo {

class TapTheColorIgra {
 public:
  static constexpr float kPocetnoVreme = 10;
  static constexpr float kNajviseVremena = 10;
  static constexpr int kNajvecaTezina = 8;

  // A uniform whole number from 0 to n - 1.
  using Kocka = std::function<int(int n)>;

  struct Tabla {
    int sirina = 1, visina = 2, novcici = 0;
    // The difficulty reports a mission (reaching the fourth or the eighth board), or 0.
    bool misija4 = false, misija8 = false;
    // A new colour pair comes with this board.
    bool noveBoje = false;
  };

  int tezina = 1;
  int brojRunde = 0;
  float timer = kPocetnoVreme;
  float faktorUbrzanja = 1;
  int score = 0;
  int brojNovcica = 0;

  // The board of the current difficulty (outside 1 to 8 as 8), its random sizes drawn.
  Tabla IzaberiTablu(const Kocka& kocka) const;
  // The states of n shown cells in their order (true: the first state, "plavo"): a uniform count
  // from 1 to n - 1 of the cells, picked by a shuffle, takes one state, the others the other, so
  // both are always on the board (n >= 2).
  static std::vector<bool> Podeli(int n, const Kocka& kocka);
  // A tap: one point and one more for every full 3 s left on the clock.
  int Tap();
  // A cleared board: the next difficulty (every return to 8 speeds the clock up by a tenth, and
  // past 8 it falls back to 2 to 6).
  void Ociscena(const Kocka& kocka);
  // The time bonus of a cleared board, never past 10 s.
  void PovecajVreme(float s);
  // The clock after a frame: true when it has run out.
  bool Otkucaj(float dt);
};

}  // namespace bamboo
