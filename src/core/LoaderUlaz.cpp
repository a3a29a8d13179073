#include "core/LoaderUlaz.h"

#include "core/KeyStore.h"
#include "core/MedjuScenaLoader.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LoaderUlaz);

std::shared_ptr<AsyncOperation> LoaderUlaz::UcitajMedjuScenu(Engine& engine) {
  return UcitajAsinhrono(engine, kLoaderScena, "Loading complete MedjuScena");
}

void LoaderUlaz::Start() {
  if (Ugasi) Ugasi->SetActive(false);
  int target = kKuca;
  if (!KeyStore::HasKey("OdgledaoIntroIGodine")) {
    // Written now, before the tutorial is played: a start broken off in the tutorial goes to the
    // house the next time.
    KeyStore::SetString("OdgledaoIntroIGodine", "aaa");
    target = kTutorijal;
  }
  MedjuScenaLoader::sceneForLoadMedjuscena = target;
  async = UcitajMedjuScenu(engine());
}

}  // namespace bamboo
