/*
 * Turns taps on tiles into scene loads, and the host's answer into download badges. Both walk
 * igrice: a tap looks for the first tile of that name, while the answer is matched by position, so
 * the list must keep the order the host answers in.
 */
#include "ui/MiniGamesScreenController.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MiniGamesScreenController);

void MiniGamesScreenController::Update() {
  if (kamera) taps_.Update(*kamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
}

void MiniGamesScreenController::KlikNa2DObjekat(std::string name) {
  for (const Igrica& igrica : igrice) {
    if (igrica.ime != name) continue;
    ekrani::PustiZvukInterface(engine(), 0);
    if (igrica.scena >= 0)
      PokreniIgricu(igrica);
    else
      Log::Info("mini-games: " + name + " is a game of another app; the host is not asked on a desktop");
    return;
  }
}

void MiniGamesScreenController::PokreniIgricu(const Igrica& igrica) {
  // A tired pet leaves the three values below untouched, so no game counts as played.
  if (Konstante::umoranJe) {
    if (kontrolaProtoka) kontrolaProtoka->UpaliToTiredDijalog();
    return;
  }
  Konstante::vremePaljenjaMiniIgrice = static_cast<float>(time().time());
  Konstante::izMiniIgrica = true;
  Konstante::odigraoMiniIgricu = true;
  engine().scenes().LoadScene(igrica.scena);
}

void MiniGamesScreenController::ProverioDonwload(std::string result) {
  size_t n = 0;
  for (const Igrica& igrica : igrice) {
    if (igrica.scena >= 0) continue;
    // n counts external games only. For the tiles inside, external, inside, external and the
    // answer "in", the second tile's badge is hidden and the fourth's shown.
    const bool installed = n < result.size() && result[n] == 'i';
    ++n;
    if (igrica.bedz) igrica.bedz->SetActive(!installed);
  }
}

}  // namespace bamboo
