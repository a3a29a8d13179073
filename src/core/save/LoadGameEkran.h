#pragma once
// The local load screen (dialog 29): a row for every saved slot; a tap asks before the slot is
// restored.
#include "core/save/SlotoviEkran.h"

namespace bamboo {

class LoadGameEkran : public SlotoviEkran {
  BAMBOO_COMPONENT(LoadGameEkran)

 public:
  // The slot chosen for loading.
  int pommmm = 0;

  static void RegisterMethods(auto& t) {
    t.Add("KlikNa2DObjekat", &LoadGameEkran::KlikNa2DObjekat);
    t.Add("UcitajProgress", &LoadGameEkran::UcitajIzabrani);
  }

  void KlikNa2DObjekat(std::string name) override;
  // Chooses slot `arg` and asks for confirmation.
  void UcitajProgress(int arg);
  // Restores the chosen slot.
  void UcitajProgress();

 protected:
  void Rasporedi(int c) override;

 private:
  void UcitajIzabrani() { UcitajProgress(); }
};

}  // namespace bamboo
