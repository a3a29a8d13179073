#pragma once
// Dialog 22, over the local save screen (dialog 28): may the chosen slot be overwritten? The tick
// ("YesDugme") saves the game into it; the tick, "NoDugme" and the X go back to the save screen,
// Back closes every dialog. Every release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class SaveGameEkran;

class OverWriteDijalog : public ModalniDijalog {
  BAMBOO_COMPONENT(OverWriteDijalog)
 public:
  SaveGameEkran* SaveGameSkripta = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<OverWriteDijalog>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  void Nazad() override { ZatvoriSve(); }
};

}  // namespace bamboo
