#pragma once
// A speech or thought bubble, or an effect, that hides itself `vreme` seconds after it is shown.
// While it is shown, Konstante.aktivanBubble is set.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class UgasiGameObjekatNaVreme : public Component {
  BAMBOO_COMPONENT(UgasiGameObjekatNaVreme)
 public:
  float vreme = 1;

  void Bind(FieldBinder& b) override { b("vreme", vreme); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  // `vreme` is read while waiting, so a lifetime set by another component of the same object when
  // it is shown counts, whichever of them hears of the showing first.
  Routine Ugasi();
  double pocetak_ = 0;
};

}  // namespace bamboo
