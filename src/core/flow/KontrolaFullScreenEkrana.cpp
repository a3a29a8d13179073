/*
 * Switches full-screen objects by number and raises or lowers the shared fullscreenActive flag
 * with each request.
 */
#include "core/flow/KontrolaFullScreenEkrana.h"

#include "core/state/Konstante.h"
#include "core/flow/ZvukIEkrani.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaFullScreenEkrana);

void KontrolaFullScreenEkrana::UkljuciEkran(int n) {
  // The flag goes up before the screen is enabled, so code run by SetActive already sees it
  // raised.
  Konstante::fullscreenActive = true;
  bool postoji = n >= 0 && static_cast<size_t>(n) < ekraniFullScreen.size() && ekraniFullScreen[n];
  if (postoji)
    ekraniFullScreen[n]->SetActive(true);
  else
    Log::Warning(Log::Cat("KontrolaFullScreenEkrana: no screen ", n));
  ekrani::PustiZvukInterface(engine(), kZvukOtvaranja);
  // The others are hidden after n is shown, so the new screen is already active when they go.
  for (size_t i = 0; i < ekraniFullScreen.size(); ++i)
    if (static_cast<int>(i) != n && ekraniFullScreen[i]) ekraniFullScreen[i]->SetActive(false);
}

void KontrolaFullScreenEkrana::UgasiSveEkrane() {
  Konstante::fullscreenActive = false;
  for (GameObject* e : ekraniFullScreen)
    if (e) e->SetActive(false);
}

}  // namespace bamboo
