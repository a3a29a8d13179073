#include "core/flow/MedjuScenaLoader.h"

#include <algorithm>
#include <functional>

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/ui/Interface.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/render/Renderer.h"
#include "engine/services/Resources.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MedjuScenaLoader);

std::shared_ptr<AsyncOperation> UcitajAsinhrono(Engine& engine, int index, std::string poruka) {
  auto& scenes = engine.scenes();
  auto op = scenes.LoadSceneAsync(index);
  // The loader that asked is part of the scene the load replaces, so the line comes from the
  // scene-loaded hook. It is tied to this one load: once the load is over (or failed) the hook
  // goes away without logging.
  auto id = std::make_shared<int>(0);
  std::weak_ptr<AsyncOperation> weak = op;
  *id = scenes.AddSceneLoadedHook([&scenes, id, weak, index, poruka](int loaded, const std::string&) {
    auto live = weak.lock();
    if (!live || live->isDone()) {
      scenes.RemoveSceneLoadedHook(*id);
      return;
    }
    if (loaded != index) return;
    Log::Info(poruka);
    scenes.RemoveSceneLoadedHook(*id);
  });
  return op;
}

bool PrikaziSplash(GameObject& objekat, int broj) {
  GameObject* splash = objekat.Find("splash 1");
  auto* sprite = splash ? splash->GetComponent<SpriteRenderer>() : nullptr;
  auto* image = splash ? splash->GetComponent<UiImage>() : nullptr;
  if (!sprite && !image) {
    Log::Warning("loader: no child \"splash 1\" with a picture on " + objekat.Path());
    return false;
  }
  std::string picture = "Splash/" + std::to_string(broj);
  if (sprite) sprite->sprite = picture;
  if (image) image->sprite = picture;
  return true;
}

void IzvuciSplash(GameObject& objekat) {
  // The launch's first loader keeps splash 1, the picture the loader scene then shows too.
  if (MedjuScenaLoader::firstLoader) return;
  MedjuScenaLoader::numberForSplash = GameRandom(objekat.engine()).Range(1, 4);
  PrikaziSplash(objekat, MedjuScenaLoader::numberForSplash);
}

namespace {

void PostaviSirinu(GameObject* bar, float x) {
  if (!bar) return;
  Vec3 s = bar->transform().localScale();
  s.x = x;
  bar->transform().setLocalScale(s);
}

}  // namespace

// --- MedjuScenaLoader ---

int MedjuScenaLoader::KonacnaScena(int target) {
  if (target == kKucaMaliModel && KeyStore::GetInt("velicinaModela", 1) > kNajveciMaliModel) return kKucaVelikiModel;
  return target;
}

void MedjuScenaLoader::Start() {
  PrikaziSplash(*gameObject(), numberForSplash);
  // The outgoing scene's pictures go before the next scene brings its own.
  if (auto* resources = engine().Service<Resources>()) resources->UnloadUnused();
  firstLoader = false;
  sceneForLoadMedjuscena = KonacnaScena(sceneForLoadMedjuscena);
  async = UcitajAsinhrono(engine(), sceneForLoadMedjuscena, "Loading complete");
}

void MedjuScenaLoader::Update() {
  procenat_lazni = std::clamp(procenat_lazni + float(time().deltaTime()) * 0.5f, 0.0f, 3.0f);
  PostaviSirinu(loader_bar_lazni, procenat_lazni);
  procenat = (async ? async->progress() : 0.0f) * 4;
  PostaviSirinu(loader_bar, procenat);
}

// --- MedjuScenaLoaderKaMalom ---

// --- LoaderMiniIgre ---

}  // namespace bamboo
