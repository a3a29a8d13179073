/*
 * Runs the clock and the tallies of a run of boards on a DrawLinesRun that the caller keeps and
 * passes in. Prikazan has to come before the first Korak of a board, since it adds the board's
 * seconds and sets the bar width that Korak then shrinks. Korak leaves time and bar alone until
 * the clock runs, and once it has reported the end it stays silent, so the next board needs a new
 * DrawLinesCountdown.
 */
#include "minigames/puzzle/drawlines/model/DrawLinesRun.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/Random.h"

namespace bamboo {

void DrawLinesRun::Resetuj(bool ugasiTajmer) {
  sekundeDoKraja = kPocetneSekunde;
  partijaPoRedu = 0;
  brojOsvojenihPoena = 0;
  brojOsvojenihNovcica = 0;
  if (ugasiTajmer) tajmerUpaljen = false;
}

int DrawLinesRun::VrstaTable(int p, Random& random) {
  struct Opseg {
    int doPartije;  // for p up to this number
    int od, doIskljucivo;
  };
  static constexpr Opseg kTabela[] = {{0, 0, 1}, {4, 0, 2}, {9, 0, 4}, {14, 2, 4}, {19, 3, 5}};
  // The first row whose limit is not below p wins, so the rows must stay sorted: p = 7 passes 0
  // and 4, stops at 9 and draws from 0 to 3.
  for (const Opseg& o : kTabela)
    if (p <= o.doPartije) return random.Range(o.od, o.doIskljucivo);
  return random.Range(4, 7);
}

std::vector<int> DrawLinesRun::MisijeNiza(int p) {
  struct Niz {
    int tabli, misija;
  };
  static constexpr Niz kNizovi[] = {{5, 45}, {10, 60}, {15, 65}, {20, 71}, {30, 77}, {40, 82}};
  std::vector<int> out;
  for (const Niz& n : kNizovi)
    if (p >= n.tabli) out.push_back(n.misija);
  return out;
}

void DrawLinesCountdown::Prikazan(DrawLinesRun& run, float& traka) const {
  run.sekundeDoKraja += DrawLinesRun::kSekundiPoTabli;
  if (run.tajmerUpaljen) {
    traka = run.korakLoadera * run.sekundeDoKraja;
  } else {
    traka = kSirinaTrake;
    // On a new run 13 + 2 = 15 seconds give 11.55 / 15 = 0.77 of width per second.
    run.korakLoadera = kSirinaTrake / run.sekundeDoKraja;
  }
}

bool DrawLinesCountdown::Korak(DrawLinesRun& run, float dt, bool dodir, float& traka) {
  if (dodir && cekaDodir) {
    cekaDodir = false;
    run.tajmerUpaljen = true;
  }
  if (!run.tajmerUpaljen) return false;
  if (poginuoJeFinal_) return false;
  run.sekundeDoKraja -= dt;
  bool isteklo = false;
  if (run.sekundeDoKraja < 0) {
    poginuoJeFinal_ = true;
    run.sekundeDoKraja = 0;
    isteklo = true;
  } else if (run.sekundeDoKraja > 0) {
    // The width per second is taken only while time is left, so the bar never gets an infinite
    // or a negative step.
    run.korakLoadera = traka / run.sekundeDoKraja;
  }
  // Capping dt at 1 limits the bar's drop in a long frame, while the seconds above lose the full
  // dt.
  traka = std::max(0.0f, traka - run.korakLoadera * std::min(dt, 1.0f));
  if (isteklo) traka = 0;
  return isteklo;
}

int DrawLinesCountdown::Prikaz(float sekunde) { return static_cast<int>(std::nearbyint(sekunde)); }

}  // namespace bamboo
