#pragma once
// One day button of the calendar strip. Its children: 0 the today marker, 1 the lock, 2 the day
// label, 3 the collected mark; the state shows exactly one marker.
#include "engine/kernel/Component.h"

namespace bamboo {

class DugmeZadatak : public Component {
  BAMBOO_COMPONENT(DugmeZadatak)
 public:
  static constexpr int kPokupljen = 1, kDanas = 2, kZakljucan = 3;

  static void RegisterMethods(auto& t) { t.Add("SetujAktivnoStanje", &DugmeZadatak::SetujAktivnoStanje); }
  // 1 collected, 2 today, 3 locked; any other value changes nothing.
  void SetujAktivnoStanje(int stanje);
  // The state the markers show now (0 when none of the three patterns).
  int Stanje() const;
};

}  // namespace bamboo
