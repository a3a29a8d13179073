/*
 * Decides which share buttons are shown, then spaces the active ones evenly along x, each time the
 * component is enabled.
 */
#include "ui/photos/SrediDugmice.h"

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SrediDugmice);

void SrediDugmice::OnEnable() {
  brojDugmica = 0;
  const char* kljucevi[] = {"ImaInstagram", "ImaTwitter", "ImaFacebook"};
  for (int i = 0; i < 3; ++i) {
    // Entry 0 is left alone: i = 0 handles entry 1. A list that is too short gives null, not an
    // out-of-range read.
    GameObject* d = static_cast<size_t>(i + 1) < DugmiciDole.size() ? DugmiciDole[i + 1] : nullptr;
    const bool ima = KeyStore::HasKey(kljucevi[i]) && Konstante::tipStora != Konstante::iOS;
    if (d) d->SetActive(ima);
    brojDugmica += ima;
  }
  brojDugmica += 2;
  nizDugmica.clear();
  // Reads the active state set in the loop above, so it must run after it; list order becomes
  // left-to-right order.
  for (GameObject* d : DugmiciDole)
    if (d && d->activeSelf() && static_cast<int>(nizDugmica.size()) < brojDugmica) nizDugmica.push_back(d);
  if (!HudCamera || nizDugmica.empty()) return;
  const Presentation& p = Presentation::Of(engine());
  const int w = p.screenWidth(), h = p.screenHeight();
  float x0 = 0, x1 = static_cast<float>(w);
  // On a 1024 x 768 screen this gives x0 = 512 - 384 = 128 and x1 = 384 + 512 = 896, a span of
  // 768.
  if (w > h) x0 = static_cast<float>(w / 2 - h / 2), x1 = static_cast<float>(h / 2 + w / 2);
  const float levo = HudCamera->ScreenToWorldPoint({x0, 0, 0}).x, desno = HudCamera->ScreenToWorldPoint({x1, 0, 0}).x;
  const float d = (desno - levo) / static_cast<float>(brojDugmica);
  for (size_t i = 0; i < nizDugmica.size(); ++i) {
    Vec3 pos = nizDugmica[i]->transform().position();
    // Buttons stand at the centres of equal slots: from -2 to 2 with four buttons, d is 1 and the
    // centres are -1.5, -0.5, 0.5 and 1.5.
    nizDugmica[i]->transform().setPosition({levo + 0.5f * d + static_cast<float>(i) * d, pos.y, pos.z});
  }
}

}  // namespace bamboo
