#pragma once
// The loader scene (build index 1) and the loaders that lead into it or past it.
//
// Whoever leaves a scene toward the house or the tutorial sets the target and the splash picture
// in the static values of MedjuScenaLoader, then loads scene 1. The loader scene shows the splash,
// unloads what the outgoing scene left behind and loads the target asynchronously, with two
// progress bars: a fake one that fills steadily whatever the load does, so a quick load never
// looks stuck, and the real one.
#include <memory>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/ui/Interface.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {

// Starts an asynchronous load of a build index; `poruka` is logged when that scene has loaded.
std::shared_ptr<AsyncOperation> UcitajAsinhrono(Engine& engine, int index, std::string poruka);

// Shows "Splash/<broj>" on the child "splash 1" of `objekat` (its sprite or interface image);
// false when there is no such child with a picture.
bool PrikaziSplash(GameObject& objekat, int broj);
// Unless this is the launch's first loader: draws a splash number from 1 to 3, keeps it for the
// loader scene and shows it on the object's "splash 1".
void IzvuciSplash(GameObject& objekat);

class MedjuScenaLoader : public Component {
  BAMBOO_COMPONENT(MedjuScenaLoader)

 public:
  static constexpr int kScenaLoader = 1;
  static constexpr int kKucaMaliModel = 2;
  static constexpr int kKucaVelikiModel = 18;
  // "velicinaModela" above this is the big pet, whose house is its own scene.
  static constexpr int kNajveciMaliModel = 3;

  // Launch values: the target build index, whether the loader scene has not run yet in this
  // launch, and the splash picture (1 to 3).
  static inline int sceneForLoadMedjuscena = 2;
  static inline bool firstLoader = true;
  static inline int numberForSplash = 1;
  // Launch values, for tests that begin a fresh launch.
  static void ResetLaunchState() {
    sceneForLoadMedjuscena = 2;
    firstLoader = true;
    numberForSplash = 1;
  }

  // The scene a target really loads: the house of the big pet in place of the house when the
  // stored model size is big.
  static int KonacnaScena(int target);

  // --- scene data ---
  GameObject* loader_bar = nullptr;
  GameObject* loader_bar_lazni = nullptr;

  // --- state ---
  float procenat = 0;
  float procenat_lazni = 0;
  std::shared_ptr<AsyncOperation> async;

  void Bind(FieldBinder& b) override { b("loader_bar", loader_bar)("loader_bar_lazni", loader_bar_lazni); }
  void Start() override;
  void Update() override;
};

}  // namespace bamboo
