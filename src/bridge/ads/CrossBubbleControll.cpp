/*
 * Each frame lets pom watch for taps through HudCamera; pom hands a name to Klik, which asks
 * NativeAdPrikaz to close the bubbles through kontrolaProtoka. With no HudCamera, taps aren't
 * read.
 */
#include "bridge/ads/CrossBubbleControll.h"

#include "bridge/ads/NativeAdPrikaz.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CrossBubbleControll);

void CrossBubbleControll::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("rez2dKamera", rez2dKamera)("kontrolaProtoka", kontrolaProtoka);
}

void CrossBubbleControll::Update() {
  if (HudCamera) pom.Update(*HudCamera, [this](const std::string& ime) { Klik(ime); });
}

void CrossBubbleControll::Klik(const std::string& ime) {
  // An empty name is dropped before it reaches the log.
  if (ime.empty()) return;
  Log::Info("kliknuto na " + ime);
  if (ime == "closeBubbleDugme") NativeAdPrikaz::ZatvoriBubble(kontrolaProtoka);
}

}  // namespace bamboo
