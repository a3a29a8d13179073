/*
 * Plays the bound coin sound for both animation calls, and stays silent without an active, enabled
 * source.
 */
#include "minigames/puzzle/fidget/zvukZaNovciceFidget.h"

#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(zvukZaNovciceFidget);

void zvukZaNovciceFidget::ZvukZaNovcic() {
  if (zvuk && zvuk->isActiveAndEnabled()) zvuk->Play();
}

}  // namespace bamboo
