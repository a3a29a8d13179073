/*
 * Each function writes one setting of the engine's presentation or audio system, so the bridge
 * itself needs neither header; the last value written stands.
 */
#include "bridge/HostSettings.h"

#include "engine/audio/Audio.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Presentation.h"

namespace bamboo {

void PostaviFrameRate(Engine& engine, int fps) { Presentation::Of(engine).targetFrameRate = fps; }
void ZadrziEkranUpaljen(Engine& engine) { Presentation::Of(engine).keepScreenOn = true; }
void PostaviJacinuSlusaoca(Engine& engine, float volume) { AudioSystem::Of(engine).setListenerVolume(volume); }

}  // namespace bamboo
