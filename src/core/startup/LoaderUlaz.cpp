#include "core/startup/LoaderUlaz.h"

#include "core/state/KeyStore.h"
#include "core/flow/MedjuScenaLoader.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"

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
