#pragma once
// On the strip of album pages. When the pages come back from another panel it lights the slot of
// the waiting sticker again and removes a placing burst left over from before.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class StickersMain;

class StickersAlbumPages : public Component {
  BAMBOO_COMPONENT(StickersAlbumPages)
 public:
  StickersMain* stickersMain = nullptr;
  bool firstEnable = true;
  GameObject* particles = nullptr;

  void Bind(FieldBinder& b) override {
    b("StickersMain", stickersMain)("firstEnable", firstEnable)("particles", particles);
  }
  void OnEnable() override;
  void SetParticles(GameObject* part) { particles = part; }
};

}  // namespace bamboo
