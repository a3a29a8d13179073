// The album's buttons on the phone's screen: each at least 88 pixels across (a child's finger), none
// over another, on the main page and on each panel that opens over it.
#include "../AlbumScena.h"
#include "support/ScreenAreas.h"

namespace bamboo::test {
namespace {

using AlbumDugmadTest = AlbumTest;

void ProveriDugmad(const Engine& engine, const std::string& gde) {
  const auto dugmad = ShownButtons(engine, 0, 540);
  ASSERT_FALSE(dugmad.empty()) << gde;
  for (size_t i = 0; i < dugmad.size(); ++i) {
    const ScreenArea& a = dugmad[i];
    if (a.name.starts_with("Sticker (")) continue;  // the waiting sticker, dragged, not tapped
    EXPECT_GE(a.half.x * 2, 87.5f) << gde << ": " << a.name;
    EXPECT_GE(a.half.y * 2, 87.5f) << gde << ": " << a.name;
    for (size_t j = i + 1; j < dugmad.size(); ++j) {
      if (dugmad[j].name.starts_with("Sticker (")) continue;
      EXPECT_FALSE(a.Overlaps(dugmad[j])) << gde << ": " << a.name << " and " << dugmad[j].name;
    }
  }
}

TEST_F(AlbumDugmadTest, EveryButtonIsFingerSizedAndNoneCoversAnother) {
  Cuvaj("activeStickers", {13});
  KeyStore::SetInt("bagOfStickersCount", 5);
  KeyStore::SetInt("NeotvoreniStikeri", 0);
  Ucitaj();
  ProveriDugmad(engine, "main page");
  Tapni("ButtonOpenShop");
  ProveriDugmad(engine, "bag shop");
  Nazad();
  Tapni("ButtonOpenBag");
  ProveriDugmad(engine, "no bag left");
}

}  // namespace
}  // namespace bamboo::test
