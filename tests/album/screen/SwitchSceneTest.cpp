// The album's screen controller in the real album scene: the unopened-bag counter and its badge,
// the bag shop for diamonds, the Back key's order of panels, and taps that are releases.
#include "../AlbumScena.h"

namespace bamboo::test {
namespace {

using SwitchSceneTest = AlbumTest;

// A missing key counts as one free bag, which differs from a stored 0. The key is deleted on each
// pass because the first pass ends by storing 1.
TEST_F(SwitchSceneTest, APlayerWhoNeverHadABagFindsOneAndOpeningItEmptiesTheCounter) {
  for (bool video : {false, true}) {
    SCOPED_TRACE(video ? "videos available" : "no videos");
    KeyStore::DeleteKey("NeotvoreniStikeri");
    Ucitaj();
    Konstante::imaVideoReklame = video;
    EXPECT_EQ(Objekat("BrojKesica")->GetComponent<TextMesh>()->text, "1");
    EXPECT_TRUE(Vidi("KesiceZnacka"));
    Tapni("ButtonOpenBag");
    // The default of -1 tells a stored 0 from a missing key. The bag leaves the count as the panel
    // opens, before it is torn.
    EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri", -1), 0);
    EXPECT_TRUE(Vidi("OpenBagOfStickersObj"));
    EXPECT_FALSE(Vidi("KesiceZnacka"));
    EXPECT_EQ(Vidi("VideoZnacka"), video) << "the video badge only when a video can be offered";
    // The flag is static and would stay set for whatever runs next.
    Konstante::imaVideoReklame = false;
    Nazad();  // closed before its tap, the bag goes back
    EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri", -1), 1);
  }
}

// The same button gives two answers at a count of 0: the empty panel without videos, the offer
// with them.
TEST_F(SwitchSceneTest, WithNoBagLeftTheButtonShowsTheEmptyPanelOrTheVideoOffer) {
  KeyStore::SetInt("NeotvoreniStikeri", 0);
  Ucitaj();
  Tapni("ButtonOpenBag");
  EXPECT_TRUE(Vidi("OpenBagOfStickersIsEmptyObj"));
  EXPECT_FALSE(Vidi("OpenBagOfStickersObj"));
  Tapni("ButtonCloseOpenedBagEmptyScreen");
  EXPECT_FALSE(Vidi("OpenBagOfStickersIsEmptyObj"));
  Konstante::imaVideoReklame = true;
  Tapni("ButtonOpenBag");
  EXPECT_TRUE(Vidi("OpenBagOfStickersWatchVideo"));
  Tapni("ButtonWatchVideo");
  EXPECT_EQ(most->Broj("PustiVideoReklame(surprise_egg)"), 1);
  EXPECT_TRUE(Konstante::pustenVideoZaJaja) << "the bridge pays this video only while it is asked for";
  // The paid video opens a bag that was never in the count; closing it early gives nothing back.
  kontroler->OdgledaoVideoZaJaja();
  EXPECT_TRUE(Vidi("OpenBagOfStickersObj"));
  EXPECT_FALSE(SwitchScene::nijeGledaoDanasVideo);
  Nazad();
  // Stays 0, where closing a counted bag early would have put one back.
  EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri", -1), 0);
  Konstante::imaVideoReklame = false;
}

// Each pack is tried one diamond short and at its exact price, so 39 must buy nothing and 40 must
// buy the second pack and leave 0.
TEST_F(SwitchSceneTest, APackIsBoughtOnlyWithEnoughDiamondsAndItsBagsAndPaymentAreStoredTogether) {
  struct Slucaj {
    const char* dugme;
    int cena, kesica;
    const char* boja;  // the counter of its bag colour, or null
    const char* dogadjaj;
  };
  for (const Slucaj& s : {Slucaj{"ButtonShopBags1", 20, 1, nullptr, "Kupio_Stikere_Kesica_1"},
                          Slucaj{"ButtonShopBags2", 40, 3, "brojKesicaIzShopaPurple", "Kupio_Stikere_Kesica_2"},
                          Slucaj{"ButtonShopBags3", 150, 10, "brojKesicaIzShopaGold", "Kupio_Stikere_Kesica_3"}}) {
    for (int dijamanti : {s.cena - 1, s.cena}) {
      SCOPED_TRACE(std::string(s.dugme) + " with " + std::to_string(dijamanti));
      // The counts start above zero to show that bags are added, not written over: the second pack
      // takes 2 to 5 and the shop's own count from 1 to 4.
      KeyStore::SetInt("NeotvoreniStikeri", 2);
      KeyStore::SetInt("brojKesicaIzShopa", 1);
      KeyStore::SetInt("brojKesicaIzShopaPurple", 0);
      KeyStore::SetInt("brojKesicaIzShopaGold", 0);
      Dijamanti(dijamanti);
      Ucitaj();
      Tapni("ButtonOpenShop");
      ASSERT_TRUE(Vidi("ShopParent"));
      EXPECT_FALSE(Vidi("MainPageInterface"));
      // Taken just before the tap, so only flushes caused by the purchase would change it.
      const int sacuvano = store.saves;
      Tapni(s.dugme);
      const bool kupio = dijamanti >= s.cena;
      // Read in the frame of the tap: the diamonds and the bags went in together.
      EXPECT_EQ(KeyStore::GetInt("brojDijamanata"), kupio ? 0 : dijamanti);
      EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), kupio ? 2 + s.kesica : 2);
      EXPECT_EQ(KeyStore::GetInt("brojKesicaIzShopa"), kupio ? 1 + s.kesica : 1);
      if (s.boja) {
        EXPECT_EQ(KeyStore::GetInt(s.boja), kupio ? s.kesica : 0);
      }
      EXPECT_EQ(store.saves, sacuvano) << "no flush between the payment and the bags";
      EXPECT_EQ(most->Broj(std::string("LogujFlurryDogadjaj(") + s.dogadjaj + ")"), kupio ? 1 : 0);
      EXPECT_EQ(Objekat("BrojKesica")->GetComponent<TextMesh>()->text, std::to_string(kupio ? 2 + s.kesica : 2));
      // Character 14 of the button's name is its final digit, so ButtonShopBags2 looks for
      // Kesica2(Clone).
      EXPECT_EQ(Vidi(std::string("Kesica") + s.dugme[14] + "(Clone)"), kupio) << "the bag flies into the album";
      // Three seconds cover the bag's flight; for a refused purchase there was none to begin with.
      Korak(3);
      EXPECT_FALSE(Vidi(std::string("Kesica") + s.dugme[14] + "(Clone)")) << "and is gone";
    }
  }
}

