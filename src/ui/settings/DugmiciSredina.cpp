/*
 * Turns both screen edges into world x through the interface camera, so the spacing follows the
 * actual screen width.
 */
#include "ui/settings/DugmiciSredina.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DugmiciSredina);

void DugmiciSredina::PodesiDugmice() {
  if (!HUDCamera || dugmiciEnergija.empty()) return;
  const float sirina = static_cast<float>(Presentation::Of(engine()).screenWidth());
  const float levo = HUDCamera->ScreenToWorldPoint({0, 0, 0}).x + kOdIvice;
  const float desno = HUDCamera->ScreenToWorldPoint({sirina, 0, 0}).x - kOdIvice;
  const size_t n = dugmiciEnergija.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject* d = dugmiciEnergija[i];
    if (!d) continue;
    // With levo -3, desno 3 and four buttons x runs -3, -1, 1, 3. One button is split off because
    // n - 1 would divide by zero.
    const float x = n == 1 ? levo : levo + (desno - levo) / static_cast<float>(n - 1) * static_cast<float>(i);
    Vec3 p = d->transform().position();
    d->transform().setPosition({x, p.y, p.z});
  }
}

}  // namespace bamboo
