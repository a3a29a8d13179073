#include "core/scene/PrivremenaScena.h"

#include "core/flow/MedjuScenaLoader.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PrivremenaScena);

void PrivremenaScena::Update() {
  if (zatvara_) return;
  if (kamera) taps_.Update(*kamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
  if (!zatvara_ && Input::Of(engine()).BackPressed()) Zatvori();
}

void PrivremenaScena::KlikNa2DObjekat(std::string name) {
  if (name == kZatvori) Zatvori();
}

void PrivremenaScena::Zatvori() {
  if (zatvara_) return;
  zatvara_ = true;
  if (loaderMiniIgre) {
    loaderMiniIgre->SetActive(true);
    return;
  }
  MedjuScenaLoader::sceneForLoadMedjuscena = MedjuScenaLoader::kKucaMaliModel;
  engine().scenes().LoadScene(MedjuScenaLoader::kScenaLoader);
}

}  // namespace bamboo
