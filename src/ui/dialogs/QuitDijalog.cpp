/*
 * Confirms leaving the game and picks one of two exits, depending on whether energije is set; the
 * dialogs are closed before either begins.
 */
#include "ui/dialogs/QuitDijalog.h"

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "pet/needs/KontrolaEnergija.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(QuitDijalog);

void QuitDijalog::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("energije", energije);
}

void QuitDijalog::KlikNa2DObjekat(std::string imeObjekta) {
  Klik();
  if (imeObjekta == "YesDugme") {
    ZatvoriSve();
    IzadjiSigurno();
  } else if (imeObjekta == "NoDugme" || imeObjekta == "xDugme") {
    ZatvoriSve();
  }
}

void QuitDijalog::IzadjiSigurno() {
  if (energije) {
    energije->IzlaziIzIgreSigurno();
    // That exit quits by itself; going on would save and quit a second time.
    return;
  }
  Log::Info("QuitDijalog: no need meters here; the store is flushed and the game quits");
  // Saved before Quit, so the stored keys are written while the game still runs.
  KeyStore::Save();
  engine().Quit();
}

}  // namespace bamboo
