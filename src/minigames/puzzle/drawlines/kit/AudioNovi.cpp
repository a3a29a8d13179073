/*
 * Copies the two stored volumes into the shared Zvuci values, then applies them to the audio
 * sources on its own object.
 */
#include "minigames/puzzle/drawlines/kit/AudioNovi.h"

#include "core/state/KeyStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "minigames/puzzle/drawlines/run/Zvuci.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(AudioNovi);

void AudioNovi::OnEnable() {
  Zvuci::MusicVolume = KeyStore::GetFloat("MusicVolume", 1);
  Zvuci::EffectsVolume = KeyStore::GetFloat("EffectsVolume", 1);
  auto izvori = gameObject()->GetComponents<AudioSource>();
  // Goes by the order of the sources on the object; a fifth or later one keeps its volume.
  for (size_t i = 0; i < izvori.size() && i < 4; ++i) izvori[i]->setVolume(i == 1 ? Zvuci::EffectsVolume : Zvuci::MusicVolume);
}

}  // namespace bamboo
