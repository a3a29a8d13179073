/*
 * Keeps the button group in the opposite state to this component; disabling shows the group even
 * if it was hidden beforehand.
 */
#include "core/scene/GasiDugmice.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(GasiDugmice);

void GasiDugmice::OnEnable() {
  if (dugmici) dugmici->SetActive(false);
}

void GasiDugmice::OnDisable() {
  if (dugmici) dugmici->SetActive(true);
}

}  // namespace bamboo
