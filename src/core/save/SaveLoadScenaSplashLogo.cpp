/*
 * Asks the resource service, when the engine has one, to unload unused resources each time the
 * component is enabled.
 */
#include "core/save/SaveLoadScenaSplashLogo.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/services/Resources.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SaveLoadScenaSplashLogo);

void SaveLoadScenaSplashLogo::OnEnable() {
  if (Resources* r = engine().Service<Resources>()) r->UnloadUnused();
}

}  // namespace bamboo
