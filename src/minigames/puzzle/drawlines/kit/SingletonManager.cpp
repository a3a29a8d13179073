/*
 * Awake takes the templates in order, and one that cannot be made is logged and skipped so that
 * the later ones still get their turn.
 */
#include "minigames/puzzle/drawlines/kit/SingletonManager.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SingletonManager);

void SingletonManager::Awake() {
  for (const Menadzer& m : managers) {
    bool postoji = false;
    // An object already destroyed does not count as present.
    for (GameObject* o : engine().FindAllNamed(m.ime)) postoji = postoji || !o->destroyed();
    if (postoji) continue;
    GameObject* o = engine().scenes().Instantiate(m.prefab);
    if (!o) {
      Log::Error("SingletonManager: cannot make " + m.ime + " from " + m.prefab);
      continue;
    }
    o->SetName(m.ime);
  }
}

}  // namespace bamboo
