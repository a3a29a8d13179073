#pragma once
// The share button of the share screen (screen 7): a tap sends the photo on show to the host's
// system share, through the bridge ("PodesiTekstZaShare" picks the photo's share text, then
// "DefaultShareSlike" stamps and shares the file). The screen's own close and Back are the
// screen's; this button only shares.
#include "core/flow/TapPattern.h"
#include "engine/render/Camera.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class ScreenShotKontroler;

class DugmeShareSlike : public Component {
  BAMBOO_COMPONENT(DugmeShareSlike)
 public:
  Camera* kamera = nullptr;
  ScreenShotKontroler* slikanje = nullptr;

  void Bind(FieldBinder& b) override { b("kamera", kamera)("slikanje", slikanje); }
  static void RegisterMethods(auto& t) { t.Add("Podeli", &DugmeShareSlike::Podeli); }
  void Update() override;
  void Podeli();

 private:
  TapPattern taps_;
};

}  // namespace bamboo
