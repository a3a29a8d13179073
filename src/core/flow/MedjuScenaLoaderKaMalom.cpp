/*
 * Starts loading one scene asynchronously, then each frame copies the load's progress to one bar
 * while the other climbs on elapsed time alone.
 */
#include "core/flow/MedjuScenaLoaderKaMalom.h"

#include <algorithm>

#include "core/flow/MedjuScenaLoader.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MedjuScenaLoaderKaMalom);

void MedjuScenaLoaderKaMalom::Start() { async = UcitajAsinhrono(engine(), kojaScena, "Loading complete"); }

void MedjuScenaLoaderKaMalom::Update() {
  if (fillImageFake) {
    // The bar's own fill is the running total: at 0.25 per second an empty bar reaches the 0.7 cap
    // after 2.8 seconds and waits there.
    procenat_lazni = std::clamp(fillImageFake->fillAmount + float(time().deltaTime()) * 0.25f, 0.0f, 0.7f);
    fillImageFake->fillAmount = procenat_lazni;
  }
  procenat = async ? async->progress() : 0.0f;
  if (fillImage) fillImage->fillAmount = procenat;
}

}  // namespace bamboo
