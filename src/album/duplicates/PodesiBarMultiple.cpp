/*
 * Turns a duplicate count into one bar's look: the full picture at five or more, otherwise a
 * partial fill with an end marker, and in both cases the count as text. An object that is not set
 * is skipped.
 */
#include "album/duplicates/PodesiBarMultiple.h"

#include <string>

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiBarMultiple);

void PodesiBarMultiple::Bind(FieldBinder& b) {
  b("loaderAktivan", loaderAktivan)("loaderIspunjen", loaderIspunjen)("progressScale", progressScale);
  b("progressDesno", progressDesno)("numberOfDuplicatesText", numberOfDuplicatesText)("fillAmount", fillAmount);
}

void PodesiBarMultiple::PodesiProgress(int progress) {
  if (progress >= 5) {
    if (loaderIspunjen) loaderIspunjen->SetActive(true);
    if (loaderAktivan) loaderAktivan->SetActive(false);
  } else {
    if (loaderIspunjen) loaderIspunjen->SetActive(false);
    if (loaderAktivan) loaderAktivan->SetActive(true);
    // Keeps kMarker[progress - 1] in range; a count below 1 leaves the fill and marker as they
    // were.
    if (progress >= 1) {
      fillAmount = 0.25f * static_cast<float>(progress - 1);
      if (progressScale) {
        // A fill of nothing draws nothing (a shape of no size would be drawn at its default size).
        progressScale->setEnabled(fillAmount > 0);
        // Moving by half the width holds the left end at kPocetak: for 3, fill 0.5 gives width
        // 14.19 and centre -17.51.
        progressScale->size.x = kDuzina * fillAmount;
        Vec3 p = progressScale->transform().localPosition();
        progressScale->transform().setLocalPosition({kPocetak + progressScale->size.x / 2, p.y, p.z});
      }
      if (progressDesno) progressDesno->transform().setLocalPosition({kMarker[progress - 1], kVisina, 0});
    }
  }
  if (numberOfDuplicatesText) numberOfDuplicatesText->text = std::to_string(progress) + " / 5";
}

}  // namespace bamboo
