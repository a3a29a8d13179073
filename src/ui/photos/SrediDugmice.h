#pragma once
// The share buttons under a gallery, each time it shows: the Instagram, Twitter and Facebook
// buttons (entries 1, 2 and 3 of the list) only where the host has reported the app ("ImaInstagram",
// "ImaTwitter", "ImaFacebook") and the game is not built for iOS, two more always; the buttons
// shown stand evenly across the screen's width (on a screen wider than high, across the square in
// its middle).
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;

class SrediDugmice : public Component {
  BAMBOO_COMPONENT(SrediDugmice)
 public:
  std::vector<GameObject*> DugmiciDole;
  int brojDugmica = 0;
  std::vector<GameObject*> nizDugmica;
  Camera* HudCamera = nullptr;

  void Bind(FieldBinder& b) override { b("DugmiciDole", DugmiciDole)("HudCamera", HudCamera); }
  void OnEnable() override;
};

}  // namespace bamboo
