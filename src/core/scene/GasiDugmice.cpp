#include "core/scene/GasiDugmice.h"

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(GasiDugmice);
BAMBOO_REGISTER_COMPONENT(PodesiTekstureReward);
BAMBOO_REGISTER_COMPONENT(FreeShopDugme);
BAMBOO_REGISTER_COMPONENT(facebookDijamanti);

void GasiDugmice::OnEnable() {
  if (dugmici) dugmici->SetActive(false);
}

void GasiDugmice::OnDisable() {
  if (dugmici) dugmici->SetActive(true);
}

void PodesiTekstureReward::OnEnable() {
  for (size_t i = 0; i < ikonice.size(); ++i)
    if (ikonice[i]) ikonice[i]->SetActive(static_cast<int>(i) == ikonica);
}

void FreeShopDugme::OnEnable() { gameObject()->SetActive(false); }

void facebookDijamanti::OnEnable() {
  if (dijamanti && !KeyStore::HasKey(kLogovaoSe)) dijamanti->SetActive(true);
}

}  // namespace bamboo
