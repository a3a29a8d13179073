/*
 * Applies the scene's frame rate and sound switch on waking, and publishes itself as Instance.
 */
#include "minigames/arcade/match3/sound/InitScript.h"

#include "core/state/KeyStore.h"
#include "engine/audio/Audio.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Presentation.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(InitScript);

void InitScript::Awake() {
  Instance = this;
  Presentation::Of(engine()).targetFrameRate = 60;
  // An absent key reads as 1, which leaves the sound on.
  AudioSystem::Of(engine()).setListenerVolume(KeyStore::GetInt("MuzikaOn", 1) == 2 ? 0.0f : 1.0f);
}

void InitScript::OnDestroy() {
  // A newer instance may already hold the pointer and must keep it.
  if (Instance == this) Instance = nullptr;
}

}  // namespace bamboo::match3
