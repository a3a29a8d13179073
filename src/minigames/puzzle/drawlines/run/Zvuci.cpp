/*
 * Plays button clips by name through the shared sources of AudioSources. The button methods differ
 * only in the clip they hand to Pusti; the pause one also mutes the background, and Start lifts
 * that mute.
 */
#include "minigames/puzzle/drawlines/run/Zvuci.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "minigames/puzzle/drawlines/kit/AudioSources.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Zvuci);

void Zvuci::Bind(FieldBinder& b) {
  b("zvuk1", zvuk1)("zvuk2", zvuk2)("playButtonSound", playButtonSound)("backButtonSound", backButtonSound);
  b("buttonSound", buttonSound)("switchButtonSound", switchButtonSound)("pauseButtonSound", pauseButtonSound);
  b("playLevelButtonSound", playLevelButtonSound);
}

void Zvuci::Start() {
  if (AudioSource* pozadina = AudioSources::Izvor(AudioSources::kPozadina)) pozadina->setMute(false);
}

void Zvuci::Pusti(const std::string& clip, int izvor) {
  AudioSource* s = AudioSources::Izvor(izvor);
  // An unset sound field or a missing source just means silence, as does a clip that cannot be
  // found.
  if (!s || clip.empty()) return;
  auto c = AudioSystem::Of(engine()).Clip(clip);
  if (!c) return;
  // The source's clip is replaced, so sounds sent to the same source share one slot.
  s->setClip(c);
  s->Play();
}

void Zvuci::PustiZvuk2() {
  Log::Info("Pusti Zvuk 2 *********");
  Pusti(zvuk2);
}

void Zvuci::PustiPauseZvuk() {
  if (AudioSource* pozadina = AudioSources::Izvor(AudioSources::kPozadina)) pozadina->setMute(true);
  Pusti(pauseButtonSound);
}

}  // namespace bamboo
