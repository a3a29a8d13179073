// The duplicates screen in the real album scene: its rows and their bars, selling one duplicate for
// coins by rarity, trading five for exactly one bag (opened once on the traded panel), and a
// trade or a sale left halfway that loses nothing.
#include "../AlbumScena.h"
#include "album/duplicates/PodesiBarMultiple.h"
#include "album/duplicates/StickersMultiples.h"

namespace bamboo::test {
namespace {

// Starts from a stored number of duplicates per sticker, opens the screen with its button and
// checks the store after each sale or trade. A tap on a row opens the sticker's dialog, which
// sells one duplicate or trades five for a bag. The trade changes both counts at the tap, and
// revealing the bag is a separate, later step, so leaving between the two must keep the bag. Some
// tests call the screen's methods directly, to repeat a step the buttons no longer offer.
class StickersMultiplesTest : public AlbumTest {
 protected:
  // Duplicates by sticker, the album opened on its duplicates screen.
  void Duplikati(std::initializer_list<std::pair<int, int>> d) {
    // The array is stored before the load, and the screen is looked up after it, so ekran belongs
    // to the scene just loaded even when a test loads several times.
    std::vector<int> v(120, 0);
    for (auto [i, n] : d) v[size_t(i)] = n;
    ArrayStore::WriteIntArray("duplicateStickers", v);
    Cuvaj("activeStickers", {});
    KeyStore::SetInt("bagOfStickersCount", 5);
    Ucitaj();
    Tapni("ButtonOpenMultiples");
    ekran = Objekat("MultiplesParent")->GetComponent<StickersMultiples>();
  }
  GameObject* Red(int i) { return Objekat("MultiSticker (" + std::to_string(i) + ")"); }
  // Reads the store and not the rows, so a change that was only shown on the screen would fail the
  // tests.
  std::vector<int> Stanje() { return ArrayStore::ReadIntArray("duplicateStickers", 0, 0); }
  StickersMultiples* ekran = nullptr;
};

TEST_F(StickersMultiplesTest, OneDuplicateSellsForItsRaritysCoinsUntilNoneIsLeft) {
  struct Slucaj {
    const char* what;
    int stiker, cena;
  };
  for (const Slucaj& s : {Slucaj{"common", 0, 25}, Slucaj{"rare", 1, 40}, Slucaj{"epic", 7, 80}}) {
    SCOPED_TRACE(s.what);
    // Two duplicates let one case cover both a sale that leaves the row and the one that empties
    // it.
    Duplikati({{s.stiker, 2}});
    const int koini = Konstante::brojKoina;
    Tapni("MultiSticker (" + std::to_string(s.stiker) + ")");
    ASSERT_TRUE(Vidi("SellDialog"));
    EXPECT_EQ(Objekat("ProdajaTekst")->GetComponent<TextMesh>()->text,
              "Sell one for " + std::to_string(s.cena) + " coins");
    EXPECT_EQ(Objekat("ProdajaBroj")->GetComponent<TextMesh>()->text, "2/5");
    EXPECT_TRUE(Vidi("TradeNeaktivno")) << "fewer than five: the trade looks greyed";
    Tapni("SellOneForCoinsButton");
    EXPECT_FALSE(Vidi("SellDialog"));
    EXPECT_EQ(Konstante::brojKoina, koini + s.cena);
    EXPECT_EQ(KeyStore::GetInt("brojKoina"), koini + s.cena);
    EXPECT_EQ(Stanje()[size_t(s.stiker)], 1);
    EXPECT_TRUE(Red(s.stiker)->activeSelf());
    // The sale closed the dialog, so the row has to be tapped again for the second one.
    Tapni("MultiSticker (" + std::to_string(s.stiker) + ")");
    Tapni("SellOneForCoinsButton");
    EXPECT_EQ(Stanje()[size_t(s.stiker)], 0);
    EXPECT_FALSE(Red(s.stiker)->activeSelf()) << "the last one sold: its row goes";
    EXPECT_TRUE(Vidi("NemaDuplikata"));
    // The row is hidden and cannot be tapped, so the method is called directly; it must neither
    // pay nor take the count below zero.
    ekran->SellOneStickerForCoins(s.stiker);
    EXPECT_EQ(Konstante::brojKoina, koini + 2 * s.cena) << "nothing left to sell pays nothing";
    EXPECT_EQ(Stanje()[size_t(s.stiker)], 0);
  }
}

TEST_F(StickersMultiplesTest, EachBarFillsByQuartersTowardFive) {
  Duplikati({{0, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}, {8, 7}});
  struct Slucaj {
    int stiker;
    bool pun;
    float ispuna, oznaka;
    const char* tekst;
  };
  // Up to four the fill is (n - 1) / 4: one duplicate gives 0 and four give 0.75. From five on the
  // full bar replaces it, so the zeros in those two cases are not compared. The mark's steps are
  // uneven (7.089, 7.067, 7.127), so its places are listed rather than computed.
  for (const Slucaj& s : {Slucaj{0, false, 0, -24.606f, "1 / 5"}, Slucaj{2, false, 0.25f, -17.517f, "2 / 5"},
                          Slucaj{4, false, 0.5f, -10.45f, "3 / 5"}, Slucaj{5, false, 0.75f, -3.323f, "4 / 5"},
                          Slucaj{6, true, 0, 0, "5 / 5"}, Slucaj{8, true, 0, 0, "7 / 5"}}) {
    SCOPED_TRACE(s.tekst);
    auto* bar = Red(s.stiker)->Find("Bar")->GetComponent<PodesiBarMultiple>();
    EXPECT_EQ(bar->loaderIspunjen->activeSelf(), s.pun);
    EXPECT_EQ(bar->loaderAktivan->activeSelf(), !s.pun);
    EXPECT_EQ(bar->numberOfDuplicatesText->text, s.tekst);
    if (!s.pun) {
      EXPECT_FLOAT_EQ(bar->fillAmount, s.ispuna);
      EXPECT_FLOAT_EQ(bar->progressDesno->transform().localPosition().x, s.oznaka);
      EXPECT_FLOAT_EQ(bar->progressDesno->transform().localPosition().y, -3.5f);
    }
  }
  // Three shown rows to a line, in sticker order, closing the gaps of the hidden ones.
  EXPECT_NEAR(Red(0)->transform().localPosition().x, -1.675f, 1e-4f);
  // The shown rows are 0, 2, 4 and then 5, 6, 8. Sticker 4 is therefore third in the first line,
  // and 5 opens the second, 2.17 lower at 0.8.
  EXPECT_NEAR(Red(4)->transform().localPosition().x, 1.675f, 1e-4f);
  EXPECT_NEAR(Red(5)->transform().localPosition().y, 2.97f - 2.17f, 1e-4f);
}

TEST_F(StickersMultiplesTest, FewerThanFiveShowTheNoteAndTradeNothing) {
  Duplikati({{3, 4}});
  const int kesice = SwitchScene::BrojKesica();
  Tapni("MultiSticker (3)");
  Tapni("TradeAPackButton");
  EXPECT_TRUE(Vidi("DuplicatesInfoDialog"));
  EXPECT_FALSE(Vidi("SellDialog"));
  EXPECT_TRUE(Svira("Nema"));
  EXPECT_EQ(Stanje()[3], 4);
  EXPECT_EQ(SwitchScene::BrojKesica(), kesice);
  // Back closes just the note on top, not the dialog under it.
  Nazad();
  EXPECT_FALSE(Vidi("DuplicatesInfoDialog"));
  EXPECT_TRUE(Vidi("SellDialog")) << "back to the sticker's dialog";
}

TEST_F(StickersMultiplesTest, FiveTradeForExactlyOneBagOpenedOnceOnTheTradedPanel) {
  Duplikati({{19, 6}});
  // Written after the load, so the trade has to add to the count stored at the time of the tap: 2
  // becomes 3.
  KeyStore::SetInt("NeotvoreniStikeri", 2);
  Tapni("MultiSticker (19)");
  EXPECT_TRUE(Vidi("TradeAktivno"));
  const int sacuvano = store.saves;
  Tapni("TradeAPackButton");
  // In the frame of the tap: five duplicates gone and one bag in the count, together.
  EXPECT_EQ(Stanje()[19], 1);
  EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), 3);
  // No save happens during the tap, so none can hold the five duplicates gone without the bag that
  // pays for them.
  EXPECT_EQ(store.saves, sacuvano);
  EXPECT_TRUE(Vidi("GotInATrade"));
  ekran->WonOneBag();
  EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), 3) << "the animation's event adds nothing more";
  Tapni("ButtonShowTradedFor");
  Korak(3);
  EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), 2) << "the traded bag is the one opened";
  EXPECT_EQ(KeyStore::GetInt("bagOfStickersCount"), 6);
  int novi = 0;
  for (const auto& s : album->StickersList) novi += s.newestSticker;
  EXPECT_EQ(novi, 4);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(Vidi("TrgovinaKarta" + std::to_string(k)));
  // Runs the reveal again on the same panel: the bag was used up by the first one, and the two
  // bags from before the trade must stay untouched.
  ekran->PlayAnimationsInGotInATrade();
  Korak(3);
  EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), 2) << "a second reveal opens no second bag";
  EXPECT_EQ(KeyStore::GetInt("bagOfStickersCount"), 6);
  Tapni("ButtonCloseTradedFor");
  EXPECT_FALSE(Vidi("GotInATrade"));
}

