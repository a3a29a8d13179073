#pragma once
// On the strip of album pages. When the pages come back from another panel it lights the slot of
// the waiting sticker again and removes a placing burst left over from before.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Weak.h"

namespace bamboo {

class StickersMain;

class StickersAlbumPages : public Component {
  BAMBOO_COMPONENT(StickersAlbumPages)
 public:
  StickersMain* stickersMain = nullptr;
  bool firstEnable = true;
  // The burst destroys itself after a while, so it is held by a reference that knows when it is gone.
  Weak<GameObject> particles;

  void Bind(FieldBinder& b) override {
    b("StickersMain", stickersMain)("firstEnable", firstEnable);
  }
  void OnEnable() override;
  void SetParticles(GameObject* part) { particles = part; }
};

}  // namespace bamboo
