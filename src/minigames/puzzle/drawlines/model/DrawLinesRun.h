#pragma once
// A run of draw lines: boards one after another against one clock, until the time is up. The run's
// counters outlive the scene reloads between boards: the seconds left, whether the clock runs,
// the boards started, the points and coins won, the kind of the current board and whether the
// double-coins video was watched.
//
// The clock starts a run at 13 s and every board adds 2 s (so the first board has 15 s); the first
// board of a run waits for the first touch. Each joined line scores kind x 30 + 10 points, each
// completed board pays kind + 1 coins. Later boards are of higher kinds.
#include <vector>

namespace bamboo {

class Random;

struct DrawLinesRun {
  static constexpr float kPocetneSekunde = 13;
  static constexpr float kSekundiPoTabli = 2;
  static constexpr int kVrsteTabli = 7;

  float sekundeDoKraja = kPocetneSekunde;
  bool tajmerUpaljen = false;
  float korakLoadera = 0;  // the time bar's width per second
  int partijaPoRedu = 0;   // boards started in this run
  int brojOsvojenihPoena = 0;
  int brojOsvojenihNovcica = 0;
  int kojaTabla = 0;       // the kind of the board being played, 0 to 6
  bool odgledaoVideoDrawLines = false;

  // Back to a new run; with ugasiTajmer the clock waits for the first touch again.
  void Resetuj(bool ugasiTajmer);

  // The kind of the next board, by the boards already started: 0 first, then 0 or 1, 0 to 3, 2 or
  // 3, 3 or 4, and from the 21st board on 4 to 6.
  static int VrstaTable(int partijaPoRedu, Random& random);
  static int PoeniZaLiniju(int vrsta) { return vrsta * 30 + 10; }
  static int NovciciZaTablu(int vrsta) { return vrsta + 1; }

  // The missions of boards in a row reported when a board starts with `partijaPoRedu` boards
  // started (this one counted): each of 5, 10, 15, 20, 30 and 40 boards once its count is reached.
  static std::vector<int> MisijeNiza(int partijaPoRedu);
  // Missions of the coins a completed board pays, and of a run's end screen.
  static constexpr int kMisijeNovcica[] = {1, 11, 20, 32};
  static constexpr int kMisijeIgranja[] = {28, 39, 53};
};

// The clock of one board. Shown, it adds the board's seconds and sets the time bar; each frame it
// waits for the first touch (first board of a run) or runs down, and once per board it reports
// that the time is up. The bar shrinks so that it reaches zero with the time.
class DrawLinesCountdown {
 public:
  static constexpr float kSirinaTrake = 11.55f;

  // The board's clock was shown; `traka` is the bar's x scale (set here).
  void Prikazan(DrawLinesRun& run, float& traka) const;
  // One frame of `dt` seconds; `dodir` is a press while the start card is shown (which hides it
  // and starts the clock). True in the frame the time runs out on this board.
  bool Korak(DrawLinesRun& run, float dt, bool dodir, float& traka);
  bool poginuoJeFinal() const { return poginuoJeFinal_; }
  bool cekaDodir = true;  // the start card is shown

  // The seconds as the clock shows them: rounded to the nearest whole number, halves to even.
  static int Prikaz(float sekunde);

 private:
  bool poginuoJeFinal_ = false;
};

}  // namespace bamboo
