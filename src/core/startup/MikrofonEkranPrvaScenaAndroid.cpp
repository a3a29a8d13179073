/*
 * The permission request is sent once through the bridge and its answer is not awaited; without a
 * bridge the request is skipped, yet the prompt still closes.
 */
#include "core/startup/MikrofonEkranPrvaScenaAndroid.h"

#include "bridge/Komunikacija.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MikrofonEkranPrvaScenaAndroid);

void MikrofonEkranPrvaScenaAndroid::Pokreni(const std::string&) { StartRoutine("Sekvenca", Sekvenca()); }

Routine MikrofonEkranPrvaScenaAndroid::Sekvenca() {
  if (Komunikacija* k = Most()) k->PozoviPermisijuMicrophone();
  co_await Wait(kPrviKorak);
  co_await Wait(kDrugiKorak);
  Zavrsi();
}

}  // namespace bamboo
