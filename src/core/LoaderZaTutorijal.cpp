/*
 * Starts the tutorial by way of the loader scene, setting the target before the load begins so
 * that it is already in place.
 */
#include "core/LoaderZaTutorijal.h"

#include "core/LoaderUlaz.h"
#include "core/MedjuScenaLoader.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LoaderZaTutorijal);

void LoaderZaTutorijal::Start() {
  IzvuciSplash(*gameObject());
  MedjuScenaLoader::sceneForLoadMedjuscena = LoaderUlaz::kTutorijal;
  async = LoaderUlaz::UcitajMedjuScenu(engine());
}

}  // namespace bamboo
