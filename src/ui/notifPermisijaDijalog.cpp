/*
 * Feeds taps seen through the camera to one handler, which for either of two buttons plays a
 * click, stores the answered key and then closes the dialogs; a tap on any other object is
 * ignored.
 */
#include "ui/notifPermisijaDijalog.h"

#include "core/state/KeyStore.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(notifPermisijaDijalog);

void notifPermisijaDijalog::Update() {
  if (kamera) taps_.Update(*kamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
}

void notifPermisijaDijalog::KlikNa2DObjekat(std::string name) {
  if (name != "OkDugme" && name != "xDugme") return;
  ekrani::PustiZvukInterface(engine(), 0);
  KeyStore::SetString(kKljuc, "sss");
  if (kontrolaProtoka) kontrolaProtoka->UgasiSveDijaloge();
}

}  // namespace bamboo
