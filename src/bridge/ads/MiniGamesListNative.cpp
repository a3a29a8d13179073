/*
 * Fills and shows the list's advert tile when the component is enabled, and hides it on disable,
 * on CloseAd or when the advert can't be shown. Title and picture are set before the tile is
 * switched on.
 */
#include "bridge/ads/MiniGamesListNative.h"

#include "bridge/Komunikacija.h"
#include "bridge/ads/NativeAdPrikaz.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MiniGamesListNative);

bool MiniGamesListNative::isActive = false;

void MiniGamesListNative::Bind(FieldBinder& b) {
  b("ctaButton", ctaButton)("iconButton", iconButton)("adsenceButton", adsenceButton);
  b("adImage", adImage)("adTitle", adTitle)("tile", tile);
}

void MiniGamesListNative::Sakrij() {
  if (tile) tile->SetActive(false);
}

void MiniGamesListNative::OnEnable() {
  // Set before the checks, so it stays true even when the tile ends up hidden; CloseAd doesn't
  // reset it either, only OnDisable does.
  isActive = true;
  Komunikacija* bridge = Komunikacija::instance;
  // Registration is tried before the loaded flag is read.
  if (!bridge || !bridge->RegisterForBubble(ctaButton, iconButton, adsenceButton) ||
      !bridge->unifiedNativeAdFullyLoadedBubble) {
    Sakrij();
    return;
  }
  NativeAdPrikaz::PostaviTekst(adTitle, Konstante::adtitleFace);
  NativeAdPrikaz::PrikaziSliku(adImage, NativeAdPrikaz::IzaberiSliku(bridge->iconBubble, bridge->texturesBubble));
  if (tile) tile->SetActive(true);
}

void MiniGamesListNative::OnDisable() {
  isActive = false;
  Sakrij();
}

void MiniGamesListNative::CloseAd() { Sakrij(); }

}  // namespace bamboo
