/*
 * Splits the two buttons into separate coroutines that both end in Zavrsi, so the prompt closes
 * even when no bridge is found.
 */
#include "core/startup/MikrofonEkranPrvaScenaAndroid2.h"

#include "bridge/Komunikacija.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MikrofonEkranPrvaScenaAndroid2);

void MikrofonEkranPrvaScenaAndroid2::Pokreni(const std::string& button) {
  // The base class passes only "OkDugme" or "xDugme", so the else branch means X.
  if (button == "OkDugme") StartRoutine("Podesavanja", Podesavanja());
  else StartRoutine("Zatvori", Zatvori());
}

Routine MikrofonEkranPrvaScenaAndroid2::Podesavanja() {
  if (Komunikacija* k = Most()) k->GoToSettingsMicrophone();
  co_await Wait(kPrviKorak);
  co_await Wait(kDrugiKorak);
  Zavrsi();
}

Routine MikrofonEkranPrvaScenaAndroid2::Zatvori() {
  co_await Wait(kPrviKorak);
  Zavrsi();
}

}  // namespace bamboo
