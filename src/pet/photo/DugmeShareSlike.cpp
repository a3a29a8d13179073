/*
 * Passes taps through a TapPattern each frame and runs Podeli when the reported name equals this
 * object's own, so the object's name decides which taps share.
 */
#include "pet/photo/DugmeShareSlike.h"

#include "core/flow/ZvukIEkrani.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "pet/photo/ScreenShotKontroler.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DugmeShareSlike);

void DugmeShareSlike::Update() {
  if (!kamera) return;
  taps_.Update(*kamera, [this](const std::string& ime) {
    if (ime == gameObject()->name()) Podeli();
  });
}

void DugmeShareSlike::Podeli() {
  ekrani::PustiZvukInterface(engine(), 0);
  // putanja stays empty until ScreenShotKontroler takes or shows a photo, unless the scene data
  // fills it.
  if (!slikanje || slikanje->putanja.empty()) {
    Log::Warning("share: no photo on show");
    return;
  }
  GameObject* bridge = engine().Find("Komunikacija");
  if (!bridge) {
    Log::Warning("share: no bridge object \"Komunikacija\"");
    return;
  }
  bridge->SendMessage("PodesiTekstZaShare", std::string("shareSlike"));
  bridge->SendMessage("DefaultShareSlike", slikanje->putanja);
}

}  // namespace bamboo
