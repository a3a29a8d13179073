/*
 * Keeps one sound object through a static weak reference, which Awake claims and OnDestroy clears,
 * and hands out its sources by number.
 */
#include "minigames/puzzle/drawlines/kit/AudioSources.h"

#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(AudioSources);

AudioSource* AudioSources::Izvor(int n) {
  AudioSources* a = audioSourcesInstance();
  if (!a) return nullptr;
  auto izvori = a->gameObject()->GetComponents<AudioSource>();
  return n >= 0 && n < static_cast<int>(izvori.size()) ? izvori[n] : nullptr;
}

void AudioSources::Awake() {
  if (instance_ && instance_.get() != this) {
    gameObject()->SetActive(false);
    engine().Destroy(gameObject());
    return;
  }
  instance_ = this;
  // Only an object without a parent is marked to outlive scene loads.
  if (!gameObject()->parent()) engine().DontDestroyOnLoad(gameObject());
}

void AudioSources::OnDestroy() {
  // A discarded copy also ends here and must not clear the reference to the kept object.
  if (instance_.get() == this) instance_ = {};
}

}  // namespace bamboo
