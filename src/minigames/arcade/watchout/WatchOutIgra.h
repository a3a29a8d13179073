#pragma once
// The rules of the watch-out game without drawing: which side a tap jumps (x = 0, the middle line,
// counts as the right half), one jump per side and crossing, what a pass pays and how it speeds
// the runners up, the wait before the next crossing by score, and the death's payout and best score.
#include <optional>
#include <utility>
#include <vector>

namespace bamboo {

class WatchOutIgra {
 public:
  enum class Strana { Levo, Desno };
  static constexpr float kPocetnaBrzina = 0.06f;
  // The runners run Brzina × Mnozi units a second (3 at the start).
  static constexpr float kMnozi = 50;
  static constexpr int kPoPrelazu = 2;
  // Missions: playing (at the start) and every pass (with its 2 points).
  static constexpr int kMisijeIgranja[] = {5, 38};
  static constexpr int kMisijePrelaza[] = {16, 43, 49};

  int broj = 0;
  float Brzina = kPocetnaBrzina;
  int BrojKlikaLevo = 0, BrojKlikaDesno = 0;
  bool Kraj = false;

  // The half of the screen a world x falls in.
  static Strana StranaTapa(float x) { return x < 0 ? Strana::Levo : Strana::Desno; }
  // Whether a tap is taken at all: not after the death, and not once both sides jumped.
  bool PrimaTap() const { return !Kraj && !(BrojKlikaLevo == 1 && BrojKlikaDesno == 1); }
  // A tap at that world x: the side that jumps, or nothing when that side already jumped.
  std::optional<Strana> Tap(float x);
  // The pass check 0.5 s after a jump: when the runners have passed each other it pays 2 and
  // speeds them up (0.003 below 10 points, 0.002 from then on). Returns the missions to report.
  std::vector<std::pair<int, int>> Prelaz(bool prosli);
  // The wait before the next crossing.
  double CekanjeNove() const;
  // A new crossing: both sides may jump again; below 50 the big runner comes from the left.
  bool NovaSaLeve(int kocka) { BrojKlikaLevo = BrojKlikaDesno = 0; return kocka < 50; }
  // The death, once: the best score to keep (the stored one, or none) and whether to store it.
  struct Smrt {
    int rekord = 0;
    bool upisi = false;
  };
  static Smrt Rekord(std::optional<int> sacuvan, int broj);
};

}  // namespace bamboo
