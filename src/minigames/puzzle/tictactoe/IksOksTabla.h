#pragma once
// The tic-tac-toe board and the bot, without drawing: nine cells (index = row x 3 + column, row 0
// at the top), the eight lines, and the bot's move by difficulty. The bot only ever writes into an
// empty cell, and its mistakes are deliberate: at the easy and medium difficulties each of its
// good steps is skipped now and then (a draw below a threshold), so a small child can beat it.
#include <array>
#include <functional>
#include <string_view>

namespace bamboo {

class IksOksTabla {
 public:
  static constexpr int kPrazno = -1;
  // The mark of the player (single player) or of X (two players).
  static constexpr int kIgrac = 0;
  // The mark of the bot or of O.
  static constexpr int kBot = 1;

  // Difficulties: 1 easy, 2 medium, 3 hard (no tab selects it), 4 expert.
  static constexpr int kEasy = 1, kMedium = 2, kHard = 3, kExpert = 4;

  // The lines in the order of their line objects: rows, columns, the two diagonals.
  static constexpr std::array<std::array<int, 3>, 8> kLinije{{
      {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};
  // The order in which attack and defence look at the lines: row 0, column 0, row 1, column 1,
  // row 2, column 2, diagonal 0-4-8, diagonal 2-4-6 (indexes into kLinije).
  static constexpr std::array<int, 8> kRedPregleda{0, 3, 1, 4, 2, 5, 6, 7};

  // A uniform whole number from 0 to n - 1.
  using Kocka = std::function<int(int n)>;

  std::array<int, 9> Stanje{};

  IksOksTabla() { Isprazni(); }
  void Isprazni() { Stanje.fill(kPrazno); }
  bool Prazno(int polje) const { return polje >= 0 && polje < 9 && Stanje[polje] == kPrazno; }
  // The first line (in the line table's order) whose three cells hold `vrednost`; -1 for none.
  int PunaLinija(int vrednost) const;

  // The bot's move: places its mark and answers the cell, or -1 on a full board.
  int BotIgra(int tezina, const Kocka& kocka);

  // The steps, each answering the cell it marked or -1 when it gave up. Public for the tests.
  int PlayAttack(int tezina, const Kocka& kocka);
  int PlayDefence(int tezina, const Kocka& kocka);
  int PlayCenter(int tezina, const Kocka& kocka);
  int PlayDiagonal(int tezina, const Kocka& kocka);
  int PlayRandom(const Kocka& kocka);

  // The cell number of a cell object's name "Polje<n>"; -1 for any other name.
  static int BrojPolja(std::string_view ime);

  // Coins for a win of the player at a difficulty: 2, 3, 4, 5 (0 outside 1 to 4).
  static int Novcici(int tezina);

 private:
  // The empty cell of the first line with two marks of `ko` and one empty cell; -1 for none.
  int DvaU(int ko) const;
  int Stavi(int polje);
};

}  // namespace bamboo
