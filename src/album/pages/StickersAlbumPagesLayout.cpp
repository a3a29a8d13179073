/*
 * Places the index's page buttons once at start, in a grid whose column spacing comes from the
 * screen's aspect ratio.
 */
#include "album/pages/StickersAlbumPagesLayout.h"

#include "album/core/StickersMain.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersAlbumPagesLayout);

float StickersAlbumPagesLayout::Razmak() {
  switch (StickersMain::myAspectRatio) {
    case StickersMain::AspecRatio::_9_16:
      return 1.79f;
    case StickersMain::AspecRatio::_9_15:
      return 1.89f;
    case StickersMain::AspecRatio::_10_16:
      return 1.94f;
    default:
      return 2.0f;
  }
}

void StickersAlbumPagesLayout::Start() {
  const float a = Razmak();
  for (size_t i = 0; i < Pages.size(); ++i) {
    if (!Pages[i]) continue;
    // The remainder picks the column and the range picks the row: at spacing 1.79, i = 5 lands at
    // (1.79, 0). Indices from 9 on share the row at -5.
    const float x = i % 3 == 0 ? -a : i % 3 == 1 ? 0 : a;
    const float y = i < 3 ? 2.5f : i < 6 ? 0.0f : i < 9 ? -2.5f : -5.0f;
    const float z = Pages[i]->transform().localPosition().z;
    Pages[i]->transform().setLocalPosition({x, y, z});
  }
}

}  // namespace bamboo
