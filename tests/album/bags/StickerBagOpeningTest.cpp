// The bag-opening panel in the real album scene: the bag's colour by what was bought, the tap that
// only works after two seconds, the stickers on their cards with the "new" badge once, and a bag
// shown but never cut that goes back into the count.
#include "../AlbumScena.h"

namespace bamboo::test {
namespace {

// Plays the panel as a player would: the tests write the counters to the KeyStore, Ucitaj loads
// the album from them, Tapni presses the scene's buttons and Korak lets time pass. ButtonOpenBag
// already takes one bag out of NeotvoreniStikeri, but the stickers are drawn at the later tap on
// the bag, which raises bagOfStickersCount. The tests check these two moments apart, because a
// panel closed between them has to give its bag back.
class StickerBagOpeningTest : public AlbumTest {
 protected:
  // The total counts the purple and gold bags too, so the plain bought ones are what remains after
  // taking both away.
  void Kupljene(int sve, int ljubicaste, int zlatne) {
    KeyStore::SetInt("brojKesicaIzShopa", sve);
    KeyStore::SetInt("brojKesicaIzShopaPurple", ljubicaste);
    KeyStore::SetInt("brojKesicaIzShopaGold", zlatne);
  }
  // Looked up at each call, so no pointer is held across a new Ucitaj, which the last test does
  // once per case.
  StickerBagOpening* Panel() { return Objekat("OpenBagOfStickersObj")->GetComponent<StickerBagOpening>(); }
  std::string Tekstura() { return Objekat("KesicaSlika")->GetComponent<SpriteRenderer>()->materials[0].mainTexture; }
  int Dodirni() {
    const Vec3 centar{0, 0, 0};
    Pritisni(centar);
    Pusti(centar);
    return 0;
  }
};

TEST_F(StickerBagOpeningTest, BoughtBagsComePlainThenPurpleThenGoldAndEachLowersItsCounts) {
  KeyStore::SetInt("NeotvoreniStikeri", 14);
  Kupljene(14, 3, 10);
  KeyStore::SetInt("bagOfStickersCount", 5);
  Ucitaj();
  std::string boje;
  // One pass is one whole bag. The colour is read while the bag is still closed, 2.2 seconds get
  // past the wait, and the steps after the tap let the cards come out before the panel is closed.
  for (int k = 0; k < 14; ++k) {
    Tapni("ButtonOpenBag");
    boje += std::to_string(Panel()->boja());
    Korak(2.2);
    Dodirni();
    Korak(0.2);
    Korak(2.5);
    Tapni("ButtonCloseOpenedBagScreen");
  }
  // 14 - 3 - 10 leaves one plain bag (0), then come three purple (1) and ten gold (2).
  EXPECT_EQ(boje, "01112222222222");
  EXPECT_EQ(KeyStore::GetInt("brojKesicaIzShopa"), 0);
  EXPECT_EQ(KeyStore::GetInt("brojKesicaIzShopaPurple"), 0);
  EXPECT_EQ(KeyStore::GetInt("brojKesicaIzShopaGold"), 0);
  EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), 0);
  EXPECT_EQ(KeyStore::GetInt("bagOfStickersCount"), 19);
}

