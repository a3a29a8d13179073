#include "core/flow/KontrolaDijaloga.h"

#include "core/state/Konstante.h"
#include "core/flow/ZvukIEkrani.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaDijaloga);

void KontrolaDijaloga::PrikaziDijalog(int n) {
  // The others go first: a dialog clears the "dialog open" flag when it is hidden, so hiding one
  // after showing n would leave n on screen with the flag down.
  for (size_t i = 0; i < dijaloziSvi.size(); ++i)
    if (static_cast<int>(i) != n && dijaloziSvi[i]) dijaloziSvi[i]->SetActive(false);
  if (n < 0 || static_cast<size_t>(n) >= dijaloziSvi.size()) return;
  ekrani::PustiZvukInterface(engine(), kZvukOtvaranja);
  if (dijaloziSvi[n]) dijaloziSvi[n]->SetActive(true);
}

void KontrolaDijaloga::PrikaziDijalogBezGasenjaOstalih(int n) {
  if (n >= 0 && static_cast<size_t>(n) < dijaloziSvi.size() && dijaloziSvi[n]) dijaloziSvi[n]->SetActive(true);
}

void KontrolaDijaloga::UgasiDijalogeIzKrpelja() {
  for (GameObject* d : dijaloziSvi)
    if (d) d->SetActive(false);
}

void KontrolaDijaloga::UgasiDijaloge() {
  UgasiDijalogeIzKrpelja();
  engine().time().setTimeScale(1);
  if (sve3D && sve3D->activeInHierarchy() && !Konstante::spavaAvatar)
    ekrani::Pozovi(animacije, "PustiIdle", std::string("gasenjeDijaloga"));
}

}  // namespace bamboo
