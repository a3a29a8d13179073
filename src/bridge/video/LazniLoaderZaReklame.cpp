#include "bridge/video/LazniLoaderZaReklame.h"

#include <nlohmann/json.hpp>

#include "bridge/Komunikacija.h"
#include "core/flow/MedjuScenaLoader.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/Resources.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LazniLoaderZaReklame);

void LazniLoaderZaReklame::OnEnable() {
  // The cover only makes room for an interstitial; where the host has no advert network it would
  // be one more tap for nothing.
  if (!Komunikacija::ImaMrezuZaReklame()) {
    Log::Info("LazniLoaderZaReklame: the host has no adverts; no tap-to-continue cover");
    gameObject()->SetActive(false);
    return;
  }
  // The same picture the loader scene showed a moment ago, so the cover looks like its last step.
  PrikaziSplash(*gameObject(), MedjuScenaLoader::numberForSplash);
  if (auto* resources = engine().Service<Resources>()) resources->UnloadUnused();
  Konstante::dialogActive = true;
}

void LazniLoaderZaReklame::OnDisable() {
  Konstante::dialogActive = false;
  taps_.ClearPressed(engine());
  rez.clear();
  pom.clear();
}

void LazniLoaderZaReklame::Update() {
  if (!hudCamera) return;
  Input& input = Input::Of(engine());
  if (input.GetMouseButtonDown(0)) {
    rez = taps_.Press(*hudCamera);
    pom = rez;
  }
  if (input.GetMouseButtonUp(0) && !rez.empty()) {
    std::string name;
    if (taps_.Release(*hudCamera, name) && name == kDugme) KlikNaTapToContinue();
    taps_.ClearPressed(engine());
    pom.clear();
  }
}

void LazniLoaderZaReklame::KlikNaTapToContinue() {
  if (!jednomPozovi) return;
  jednomPozovi = false;
  if (GameObject* most = engine().Find("Komunikacija")) most->SendMessage("Reklame", std::string("TapToContinue"));
  Invoke("Sakrij", kSkrivanjePosleKlika);
}

void LazniLoaderZaReklame::Sakrij() { gameObject()->SetActive(false); }

void LazniLoaderZaReklame::InspectExtra(nlohmann::json& out) const {
  out["rez"] = rez;
  out["pom"] = pom;
  out["jednomPozovi"] = jednomPozovi;
}

}  // namespace bamboo
