/*
 * Counts down in a routine restarted at each enabling, then destroys or switches off the object.
 */
#include "minigames/arcade/monkeys/unisti.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(unisti);

void unisti::OnEnable() {
  // Stopping first leaves one countdown, restarted in full.
  StopRoutine("Tajmer");
  StartRoutine("Tajmer", Tajmer());
}

Routine unisti::Tajmer() {
  co_await Wait(vreme);
  if (UnistiUgasi) engine().Destroy(gameObject());
  else gameObject()->SetActive(false);
}

}  // namespace bamboo
