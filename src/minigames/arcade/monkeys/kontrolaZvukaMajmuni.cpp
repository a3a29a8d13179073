/*
 * Plays, pauses and stops the scene's audio sources by number, with Izvor giving null for a number
 * outside the list so that the callers here do nothing.
 */
#include "minigames/arcade/monkeys/kontrolaZvukaMajmuni.h"

#include "core/state/KeyStore.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(kontrolaZvukaMajmuni);

void kontrolaZvukaMajmuni::Bind(FieldBinder& b) { b("Zvuci", Zvuci); }

void kontrolaZvukaMajmuni::Start() {
  // A missing setting counts as on. The listener's volume covers effects as well as music.
  if (KeyStore::GetInt("MuzikaOn", 1) != 1) AudioSystem::Of(engine()).setListenerVolume(0);
}

AudioSource* kontrolaZvukaMajmuni::Izvor(int n) const {
  return n >= 0 && n < int(Zvuci.size()) ? Zvuci[n] : nullptr;
}

void kontrolaZvukaMajmuni::PustiZvuk(int n) {
  AudioSource* s = Izvor(n);
  if (!s) return;
  // A paused loop goes on where it stopped.
  s->UnPause();
  if (!s->isPlaying()) s->Play();
}

void kontrolaZvukaMajmuni::ZaustaviZvuk(int n) {
  if (AudioSource* s = Izvor(n)) s->Stop();
}

void kontrolaZvukaMajmuni::PuzirajLoop(int n) {
  // Pause keeps the position, so PustiZvuk can go on from there, while Stop makes the next play
  // start over.
  if (AudioSource* s = Izvor(n)) s->Pause();
}

}  // namespace bamboo
