#pragma once
// The native-ad thought bubble of the house rooms. Switched on, it registers its click areas with
// the ad network and hides itself when that fails; otherwise it shows the bubble advert's title,
// call to action and picture and reports the impression. A tap on the advert opens it and closes
// the bubble half a second later; the close button closes it at once.
#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"

namespace bamboo {

class Camera;
class KontrolaProtokaKrozEkrane;

class PodesiBubbleZaNativeAd : public Component {
  BAMBOO_COMPONENT(PodesiBubbleZaNativeAd)
 public:
  Camera* HudCamera = nullptr;
  Camera* rez2dKamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  GameObject* callToActionTXT = nullptr;
  GameObject* titleTXT = nullptr;
  GameObject* ikonica = nullptr;
  GameObject* ctaButton = nullptr;
  GameObject* iconButton = nullptr;
  GameObject* adsenceButton = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("ZatvoriBubble", &PodesiBubbleZaNativeAd::ZatvoriBubble); }

  void OnEnable() override;
  void Update() override;
  void Klik(const std::string& ime);
  void ZatvoriBubble();

 private:
  TapPattern pom;
};

}  // namespace bamboo
