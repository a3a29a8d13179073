/*
 * Passes a confirmed quit to the need meters when the scene has them, and otherwise saves and
 * quits by itself.
 */
#include "ui/QuitDijalog.h"

#include "core/flow/ZvukIEkrani.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(QuitDijalog);

void QuitDijalog::Update() {
  if (kamera) taps_.Update(*kamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
}

void QuitDijalog::KlikNa2DObjekat(std::string name) {
  if (name != kPotvrdi) return;
  ekrani::PustiZvukInterface(engine(), 0);
  IzadjiSigurno();
}

void QuitDijalog::IzadjiSigurno() {
  if (GameObject* energija = engine().Find("KontrolaEnergija")) {
    energija->SendMessage("IzlaziIzIgreSigurno");
    // The meters' exit does its own storing, so the fallback below must not run too.
    return;
  }
  Log::Info("QuitDijalog: no need meters here; the store is flushed and the game quits");
  // Saved before Quit, while the store can still be written.
  KeyStore::Save();
  engine().Quit();
}

}  // namespace bamboo