TEST_F(StickersMultiplesTest, ATradeLeftBeforeItsBagOpensKeepsTheBag) {
  // Exactly five, so the trade empties the row as well, and with no bags before it the single bag
  // left at the end can only be the traded one.
  Duplikati({{19, 5}});
  KeyStore::SetInt("NeotvoreniStikeri", 0);
  Tapni("MultiSticker (19)");
  Tapni("TradeAPackButton");
  Nazad();
  EXPECT_FALSE(Vidi("GotInATrade"));
  EXPECT_EQ(Stanje()[19], 0);
  EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), 1);
  EXPECT_FALSE(Red(19)->activeSelf());
  // The first back left the traded panel; this one leaves the duplicates screen, and the album's
  // bag label must show the new count.
  Nazad();
  EXPECT_FALSE(Vidi("MultiplesParent"));
  EXPECT_EQ(Objekat("BrojKesica")->GetComponent<TextMesh>()->text, "1");
}

TEST_F(StickersMultiplesTest, ATapOnARowOpensItButADragOfMoreThanThreeTenthsDoesNot) {
  Duplikati({{3, 2}});
  const Vec3 red = Red(3)->transform().position();
  Prevuci(red, red + Vec3{0, 0.31f, 0}, 3);
  // Gives the list time to settle: the next press uses the row's place read before this drag.
  Korak(1);
  EXPECT_FALSE(Vidi("SellDialog"));
  // The finger moves about 0.36 in all, yet it is a tap, because the limit of 0.3 holds for x and
  // y separately.
  Prevuci(red, red + Vec3{0.2f, -0.3f, 0}, 3);
  EXPECT_TRUE(Vidi("SellDialog"));
  EXPECT_EQ(ekran->clickedDuplicateIndex, 3);
}

}  // namespace
}  // namespace bamboo::test
