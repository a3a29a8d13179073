/*
 * Hands its own object to IzvuciSplash at start and keeps no state.
 */
#include "core/save/LoaderSaveLoad.h"

#include "core/flow/MedjuScenaLoader.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LoaderSaveLoad);

void LoaderSaveLoad::Start() { IzvuciSplash(*gameObject()); }

}  // namespace bamboo
