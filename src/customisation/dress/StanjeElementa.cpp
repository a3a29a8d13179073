/*
 * Answers, from an element's data and the player's level, what the wardrobe can offer for it. The
 * functions keep no state and change nothing, so they can be asked in any order; several may be
 * true of one element, and the caller has to rank them.
 */
#include "customisation/dress/StanjeElementa.h"

#include <algorithm>

#include "core/state/Konstante.h"

namespace bamboo::dress {

namespace {

// Both ends count, so each source test below relies on its group of DayType numbers standing
// together with no other source between them.
bool Izmedju(int v, int od, int doKraja) { return v >= od && v <= doKraja; }

}  // namespace

bool StanjeElementa::Locked(const Element& e, int nivo) {
  return nivo < e.unlockAtLvl && !(e.premium && !e.bought) && e.price >= 0 && !e.bought;
}

bool StanjeElementa::Select(const Element& e, int nivo) {
  if (nivo >= e.unlockAtLvl && e.unlockAtLvl != 0) {
    if (e.premium) return false;
    return e.price <= 0 || e.bought;
  }
  return e.bought;
}

bool StanjeElementa::DailyBonus(const Element& e) {
  return Izmedju(e.tipOtklj, Konstante::Day5, Konstante::Day30) && !e.bought;
}

bool StanjeElementa::Stones(const Element& e) {
  return Izmedju(e.tipOtklj, Konstante::StickerCollection1, Konstante::StickerCollection5) && !e.bought;
}

bool StanjeElementa::InstallGame(const Element& e) {
  return Izmedju(e.tipOtklj, Konstante::InstallGame1, Konstante::InstallGame2) && !e.bought;
}

bool StanjeElementa::Premium(const Element& e) {
  return Izmedju(e.tipOtklj, Konstante::Chest1, Konstante::Chest3) && !e.bought;
}

bool StanjeElementa::Buyable(const Element& e, int nivo, bool zaDijamante) {
  return (e.tipOtklj == Konstante::Diamonds) == zaDijamante && e.price > 0 && !e.bought && e.unlockAtLvl != 0 &&
         nivo >= e.unlockAtLvl;
}

bool StanjeElementa::WatchVideo(const Element& e) { return e.tipOtklj == Konstante::WatchVideo && !e.bought; }

int StanjeElementa::CenaUKoinima(const Element& e, int nivo) {
  if (nivo >= e.unlockAtLvl) return e.price;
  // Price 1200, level 8 needed, player at 5: 1200 + 3 * 500 = 2700; a sum over 5000 becomes 5000.
  return std::min(e.price + kDoplataPoNivou * (e.unlockAtLvl - nivo), kNajvecaCena);
}

int StanjeElementa::CenaUDijamantima(const Element& e, int nivo) {
  const int fali = std::max(e.unlockAtLvl - nivo, 0);
  const int osnova = e.tipOtklj == Konstante::Diamonds
                         ? e.price
                         : int(float(e.price) / float(Konstante::cenaDijamantaUKoinima));
  const int zbir = osnova + fali * Konstante::cenaNivoaUDijamantima;
  // Integer division drops the last digit before ten is added: 34 gives 40, 0 gives 10, and an
  // exact 40 gives 50.
  return zbir / 10 * 10 + 10;
}

bool StanjeElementa::JeNovo(const Element& e, int nivo) {
  if (e.seen) return false;
  if (e.unlockAtLvl == 0) return e.bought;
  return e.unlockAtLvl >= 2 && nivo >= e.unlockAtLvl;
}

bool StanjeElementa::PostajeVidjen(const Element& e, int nivo) {
  return !e.seen && nivo >= e.unlockAtLvl &&
         (e.tipOtklj == Konstante::Default || e.tipOtklj == Konstante::Diamonds || e.bought);
}

}  // namespace bamboo::dress
