#pragma once
// The mission catalogue's progress hook. Until the missions screen is part of the game, the hook
// records nothing: the pet, the rooms and the mini-games already make their reports through it, so
// the missions count once the catalogue lands. Each report is written to the log.
#include "engine/kernel/Log.h"

namespace bamboo {

class MisijeGlavnaKontrola {
 public:
  // The mission ids the pet reports.
  enum imeZadatka : int {
    Mission0_Go_through_the_tutorial = 0,
    Mission6_Cuddle_with_your_pet_for_10_seconds = 6,
    Mission9_Make_your_pet_repeat_what_you_say_10_times = 9,
    Mission21_Make_your_pet_repeat_what_you_say_5_times = 21,
    Mission23_Cuddle_your_pet_for_5_seconds = 23,
    Mission29_Use_each_potion_once = 29,
    Mission57_Pet_your_little_monster_5_times_today = 58,
    Mission61_Take_a_picture_of_your_pet_in_every_room = 62,
    Mission68_Cuddle_your_pet_10_times_today = 69,
  };

  // The one catalogue; null while none exists, and callers report only while it is set.
  static inline MisijeGlavnaKontrola* kontrolaMisija = nullptr;

  void IspunjenZadatak(int kojaMisija2, int kolicina, int kojiZad) {
    Log::Info(Log::Cat("IspunjenZadatak ", kojaMisija2, " ", kolicina, " ", kojiZad));
  }
};

}  // namespace bamboo
