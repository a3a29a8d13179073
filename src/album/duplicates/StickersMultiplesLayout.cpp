/*
 * Packs the active children into lines of three in child order and switches on each one's
 * background. Positions are not kept up by themselves: Arrange has to run again after rows are
 * shown or hidden.
 */
#include "album/duplicates/StickersMultiplesLayout.h"

#include "album/core/StickersMain.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersMultiplesLayout);

std::vector<int> StickersMultiplesLayout::Pocetna() {
  // Six orders of 0, 1, 2, repeated ten times for 180 entries.
  static constexpr int kGrupa[18] = {0, 1, 2, 1, 2, 0, 2, 0, 1, 1, 0, 2, 0, 2, 1, 2, 1, 0};
  std::vector<int> v;
  for (int k = 0; k < 10; ++k) v.insert(v.end(), std::begin(kGrupa), std::end(kGrupa));
  return v;
}

float StickersMultiplesLayout::Korak() {
  const int klasa = static_cast<int>(StickersMain::myAspectRatio);
  return klasa >= 0 && klasa <= 4 ? 1.675f : 2.0f;
}

void StickersMultiplesLayout::SetListBckg(std::vector<int> list) {
  listBckg = std::move(list);
  Arrange();
}

int StickersMultiplesLayout::BrojRedova() const {
  int k = 0;
  for (GameObject* c : gameObject()->children()) k += c->activeSelf();
  // Rounds up: 7 shown rows give 9 / 3 = 3 lines.
  return (k + 2) / 3;
}

void StickersMultiplesLayout::Arrange() {
  const float a = Korak();
  int k = 0;
  const auto& deca = gameObject()->children();
  for (size_t c = 0; c < deca.size(); ++c) {
    GameObject* red = deca[c];
    if (!red->activeSelf()) continue;
    red->transform().setLocalPosition({kX0 + a * static_cast<float>(k % 3), kY0 - kRed * static_cast<float>(k / 3), 0});
    ++k;
    if (red->children().size() < 3) continue;
    // Past the list's end, -1 matches no background, so all go off.
    const int varijanta = c < listBckg.size() ? listBckg[c] : -1;
    const auto& pozadine = red->children()[2]->children();
    for (size_t v = 0; v < pozadine.size(); ++v) pozadine[v]->SetActive(static_cast<int>(v) == varijanta);
  }
}

}  // namespace bamboo
