#pragma once
// Sleep dialog 5, for a player who has the diamonds the wake-up costs: the diamond button pays
// and wakes the pet at once; the counters close the dialog.
#include <string_view>

#include "rooms/bedroom/SleepTajmerDijalog.h"

namespace bamboo {

class CoinsKontroler;

class SleepTajmerNormal : public SleepTajmerDijalog {
  BAMBOO_COMPONENT(SleepTajmerNormal)
 public:
  CoinsKontroler* kontrolaNovcica = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("OdgledaoVideoSkipSleep", &SleepTajmerNormal::OdgledaoVideoSkipSleep);
    t.Add("KlikNa2DObjekat", &SleepTajmerNormal::KlikNa2DObjekat);
  }

 protected:
  void Dugme(std::string_view ime) override;
  void Prikazan() override;
};

}  // namespace bamboo
