/*
 * Hands the left edge of the camera's pixel rectangle to the shared snap; without a camera, xPoz
 * keeps its value.
 */
#include "core/screen/zalepiLevo.h"

#include "core/screen/PomeriNaIvicuEkrana.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Presentation.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(zalepiLevo);

void zalepiLevo::Start() { xPoz = PomeriNaIvicuEkrana(*this, GlavnaKamera, GlavnaKamera ? GlavnaKamera->pixelRect().x : 0, xPoz); }

}  // namespace bamboo
