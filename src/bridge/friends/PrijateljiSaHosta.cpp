/*
 * Splits the host's text into friends, stores their names and button ids, and adds them to
 * FacebookSve's list before the strip is rebuilt once.
 */
#include "bridge/friends/PrijateljiSaHosta.h"

#include <vector>

#include "bridge/friends/FacebookSve.h"
#include "bridge/friends/SigurniId.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PrijateljiSaHosta);

int PrijateljiSaHosta::Primi(const std::string& lista) {
  int primljeno = 0;
  for (const std::string& unos : FacebookSve::Podeli(lista, ';')) {
    // A closing ';' yields an empty last part, which is skipped without a warning.
    if (unos.empty()) continue;
    std::vector<std::string> p = FacebookSve::Podeli(unos, '|');
    if (p.size() < 5 || p.size() > 6) {
      Log::Warning("NapuniListu: an entry needs id|data|likes|dislikes|level[|name], got " +
                   std::to_string(p.size()) + " fields");
      continue;
    }
    if (!SigurniId::Dozvoljen(p[0], "the friend list")) continue;
    // An entry of five fields leaves a name stored earlier in place.
    if (p.size() == 6) KeyStore::SetString("imenaPrijatelja" + p[0], p[5]);
    KeyStore::SetString("idPrijatelja" + p[0], p[0]);
    FacebookSve::NapuniListu(p[0], p[1], p[2], p[3], p[4]);
    ++primljeno;
  }
  return primljeno;
}

void PrijateljiSaHosta::NapuniListu(std::string lista) {
  int n = Primi(lista);
  Log::Info("NapuniListu: " + std::to_string(n) + " friends added");
  // Without a house the entries wait in the static list until FacebookSve::Start builds the strip.
  if (FacebookSve::facebooksve) FacebookSve::facebooksve->PodesiLevelePrijatelja();
}

}  // namespace bamboo
