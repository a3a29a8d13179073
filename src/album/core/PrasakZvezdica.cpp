/*
 * Looks up the particle system at each enable and does nothing when there is none.
 */
#include "album/core/PrasakZvezdica.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PrasakZvezdica);

void PrasakZvezdica::OnEnable() {
  if (auto* p = GetComponent<ParticleSystem>()) p->Emit(broj);
}

}  // namespace bamboo
