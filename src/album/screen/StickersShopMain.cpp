/*
 * Writes the shop's labels on each activation, so they follow the current language.
 */
#include "album/screen/StickersShopMain.h"

#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersShopMain);

void StickersShopMain::OnEnable() {
  const std::string jezik = lokalizacija::TrenutniJezik();
  const std::string font(FontFamilije(FontKlasaZaJezik(jezik)));
  // Labels pair with kRedovi by index, up to the shorter list. Rows 5 and 8 share text 44 and
  // differ only in the number put for "[5]": 6 and 20.
  for (size_t i = 0; i < shopTexts.size() && i < std::size(kRedovi); ++i) {
    if (!shopTexts[i]) continue;
    const Red& r = kRedovi[i];
    shopTexts[i]->text = lokalizacija::ZameniOznaku(
        lokalizacija::Tekst(engine(), lokalizacija::kStickersCollection, r.tekst), r.oznaka, r.vrednost, jezik);
    shopTexts[i]->font = font;
  }
}

}  // namespace bamboo
