/*
 * The tutorial number must be stored in the shared static target before the entry loader's static
 * helper is called, since that call starts loading the loader scene.
 */
#include "core/startup/LoaderZaTutorijal.h"

#include "core/startup/LoaderUlaz.h"
#include "core/flow/MedjuScenaLoader.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LoaderZaTutorijal);

void LoaderZaTutorijal::Start() {
  IzvuciSplash(*gameObject());
  MedjuScenaLoader::sceneForLoadMedjuscena = LoaderUlaz::kTutorijal;
  async = LoaderUlaz::UcitajMedjuScenu(engine());
}

}  // namespace bamboo
