/*
 * Activates one icon and deactivates the rest; null entries are skipped but still count, so
 * ikonica 2 means the third entry.
 */
#include "core/scene/PodesiTekstureReward.h"

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiTekstureReward);

void PodesiTekstureReward::OnEnable() {
  for (size_t i = 0; i < ikonice.size(); ++i)
    if (ikonice[i]) ikonice[i]->SetActive(static_cast<int>(i) == ikonica);
}

}  // namespace bamboo
