#pragma once
// What a wardrobe element offers at the player's level: the select button's state tests, its coin
// price with the level surcharge, its unlock-now price in diamonds, whether it counts as new and
// whether viewing it marks it seen. Sources are Konstante::DayType numbers.
#include "customisation/dress/Element.h"

namespace bamboo::dress {

class StanjeElementa {
 public:
  static constexpr int kDoplataPoNivou = 500;
  static constexpr int kNajvecaCena = 5000;

  static bool Locked(const Element& e, int nivo);
  static bool Select(const Element& e, int nivo);
  static bool DailyBonus(const Element& e);
  static bool Stones(const Element& e);
  static bool InstallGame(const Element& e);
  static bool Premium(const Element& e);
  // For sale at its level: for coins, or for diamonds when its source is Diamonds.
  static bool Buyable(const Element& e, int nivo, bool zaDijamante);
  static bool WatchVideo(const Element& e);
  // Coins: 500 more a level missing, the whole capped at 5000 while level-locked.
  static int CenaUKoinima(const Element& e, int nivo);
  // Diamonds to unlock it now: tens, at least 10.
  static int CenaUDijamantima(const Element& e, int nivo);
  // Not seen and its level (2 and up) reached, or owned and never by level.
  static bool JeNovo(const Element& e, int nivo);
  // Viewing marks seen what its level has reached and the default, diamonds or ownership made available.
  static bool PostajeVidjen(const Element& e, int nivo);

  StanjeElementa() = delete;
};

}  // namespace bamboo::dress
