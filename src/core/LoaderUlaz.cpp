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
  SceneManager& scenes = engine.scenes();
  // The loader object goes with the entry scene, so the completion is heard by a one-time hook
  // rather than by a routine of its own.
  auto id = std::make_shared<int>(0);
  *id = scenes.AddSceneLoadedHook([&scenes, id](int index, const std::string&) {
    if (index != kLoaderScena) return;
    Log::Info("Loading complete MedjuScena");
    scenes.RemoveSceneLoadedHook(*id);
  });
  return scenes.LoadSceneAsync(kLoaderScena);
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
