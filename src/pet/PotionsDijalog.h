#pragma once
// The potions screen of the living room's drawer. Until the screen itself is part of the game,
// only its shown-flag exists, which the thought bubbles read.
namespace bamboo {

struct PotionsDijalog {
  // True while the potions screen is shown; no thought bubble appears meanwhile.
  static inline bool prikazanEkran = false;
};

}  // namespace bamboo
