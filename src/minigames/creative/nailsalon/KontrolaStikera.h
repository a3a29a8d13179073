#pragma once
// Nail stickers: where a dragged sticker lands, and the drawing order and hit depths of the
// stickers placed in one visit.
#include <array>
#include <optional>

#include "engine/kernel/Math.h"

namespace bamboo {

class KontrolaStikera {
 public:
  // A drop lower than this on the screen is no drop at all; one this far or farther from every
  // nail lands nowhere.
  static constexpr float kNajnizaVisina = 0.044f;
  static constexpr float kNajvecaUdaljenost = 3.9f;

  struct Spustanje {
    bool zvuk = false;          // the drop sound plays
    std::optional<int> prst;    // the finger (0 to 3) it lands on
  };
  // The drop of the holder at world height `visina`, tested at `tacka` against the four nail
  // locators: the nearest wins, a tie going to the lower finger.
  static Spustanje Spusti(Vec3 tacka, float visina, const std::array<Vec3, 4>& lokatori);

  // The n-th sticker of this visit (from 1): its body's and handles' hit depth and its drawing
  // order, each in front of the ones placed before it. Counted per visit, so the values stay in
  // range however many stickers were ever made.
  static float DubinaTela(int n) { return -float(n) * 0.0003f; }
  static float DubinaRucki(int n) { return -float(n) * 0.06f - 0.00015f; }
  static int Redosled(int n) { return n + 20; }
};

}  // namespace bamboo
