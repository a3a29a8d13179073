#pragma once
// The native-ad tile of the mini-games list. It shows the bubble advert's title and picture once
// the advert is fully loaded and its click areas are registered; otherwise the tile stays hidden.
#include "engine/kernel/Component.h"

namespace bamboo {

class MiniGamesListNative : public Component {
  BAMBOO_COMPONENT(MiniGamesListNative)
 public:
  // The tile's view is enabled (the advert location is then the list's).
  static bool isActive;

  GameObject* ctaButton = nullptr;
  GameObject* iconButton = nullptr;
  GameObject* adsenceButton = nullptr;
  GameObject* adImage = nullptr;
  GameObject* adTitle = nullptr;
  GameObject* tile = nullptr;  // the whole tile

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("CloseAd", &MiniGamesListNative::CloseAd); }

  void OnEnable() override;
  void OnDisable() override;
  void CloseAd();

 private:
  void Sakrij();
};

}  // namespace bamboo
