#pragma once
// A volume slider of the draw-lines kit: it starts at the volume of one source of the sound object
// and shows its value as a percentage, "(55 %)".
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Text.h"

namespace bamboo {

class AudioSourceSlider : public Component {
  BAMBOO_COMPONENT(AudioSourceSlider)
 public:
  std::string audioSourceHolderName;
  float slider = 1;  // the slider's value, 0 to 1
  TextMesh* volumePercentageText = nullptr;
  int audioSourceIndex = 0;

  void Bind(FieldBinder& b) override;
  void Start() override;
  void SetSliderValue(float v) { slider = v; }
  void SetVolumePercentageText(float v);
  static std::string Procenat(float v);
};

}  // namespace bamboo