TEST_F(StickerBagOpeningTest, TheBagOpensOnATapAfterTwoSecondsAndShowsItsFourStickers) {
  KeyStore::SetInt("NeotvoreniStikeri", 1);
  Kupljene(1, 0, 0);
  KeyStore::SetInt("bagOfStickersCount", 5);
  Ucitaj();
  Tapni("ButtonOpenBag");
  EXPECT_EQ(Tekstura(), "Kesice/0");
  EXPECT_FALSE(Vidi("AlbumStrane")) << "the pages hide while the bag is opened";
  Korak(1);
  Dodirni();
  EXPECT_EQ(KeyStore::GetInt("bagOfStickersCount"), 5) << "a tap in the first two seconds does nothing";
  // 1 + 1.2 makes 2.2 seconds since the panel opened. The early tap must not restart the wait, or
  // 1.2 seconds would be too short here.
  Korak(1.2);
  EXPECT_TRUE(Panel()->mozeOtvaranje);
  Dodirni();
  EXPECT_EQ(KeyStore::GetInt("bagOfStickersCount"), 6);
  Dodirni();
  EXPECT_EQ(KeyStore::GetInt("bagOfStickersCount"), 6) << "a second tap opens nothing more";
  Korak(2.5);
  int prikazano = 0, retki = 0, epski = 0;
  for (size_t i = 0; i < 120; ++i) {
    if (!Objekat("KesicaStiker (" + std::to_string(i) + ")")->activeSelf()) continue;
    ++prikazano;
    EXPECT_TRUE(album->StickersList[i].newestSticker) << i;
    retki += album->StickersList[i].Type == StickerType::Rare;
    epski += album->StickersList[i].Type == StickerType::Epic;
  }
  EXPECT_EQ(prikazano, 4);
  EXPECT_EQ(retki, 1) << "a bought bag: two Common, one Rare, one Epic";
  EXPECT_EQ(epski, 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(Vidi("Karta" + std::to_string(k)));
    EXPECT_TRUE(Vidi("NovaZnacka" + std::to_string(k))) << "every sticker is new in a first bag";
  }
  EXPECT_TRUE(Vidi("DodirniBiloGde"));
  Tapni("ButtonCloseOpenedBagScreen");
  EXPECT_FALSE(Vidi("OpenBagOfStickersObj"));
  EXPECT_TRUE(Vidi("AlbumStrane"));
  EXPECT_EQ(album->IndexesOfStickersToPlace.size(), 4u);
}

TEST_F(StickerBagOpeningTest, AStickerHadBeforeShowsNoNewBadge) {
  KeyStore::SetInt("NeotvoreniStikeri", 1);
  KeyStore::SetInt("bagOfStickersCount", 5);
  // All 120 are marked, so the result does not depend on which four the bag draws.
  for (int i = 0; i < 120; ++i) KeyStore::SetString("StickerPlaced" + std::to_string(i), "aaa");
  Ucitaj();
  Tapni("ButtonOpenBag");
  Korak(2.2);
  Dodirni();
  Korak(2.5);
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Vidi("NovaZnacka" + std::to_string(k))) << k;
}

TEST_F(StickerBagOpeningTest, ABagClosedBeforeItsTapGoesBackAndComesAgainInItsColour) {
  struct Slucaj {
    const char* what;
    int kupljene, ljubicaste;
    int boja;
  };
  for (const Slucaj& s : {Slucaj{"a free bag", 0, 0, 0}, Slucaj{"a purple bag", 3, 3, 1}}) {
    SCOPED_TRACE(s.what);
    // The case before ended with an opened bag, so the counters are written afresh for this one.
    KeyStore::SetInt("NeotvoreniStikeri", 3);
    Kupljene(s.kupljene, s.ljubicaste, 0);
    KeyStore::SetInt("bagOfStickersCount", 5);
    Ucitaj();
    Tapni("ButtonOpenBag");
    EXPECT_EQ(Panel()->boja(), s.boja);
    EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), 2);
    // Past the two seconds the bag could be cut, so it is the missing tap and not the wait that
    // sends it back.
    Korak(2.5);
    Nazad();
    EXPECT_FALSE(Vidi("OpenBagOfStickersObj"));
    EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), 3);
    EXPECT_EQ(KeyStore::GetInt("brojKesicaIzShopa"), s.kupljene);
    EXPECT_EQ(KeyStore::GetInt("brojKesicaIzShopaPurple"), s.ljubicaste);
    EXPECT_EQ(Objekat("BrojKesica")->GetComponent<TextMesh>()->text, "3");
    EXPECT_EQ(KeyStore::GetInt("bagOfStickersCount"), 5) << "nothing was drawn";
    Tapni("ButtonOpenBag");
    EXPECT_EQ(Panel()->boja(), s.boja) << "the same kind of bag";
    // Opened, it is gone for good.
    Korak(2.2);
    Dodirni();
    Korak(0.5);
    Nazad();
    EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), 2);
  }
}

}  // namespace
}  // namespace bamboo::test
