#pragma once
// What the bridge asks of the device besides the host app: the frame rate, the screen that never
// sleeps, and the listener's volume.
namespace bamboo {
class Engine;
void PostaviFrameRate(Engine& engine, int fps);
void ZadrziEkranUpaljen(Engine& engine);
void PostaviJacinuSlusaoca(Engine& engine, float volume);
}  // namespace bamboo
