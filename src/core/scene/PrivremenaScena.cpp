#include "core/scene/PrivremenaScena.h"

#include "core/flow/MedjuScenaLoader.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PrivremenaScena);

bool PrivremenaScena::GalerijaOtvorena() const {
  if (!slikanje) return false;
  for (GameObject* o : slikanje->children())
    if (o->activeSelf() && o->name() == kGalerija) return true;
  return false;
}

void PrivremenaScena::Update() {
  if (zatvara_) return;
  if (GalerijaOtvorena()) {
    taps_.ClearPressed(engine());
    // A fresh pattern drops a press begun before the gallery opened, so its release cannot count
    // on the card later.
    taps_ = TapPattern();
    if (Input::Of(engine()).BackPressed()) slikanje->SendMessage("UgasiShareEkran", std::string());
    return;
  }
  if (kamera) taps_.Update(*kamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
  // The tap handled just above may already have started the way out, hence the second look at
  // zatvara_.
  if (!zatvara_ && Input::Of(engine()).BackPressed()) Zatvori();
}

void PrivremenaScena::KlikNa2DObjekat(std::string name) {
  if (name == kZatvori) Zatvori();
  else if (name == kSlikaj && slikanje) slikanje->SendMessage("Slikaj");
}

void PrivremenaScena::Zatvori() {
  if (zatvara_) return;
  zatvara_ = true;
  if (loaderMiniIgre) {
    loaderMiniIgre->SetActive(true);
    return;
  }
  // The destination is a static, so it outlives this scene; it is set before the load so that it
  // is in place when the loader scene starts.
  MedjuScenaLoader::sceneForLoadMedjuscena = MedjuScenaLoader::kKucaMaliModel;
  engine().scenes().LoadScene(MedjuScenaLoader::kScenaLoader);
}

}  // namespace bamboo
