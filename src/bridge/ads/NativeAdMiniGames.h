#pragma once
// The native-ad card of the mini-game screens: the bubble advert's texts and picture, shown as
// they are; it registers nothing and sends no analytics.
#include "engine/kernel/Component.h"

namespace bamboo {

class NativeAdMiniGames : public Component {
  BAMBOO_COMPONENT(NativeAdMiniGames)
 public:
  GameObject* adImage = nullptr;
  GameObject* adTitle = nullptr;
  GameObject* adDescription = nullptr;
  GameObject* callToAction = nullptr;

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
};

}  // namespace bamboo
