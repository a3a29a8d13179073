#pragma once
// The start overlay of tap the color. For now only its once-per-visit flag, which the house clears
// so that the overlay shows again at the next visit.
namespace bamboo {

class PodesiNaPocetkuTapTheColor {
 public:
  // The overlay has been shown in this run.
  static inline bool prikazaoTut = false;
};

}  // namespace bamboo
