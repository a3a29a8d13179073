#pragma once
// Dialog 23, over the local load screen (dialog 29): may the chosen slot replace the game being
// played? The tick ("YesDugme") restores it; the tick, "NoDugme" and the X go back to the load
// screen. Back is ignored here. Every release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class LoadGameEkran;

class AreYouSureToLoad : public ModalniDijalog {
  BAMBOO_COMPONENT(AreYouSureToLoad)
 public:
  LoadGameEkran* LoadGameSkripta = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<AreYouSureToLoad>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  bool PrimaNazad() const override { return false; }
};

}  // namespace bamboo