// One Back closes one thing: the shop first, and the way out to the house only on a further press.
TEST_F(SwitchSceneTest, BackClosesTheFirstOfItsPanelsAndWithNoneLeavesTheAlbum) {
  Ucitaj();
  Tapni("ButtonOpenShop");
  Nazad();
  EXPECT_FALSE(Vidi("ShopParent"));
  EXPECT_TRUE(Vidi("MainPageInterface"));
  EXPECT_TRUE(Vidi("AlbumStrane"));
  // The side scenes' shop handles Back itself, even over another panel.
  Tapni("ButtonOpenShop");
  Objekat("PosebanShop")->SetActive(true);
  Nazad();
  EXPECT_TRUE(Vidi("ShopParent")) << "the album's panels wait behind the coin shop";
  EXPECT_TRUE(log.Contains("preskoci"));
  Objekat("PosebanShop")->SetActive(false);
  // The coin shop is off for a moment before Back is sent again, so this press reaches the album's
  // own panels.
  Korak(0.1);
  Nazad();
  EXPECT_FALSE(Vidi("ShopParent"));
  // Closing the shop must use up the press, or the same Back would also leave the album.
  EXPECT_FALSE(Vidi("LoaderMiniIgre"));
  Nazad();
  EXPECT_TRUE(Vidi("LoaderMiniIgre")) << "nothing open: back to the house";
}

TEST_F(SwitchSceneTest, AReleaseOverAButtonIsATapWhereverThePressBegan) {
  Ucitaj();
  // The press starts on the page's paper and the drag ends over the shop button, so only the
  // release can open the shop.
  const Vec3 strana = album->pages[0]->Find("Papir/PapirPovrsina")->transform().position();
  const Vec3 dugme = Objekat("ButtonOpenShop")->transform().position();
  Prevuci(strana, dugme);
  EXPECT_TRUE(Vidi("ShopParent"));
}

TEST_F(SwitchSceneTest, TappingTheBagPanelMakesNoClickSound) {
  // With bags in the count the button opens the bag panel itself, not the empty one.
  KeyStore::SetInt("NeotvoreniStikeri", 3);
  Ucitaj();
  Tapni("ButtonOpenBag");
  Korak(0.5);
  Tapni("whiteSquare");
  EXPECT_FALSE(Svira("Klik"));
}

// A negative count is shown as 0 and opens nothing, but the stored value is neither corrected nor
// lowered. It also differs from a missing key, which gives a free bag.
TEST_F(SwitchSceneTest, StoredBagCountsBelowZeroReadAsNone) {
  KeyStore::SetInt("NeotvoreniStikeri", -5);
  Ucitaj();
  EXPECT_EQ(Objekat("BrojKesica")->GetComponent<TextMesh>()->text, "0");
  EXPECT_FALSE(Vidi("KesiceZnacka"));
  Tapni("ButtonOpenBag");
  EXPECT_TRUE(Vidi("OpenBagOfStickersIsEmptyObj"));
  EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), -5) << "nothing taken";
}

}  // namespace
}  // namespace bamboo::test
