#pragma once
// Dialog 12, asked by Back in the four rooms: leave the game? The tick ("YesDugme") closes the
// dialogs and ends the game through the need meters' safe exit (`energije`), which stores the
// meters and the exit time, schedules the notifications, flushes the store and quits; in a scene
// without the meters the store is flushed and the game quits. "NoDugme", the X and Back only close.
// Every release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class KontrolaEnergija;

class QuitDijalog : public ModalniDijalog {
  BAMBOO_COMPONENT(QuitDijalog)
 public:
  KontrolaEnergija* energije = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<QuitDijalog>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  void Nazad() override { ZatvoriSve(); }

 private:
  void IzadjiSigurno();
};

}  // namespace bamboo
