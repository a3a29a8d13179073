/*
 * Sets the width of the mirror's middle piece once, each time the component is enabled.
 */
#include "rooms/teeth/PodesiPozadinePranjeZuba.h"

#include "core/screen/FixIphoneXCamera.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Presentation.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiPozadinePranjeZuba);

float PodesiPozadinePranjeZuba::Skala(int sirina, int visina, bool pomerioKameru) {
  // Also catches a zero height before the division below.
  if (pomerioKameru || visina <= 0) return kSkala916;
  // At 9:16 this is 0.5625 * 27.712765 - 12.984574 + 0.05 = 2.653856, the same as kSkala916.
  return float(sirina) / float(visina) * 27.712765f - 12.984574f + 0.05f;
}

void PodesiPozadinePranjeZuba::OnEnable() {
  if (!sredinaOgledalo) return;
  const Presentation& p = Presentation::Of(engine());
  const float s = Skala(p.screenWidth(), p.screenHeight(), FixIphoneXCamera::pomerioKameru);
  sredinaOgledalo->transform().setLocalScale({s, 1, 1});
}

}  // namespace bamboo
