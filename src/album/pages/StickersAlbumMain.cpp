/*
 * Shows the stickers in small and opens the page that was tapped. Pictures and StickersList are
 * paired by index, so both must keep the same order. Awake hands out sprites and the grey
 * material, and OnEnable recolours placed stickers on each showing, which picks up those placed
 * since the last one.
 */
#include "album/pages/StickersAlbumMain.h"

#include "album/core/StickersMain.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersAlbumMain);

void StickersAlbumMain::Bind(FieldBinder& b) {
  // The key StickersMain differs from the member's name stickersMain, so renaming one doesn't
  // rename the other.
  b("PagesParent", PagesParent)("StickersMain", stickersMain)("MainPagesParent", MainPagesParent);
  b("grayscaleSpriteMat", grayscaleSpriteMat)("normalSpriteMat", normalSpriteMat)("stikeriAlbum", stikeriAlbum);
  b("holderStikeri", holderStikeri)("holderRukaTut", holderRukaTut)("mainInterface", mainInterface);
}

// The small pictures are the stickers' own, grey until placed.
void StickersAlbumMain::Awake() {
  if (!stickersMain) return;
  for (size_t i = 0; i < stikeriAlbum.size() && i < stickersMain->StickersList.size(); ++i)
    if (SpriteRenderer* r = stikeriAlbum[i]) {
      r->sprite = stickersMain->StickersList[i].stickerImage;
      if (!r->materials.empty()) r->materials[0] = grayscaleSpriteMat;
    }
}

void StickersAlbumMain::OnEnable() {
  if (holderStikeri) holderStikeri->SetActive(false);
  if (holderRukaTut) holderRukaTut->SetActive(false);
  if (!stickersMain) return;
  for (size_t i = 0; i < stikeriAlbum.size() && i < stickersMain->StickersList.size(); ++i) {
    SpriteRenderer* r = stikeriAlbum[i];
    // Unplaced stickers are left as they are; nothing here turns a picture back to grey.
    if (!r || !stickersMain->StickersList[i].placed) continue;
    if (r->materials.empty())
      r->materials.push_back(normalSpriteMat);
    else
      r->materials[0] = normalSpriteMat;
    r->color = {1, 1, 1, 1};
  }
}

void StickersAlbumMain::OnDisable() {
  if (holderStikeri) holderStikeri->SetActive(true);
  if (holderRukaTut) holderRukaTut->SetActive(true);
}

void StickersAlbumMain::ClickedButton(int index) {
  // A bad index returns before anything is switched, so the album index stays open.
  if (!stickersMain || index < 0 || index >= static_cast<int>(stickersMain->pages.size())) {
    Log::Info(Log::Cat("StickersAlbumMain: no page ", index));
    return;
  }
  if (mainInterface) mainInterface->SetActive(true);
  if (MainPagesParent) MainPagesParent->SetActive(true);
  // The main pages are switched on before the jump, and this panel goes off last.
  stickersMain->GoToAppropriatePageInstant(index);
  gameObject()->SetActive(false);
}

}  // namespace bamboo
