/*
 * Refreshes the album's counters and badges from two sources: duplicates come from the stored
 * array, new stickers from the live StickersList. Nothing updates by itself, so the methods must
 * be called again after a change.
 */
#include "album/screen/StickersInterfaceMain.h"

#include <algorithm>
#include <cstdint>

#include "album/core/StickersMain.h"
#include "core/state/ArrayStore.h"
#include "core/state/Konstante.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersInterfaceMain);

void StickersInterfaceMain::Bind(FieldBinder& b) {
  b("StickersMainHolder", StickersMainHolder)("duplicatesCount", duplicatesCount)("newStickersCount", newStickersCount);
  b("StickerName", StickerName)("duplicatesBadge", duplicatesBadge)("newStickersBadge", newStickersBadge);
  b("postavljenStiker", postavljenStiker);
}

std::vector<int> StickersInterfaceMain::ProcitajDuplikate(int n) {
  std::vector<int> d = ArrayStore::ReadIntArray("duplicateStickers", 0, n);
  // Clamping each entry keeps a damaged stored value from distorting the sum: a stored -4 counts
  // as 0.
  for (int& v : d) v = std::clamp(v, 0, StickersMain::kNajviseDuplikata);
  return d;
}

void StickersInterfaceMain::ReadAndShowDuplicatesNumber() {
  // The total is wider than the single counts, so adding many of them can't overflow an int.
  int64_t zbir = 0;
  for (int v : ProcitajDuplikate(0)) zbir += v;
  if (duplicatesCount) duplicatesCount->text = std::to_string(zbir);
  if (duplicatesBadge) duplicatesBadge->SetActive(zbir > 0);
}

void StickersInterfaceMain::ReadAndShowNewStickersNumber() {
  int broj = 0;
  if (StickersMainHolder)
    for (const auto& s : StickersMainHolder->StickersList)
      if (s.active && !s.placed) ++broj;
  if (newStickersCount) newStickersCount->text = std::to_string(broj);
  if (newStickersBadge) newStickersBadge->SetActive(broj > 0);
  // Zero alone isn't enough: PostavljenStikerNaMesto must have run first, so opening the album
  // with nothing waiting doesn't set the flag.
  if (broj == 0 && postavljenStiker) Konstante::namestioDragulje = true;
}

void StickersInterfaceMain::PostaviIme(const std::string& s) {
  // The font is set with the text because it depends on the current language.
  if (!StickerName) return;
  StickerName->text = s;
  StickerName->font = std::string(FontFamilije(FontKlasaZaJezik(lokalizacija::TrenutniJezik())));
}

}  // namespace bamboo
