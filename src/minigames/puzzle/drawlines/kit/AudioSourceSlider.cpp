/*
 * Takes the slider's first value from an audio source, found by its holder's name and its index,
 * and formats volumes as percentage text. Start sets only the slider value; the text changes when
 * SetVolumePercentageText is called.
 */
#include "minigames/puzzle/drawlines/kit/AudioSourceSlider.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(AudioSourceSlider);

void AudioSourceSlider::Bind(FieldBinder& b) {
  b("audioSourceHolderName", audioSourceHolderName)("slider", slider)("volumePercentageText", volumePercentageText);
  b("audioSourceIndex", audioSourceIndex);
}

void AudioSourceSlider::Start() {
  if (audioSourceHolderName.empty()) return;
  GameObject* drzac = engine().Find(audioSourceHolderName);
  if (!drzac) {
    Log::Info("AudioSources holder is not found");
    return;
  }
  auto izvori = drzac->GetComponents<AudioSource>();
  // An index outside the holder's sources leaves the slider at its bound value.
  if (audioSourceIndex >= 0 && audioSourceIndex < static_cast<int>(izvori.size()))
    SetSliderValue(izvori[static_cast<size_t>(audioSourceIndex)]->volume());
}

std::string AudioSourceSlider::Procenat(float v) {
  // Cuts the fraction off instead of rounding: 0.559 becomes 55.9 and reads "(55 %)".
  return "(" + std::to_string(static_cast<int>(std::trunc(v * 100))) + " %)";
}

void AudioSourceSlider::SetVolumePercentageText(float v) {
  if (volumePercentageText) volumePercentageText->text = Procenat(v);
}

}  // namespace bamboo
