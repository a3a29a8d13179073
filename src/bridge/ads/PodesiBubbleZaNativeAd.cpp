/*
 * Drives the bubble from registration to closing. OnEnable registers the click areas before it
 * fills in anything; Update then lets pom watch taps through HudCamera and pass names to Klik,
 * which opens the advert or closes the bubble. Both ways of closing end in ZatvoriBubble, which
 * needs kontrolaProtoka to have any effect.
 */
#include "bridge/ads/PodesiBubbleZaNativeAd.h"

#include "bridge/Komunikacija.h"
#include "bridge/ads/NativeAdPrikaz.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiBubbleZaNativeAd);

void PodesiBubbleZaNativeAd::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("rez2dKamera", rez2dKamera)("kontrolaProtoka", kontrolaProtoka);
  b("callToActionTXT", callToActionTXT)("titleTXT", titleTXT)("ikonica", ikonica);
  b("ctaButton", ctaButton)("iconButton", iconButton)("adsenceButton", adsenceButton);
}

void PodesiBubbleZaNativeAd::OnEnable() {
  Komunikacija* bridge = Komunikacija::instance;
  // Leaving here skips the impression message at the end, so a bubble that failed to register
  // isn't reported as shown.
  if (!bridge || !bridge->RegisterForBubble(ctaButton, iconButton, adsenceButton)) {
    gameObject()->SetActive(false);
    return;
  }
  NativeAdPrikaz::PostaviTekst(titleTXT, Konstante::adtitleFace);
  NativeAdPrikaz::PostaviTekst(callToActionTXT, Konstante::adCalltoActionFace);
  NativeAdPrikaz::PrikaziSliku(ikonica, NativeAdPrikaz::IzaberiSliku(bridge->iconBubble, bridge->texturesBubble));
  if (GameObject* k = engine().Find(Komunikacija::kObjectName)) k->SendMessage("PrikazanNativeBubbleAd");
}

void PodesiBubbleZaNativeAd::Update() {
  if (HudCamera) pom.Update(*HudCamera, [this](const std::string& ime) { Klik(ime); });
}

void PodesiBubbleZaNativeAd::Klik(const std::string& ime) {
  if (ime.empty()) return;
  Log::Info("kliknuto na " + ime);
  if (ime == "nativeAdDugme" || ime == "ImageButton") {
    // Without the bridge a tap on the advert does nothing: it neither opens it nor schedules the
    // close.
    if (engine().Find(Komunikacija::kObjectName) && Komunikacija::instance) {
      Komunikacija::instance->OtvoriNativeAd();
      // The string repeats the name given in RegisterMethods, so rename both together.
      Invoke("ZatvoriBubble", 0.5);
    }
  } else if (ime == "closeBubbleDugme") {
    ZatvoriBubble();
  }
}

void PodesiBubbleZaNativeAd::ZatvoriBubble() { NativeAdPrikaz::ZatvoriBubble(kontrolaProtoka); }

}  // namespace bamboo
