#pragma once
// What the player sees first each time a house scene is loaded: the first-run stamps when the hub
// object is created, then, when the scene starts, the days away, the guarded daily-reward check,
// the mini-games menu after a mini-game, the bedroom when the pet was left asleep, else the living
// room with at most one start screen (microphone notice, daily rewards, the return gift after 7 days,
// the volume dialog once), the missions, the tutorial bonus and the sticker badge. The hub runs it.
#include <cstdint>

namespace bamboo {

class KontrolaProtokaKrozEkrane;

class UlazUKucu {
 public:
  static constexpr int kDanaZaPoklon = 7;
  static constexpr int kPoklon = 200;
  static constexpr int kPoeniPosleTutorijala = 150;

  // Which start screen the living room shows (the first whose condition holds).
  enum class Pocetni { Nista, Mikrofon, DnevneNagrade, PovratakIzShopa, Poklon, Volume };

  // When the hub object is created: the stamps of the first-ever house entry.
  static void PrviPut(KontrolaProtokaKrozEkrane& hub);
  // When the house scene starts.
  static void Udji(KontrolaProtokaKrozEkrane& hub);
  // Whole days, truncated, since the stored exit time (0 when none is stored).
  static int64_t DanaOdsutan(KontrolaProtokaKrozEkrane& hub);

 private:
  static void PocetniEkran(KontrolaProtokaKrozEkrane& hub, int64_t dana);
};

}  // namespace bamboo
