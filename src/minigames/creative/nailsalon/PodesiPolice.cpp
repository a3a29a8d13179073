/*
 * Settles a tap on one polish against the key store: ownership is looked up first, payment happens
 * only when it is missing, and both successful outcomes run on into the shared write of the
 * selection keys.
 */
#include "minigames/creative/nailsalon/PodesiPolice.h"

#include <algorithm>

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/Log.h"

namespace bamboo {

bool PodesiPolice::Kupljen(int i) { return KeyStore::HasKey(KljucKupljen(i)); }

PodesiPolice::Ishod PodesiPolice::KliknutoNaLak(int i, int cena, std::string_view bojaTekst) {
  Ishod ishod = Ishod::Izabran;
  if (!Kupljen(i)) {
    // One balance decides and pays: the stored coins, so the count never goes below 0.
    const int novcici = std::max(0, KeyStore::GetInt("brojKoina", 0));
    const int c = std::max(0, cena);
    if (novcici < c) {
      Log::Info("pali shop " + std::to_string(i));
      return Ishod::FaleNovcici;
    }
    Log::Info("kupuje lak " + std::to_string(i));
    KeyStore::SetInt("brojKoina", novcici - c);
    Konstante::brojKoina = novcici - c;
    // Only the key's presence counts, since Kupljen never reads the text, so a second tap skips
    // the payment.
    KeyStore::SetString(KljucKupljen(i), "aaa");
    ishod = Ishod::Kupljen;
  }
  KeyStore::SetString("TrenutnoSelektovanaBojaLaka", bojaTekst);
  KeyStore::SetInt("TrenutnoSelektovanIndexLaka", i);
  return ishod;
}

}  // namespace bamboo
