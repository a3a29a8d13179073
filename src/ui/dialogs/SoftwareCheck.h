#pragma once
// The update panel: a card that slides down from the top ("DijalogSpusten" of its animator) when a
// newer version of the game exists. "DugmeUpdateGame" asks the host for the app's store page
// ("RateUS"); it and "xDugmeUpdate" slide the panel up, and 1 s later the dialogs close without
// their animation. The panel plays no click, ignores Back and leaves Konstante::dialogActive alone:
// the room under it stays usable.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class Animator;

class SoftwareCheck : public ModalniDijalog {
  BAMBOO_COMPONENT(SoftwareCheck)
 public:
  static constexpr double kTrajanjeKlizanja = 1;

  Animator* dijalogSlideAnim = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    DodajMetode<SoftwareCheck>(t);
    t.Add("ImaUpdate", &SoftwareCheck::ImaUpdate);
  }
  void KlikNa2DObjekat(std::string imeObjekta) override;
  void ImaUpdate();

 protected:
  bool PrimaNazad() const override { return false; }
  bool PostavljaZastavicu() const override { return false; }
  void Prikazan() override { ImaUpdate(); }

 private:
  void Skloni();
  Routine UgasiDijalog();
};

}  // namespace bamboo
