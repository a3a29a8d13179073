/*
 * Leaves the mini-games in a fixed order: splash first, then the kept objects are destroyed, then
 * the target is set, and last the loader scene that reads it starts loading.
 */
#include "core/flow/LoaderMiniIgre.h"

#include "core/flow/MedjuScenaLoader.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LoaderMiniIgre);

namespace {

GameObject* NadjiPoTipu(GameObject& o, std::string_view tip) {
  if (o.GetComponentByType(tip)) return &o;
  for (auto* child : o.children())
    if (auto* found = NadjiPoTipu(*child, tip)) return found;
  return nullptr;
}

}  // namespace

void LoaderMiniIgre::Start() {
  IzvuciSplash(*gameObject());
  if (Ugasi) Ugasi->SetActive(false);
  // Only objects kept across loads can be the mini-games' long-lived ones; a missing one is skipped.
  for (std::string_view tip : kDugovecniObjekti) {
    for (auto* root : engine().roots()) {
      if (!root->keptAcrossLoads() || root->destroyed()) continue;
      if (auto* found = NadjiPoTipu(*root, tip)) {
        // Destroys the object that holds the component, which may be a child, not necessarily its
        // root.
        engine().Destroy(found);
        break;
      }
    }
  }
  // KonacnaScena may still change this target: with a stored velicinaModela of 4, scene 2 becomes
  // 18.
  MedjuScenaLoader::sceneForLoadMedjuscena = MedjuScenaLoader::kKucaMaliModel;
  async = UcitajAsinhrono(engine(), MedjuScenaLoader::kScenaLoader, "Loading complete MedjuScena");
}

}  // namespace bamboo
