#pragma once
// On the draw-lines sound object: each time it is enabled it reads the kit's volumes ("MusicVolume"
// and "EffectsVolume", 1 when missing) and gives the music sources (0, 2 and 3) and the effects
// source (1) their volume.
#include "engine/kernel/Component.h"

namespace bamboo {

class AudioNovi : public Component {
  BAMBOO_COMPONENT(AudioNovi)
 public:
  void OnEnable() override;
};

}  // namespace bamboo
