/*
 * Copies the bubble advert's texts from Konstante and its picture from the bridge into the card
 * each time it is enabled, so an advert that changes meanwhile appears at the next enable.
 */
#include "bridge/ads/NativeAdMiniGames.h"

#include "bridge/Komunikacija.h"
#include "bridge/ads/NativeAdPrikaz.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(NativeAdMiniGames);

void NativeAdMiniGames::Bind(FieldBinder& b) {
  b("adImage", adImage)("adTitle", adTitle)("adDescription", adDescription)("callToAction", callToAction);
}

void NativeAdMiniGames::OnEnable() {
  NativeAdPrikaz::PostaviTekst(adTitle, Konstante::adtitleFace);
  NativeAdPrikaz::PostaviTekst(adDescription, Konstante::adDescription);
  NativeAdPrikaz::PostaviTekst(callToAction, Konstante::adCalltoActionFace);
  Komunikacija* bridge = Komunikacija::instance;
  // Without a bridge the null picture hides the image object, while the texts are still written.
  NativeAdPrikaz::PrikaziSliku(adImage,
                               bridge ? NativeAdPrikaz::IzaberiSliku(bridge->iconBubble, bridge->texturesBubble) : nullptr);
}

}  // namespace bamboo
