#include "bridge/HostSettings.h"

#include "engine/Engine.h"

namespace bamboo {

// Filled in when the presentation and audio layers are on the engine.
void PostaviFrameRate(Engine&, int) {}
void ZadrziEkranUpaljen(Engine&) {}
void PostaviJacinuSlusaoca(Engine&, float) {}

}  // namespace bamboo
