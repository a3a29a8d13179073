/*
 * Only ever switches the diamonds on: once the key exists, the object keeps the state it already
 * had.
 */
#include "core/scene/facebookDijamanti.h"

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(facebookDijamanti);

void facebookDijamanti::OnEnable() {
  if (dijamanti && !KeyStore::HasKey(kLogovaoSe)) dijamanti->SetActive(true);
}

}  // namespace bamboo
