#pragma once
// Dialog 14: an item that a full page of the sticker album unlocks. Its opener sets `pageNum` (the
// album page) and the text; "OpenGameStoneDugme" opens the album at that page, the X and Back close
// the dialogs without their animation. Every release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class DijalogZaGameStone : public ModalniDijalog {
  BAMBOO_COMPONENT(DijalogZaGameStone)
 public:
  // The album page to open (from 1); set before the dialog is shown.
  static inline int pageNum = 0;

  static void RegisterMethods(auto& t) { DodajMetode<DijalogZaGameStone>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  void Nazad() override { ZatvoriSveBezAnimacije(); }
};

}  // namespace bamboo
