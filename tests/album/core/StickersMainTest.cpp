// The album core in the real album scene: the stored state it rebuilds, placing a waiting sticker
// by dragging it, the page strip's swipes and arrows, and the page that its last sticker completes.
#include "../AlbumScena.h"

namespace bamboo::test {
namespace {

// Rebuilds the album from stored arrays and then works it with a finger. Ceka writes which
// stickers wait and which are placed, and loads the scene; Prevuci, Pritisni and Pusti move
// stickers or the page strip, and Korak gives the glides and page turns time to end. Results are
// read both from the album object and from the store, since a placement has to reach both. Pages
// count from 0 and hold twelve stickers, so sticker 13 is on page 1 and page 4 holds 48 to 59; the
// strip stands at -5.62 times the page.
class StickersMainTest : public AlbumTest {
 protected:
  // Sticker i waits at the start slot; the first bags are long opened, so no hand tutorial runs.
  void Ceka(std::initializer_list<int> aktivni, std::initializer_list<int> postavljeni = {}) {
    // Both arrays are written on each call, so a sticker placed in one case of a loop waits again
    // in the next. They must be stored before Ucitaj, which builds the album from them.
    Cuvaj("activeStickers", aktivni);
    Cuvaj("placedStickers", postavljeni);
    KeyStore::SetInt("bagOfStickersCount", 5);
    Ucitaj();
  }
  // The swipes start from the paper of a page, so the press lands on the strip and not on an arrow
  // or a sticker.
  Vec3 Povrsina(int strana) const {
    return album->pages[size_t(strana)]->Find("Papir/PapirPovrsina")->transform().position();
  }
};

TEST_F(StickersMainTest, ADropNearerThanOneUnitGlidesInAndIsStoredPlaced) {
  struct Slucaj {
    const char* what;
    float pomak;
    bool zalepljen;
  };
  // The two drops lie on either side of the limit of one unit, straight below the slot, so the
  // distance is just the offset.
  for (const Slucaj& s : {Slucaj{"0.9 below its slot", 0.9f, true}, Slucaj{"1.1 below its slot", 1.1f, false}}) {
    SCOPED_TRACE(s.what);
    Ceka({5});
    const Vec3 start = Stiker(5), mesto = Mesto(5);
    // The start slot is measured from the bottom right corner, moved left by the sticker's own
    // offset.
    ASSERT_LT(
        std::abs(start.x - (StickersMain::Donje_Desno_Cose.x - album->StickersList[5].offsetForStickerStartPos.x)),
        0.01f);
    Prevuci(start, mesto - Vec3{0, s.pomak, 0});
    // Checked before time passes: the sound belongs to the moment of the drop, while the glide
    // needs the two seconds below.
    EXPECT_EQ(Svira("Vratio"), !s.zalepljen) << "the return sound only for a sticker that goes back";
    Korak(2);
    EXPECT_EQ(album->StickersList[5].placed, s.zalepljen);
    EXPECT_EQ(Ima(Procitaj("placedStickers"), 5), s.zalepljen);
    // A sticker is in one of the two arrays at a time: placing it sets one mark and clears the
    // other.
    EXPECT_EQ(Ima(Procitaj("activeStickers"), 5), !s.zalepljen);
    const Vec3 kraj = Stiker(5);
    if (s.zalepljen) {
      EXPECT_NEAR(kraj.x, mesto.x, 0.01f);
      EXPECT_NEAR(kraj.y, mesto.y, 0.01f);
      EXPECT_EQ(album->StickersList[5].StickerToPlace->parent(), album->pages[0]) << "it turns with its page";
      EXPECT_FALSE(album->StickersList[5].PositionToPlace->activeSelf());
      EXPECT_TRUE(MainPageInterface::nemaStikere);
      EXPECT_EQ(album->indexElementMovingToStartingPos, -1) << "nothing left for the start slot";
    } else {
      EXPECT_NEAR(kraj.x, start.x, 0.01f);
      EXPECT_NEAR(kraj.y, start.y, 0.01f);
    }
  }
}

TEST_F(StickersMainTest, ASmallNudgeReturnsWithoutTheReturnSound) {
  Ceka({5});
  const Vec3 start = Stiker(5);
  // 0.2 to the left and 0.25 up is about 0.32 in all, far from the slot but too little to count as
  // a failed try.
  Prevuci(start, start + Vec3{-0.2f, 0.25f, 0});
  EXPECT_FALSE(Svira("Vratio"));
  EXPECT_NEAR(Stiker(5).x, start.x, 0.01f);
  EXPECT_FALSE(album->StickersList[5].placed);
}

TEST_F(StickersMainTest, TheNextWaitingStickerSlidesInAndTheAlbumTurnsToItsPage) {
  // Two on page 3 and one on page 1: page 1's sticker goes first, then the lower index of page 3.
  Ceka({41, 13, 40});
  // Stored as marks by index, so the order given to Ceka does not matter and the list comes out
  // ascending.
  EXPECT_EQ(album->IndexesOfStickersToPlace, (std::vector<int>{13, 40, 41}));
  EXPECT_EQ(album->indexElementMovingToStartingPos, 13);
  EXPECT_EQ(album->indexNextElement, 40);
  EXPECT_EQ(album->currentPageIndex, 1);
  EXPECT_EQ(Objekat("BrojStraneTekst")->GetComponent<TextMesh>()->text, "2/10");
  EXPECT_EQ(Objekat("StickerName")->GetComponent<TextMesh>()->text, album->StickersList[13].StickerName);
  EXPECT_GT(Stiker(40).x, StickersMain::Donje_Desno_Cose.x) << "the next one waits past the right edge";
  Prevuci(Stiker(13), Mesto(13));
  // Long enough for three things in a row: 13 glides into its slot, 40 slides to the start and the
  // strip turns from page 1 to page 3, at -16.86.
  Korak(3);
  EXPECT_TRUE(album->StickersList[13].placed);
  EXPECT_EQ(album->indexElementMovingToStartingPos, 40);
  EXPECT_EQ(album->currentPageIndex, 3);
  EXPECT_NEAR(TrakaX(), -5.62f * 3, 0.01f);
  const Vec3 start40 = album->StartnaPozicija(40);
  EXPECT_NEAR(Stiker(40).x, start40.x, 0.01f);
  EXPECT_NEAR(Stiker(40).y, start40.y, 0.01f);
  EXPECT_TRUE(album->StickersList[40].PositionToPlace->Find("Sjaj")->activeSelf()) << "its slot glows";
}

TEST_F(StickersMainTest, GrabbingTheStickerTurnsTheAlbumToItsPage) {
  Ceka({13});
  // The load has already turned to page 1 for sticker 13, so the album is first moved away;
  // otherwise the press would have nothing to turn.
  album->GoToAppropriatePageInstant(6);
  Pritisni(Stiker(13));
  Korak(1);
  EXPECT_EQ(album->currentPageIndex, 1);
  EXPECT_TRUE(album->stickerInHand);
  Pusti(Stiker(13));
}

TEST_F(StickersMainTest, ASwipeTurnsAPageOnlyBeyondOneUnit) {
  struct Slucaj {
    const char* what;
    float pomak;
    int strana;
  };
  for (const Slucaj& s : {Slucaj{"0.8 to the left stays", -0.8f, 0}, Slucaj{"1.2 to the left turns", -1.2f, 1},
                          Slucaj{"nothing moved turns nothing", 0.0f, 0}}) {
    SCOPED_TRACE(s.what);
    // With no sticker waiting, the load starts on page 0 and the drag can move nothing but the
    // strip.
    Ceka({});
    const Vec3 od = Povrsina(0) + Vec3{0.6f, 0.4f, 0};
    Prevuci(od, od + Vec3{s.pomak, 0, 0});
    Korak(1.5);
    EXPECT_EQ(album->currentPageIndex, s.strana);
    EXPECT_NEAR(TrakaX(), -5.62f * s.strana, 0.01f);
  }
}

TEST_F(StickersMainTest, ASwipePastThePagesStopsTheStripAtTheirEnds) {
  Ceka({});
  const Vec3 od = Povrsina(0) + Vec3{-0.6f, 0.4f, 0};
  Pritisni(od);
  // The finger goes 2 units right in steps of 0.4, twice what turns a page. The position is
  // compared exactly at each step, so even a small drag past the end shows.
  for (int k = 1; k <= 5; ++k) {
    Pomeri(od + Vec3{0.4f * k, 0, 0});
    EXPECT_EQ(TrakaX(), 0.0f) << "the first page does not move right";
  }
  Pusti(od + Vec3{2, 0, 0});
  Korak(1);
  EXPECT_EQ(album->currentPageIndex, 0);
}

TEST_F(StickersMainTest, TheArrowsStopAtTheFirstAndTheLastPage) {
  Ceka({});
  Tapni("ButtonLeftArrow");
  Korak(1);
  EXPECT_EQ(album->currentPageIndex, 0);
  // Nine taps reach page 9 from page 0; the other three must change nothing.
  for (int k = 0; k < 12; ++k) {
    Tapni("ButtonRightArrow");
    Korak(0.6);
  }
  EXPECT_EQ(album->currentPageIndex, 9);
  EXPECT_NEAR(TrakaX(), -5.62f * 9, 0.01f);
  EXPECT_EQ(Objekat("BrojStraneTekst")->GetComponent<TextMesh>()->text, "10/10");
  album->MoveToLeftPage();
  Korak(1);
  EXPECT_EQ(album->currentPageIndex, 8);
  EXPECT_EQ(Objekat("ImeStrane")->GetComponent<TextMesh>()->text, "Sunny Sky");
  // The reward icon: diamonds on pages 1, 3, 6, 8 and 9, a wardrobe piece on the others.
  for (int p = 0; p < 10; ++p) {
    album->SetRewardIco(p);
    const bool dijamanti = p == 1 || p == 3 || p == 6 || p == 8 || p == 9;
    EXPECT_EQ(Objekat("DiamondsIco")->activeSelf(), dijamanti) << p;
    EXPECT_EQ(Objekat("OutfitIco")->activeSelf(), !dijamanti) << p;
  }
}

TEST_F(StickersMainTest, OnlyThePageSLastStickerCompletesIt) {
  // Ten of page 4's twelve stickers are in place, so 58 makes eleven and must leave the page open,
  // and 59 makes twelve.
  Ceka({58, 59}, {48, 49, 50, 51, 52, 53, 54, 55, 56, 57});
  ASSERT_EQ(album->indexElementMovingToStartingPos, 58);
  Prevuci(Stiker(58), Mesto(58));
  Korak(3);
  ASSERT_TRUE(album->StickersList[58].placed);
  EXPECT_FALSE(KeyStore::HasKey("PageCompleted4"));
  EXPECT_FALSE(Vidi("PageCompletedDialog"));
  ASSERT_EQ(album->indexElementMovingToStartingPos, 59);
  Prevuci(Stiker(59), Mesto(59));
  Korak(3);
  EXPECT_EQ(KeyStore::GetString("PageCompleted4"), "aaa");
  EXPECT_TRUE(Vidi("PageCompletedDialog"));
  EXPECT_EQ(PageCompletedDialog::pageCompleted, 4);
  // The placement that completed the page is stored with the page's mark.
  EXPECT_TRUE(Ima(Procitaj("placedStickers"), 59));
}

TEST_F(StickersMainTest, ASpecialStickerPaysItsCoinsAndHoldsTheAlbumUntilItsDialogCloses) {
  Ceka({7, 8});  // 7 is an Epic sticker that pays 50
  ASSERT_TRUE(album->StickersList[7].specialSticker);
  // Read after the load, so the difference below is this sticker's pay alone.
  const int koini = Konstante::brojKoina;
  Prevuci(Stiker(7), Mesto(7));
  Korak(2);
  EXPECT_TRUE(Vidi("SpecialRewardsDialog"));
  EXPECT_TRUE(Vidi("NagradaEpska"));
  EXPECT_FALSE(Vidi("NagradaObicna"));
  EXPECT_EQ(Objekat("NagradaIznos")->GetComponent<TextMesh>()->text, "+ 50");
  EXPECT_EQ(Konstante::brojKoina, koini + 50);
  EXPECT_TRUE(album->animationStickPlaying);
  // The next sticker cannot be taken until the dialog is closed.
  const Vec3 sledeci = Stiker(8);
  Prevuci(sledeci, Mesto(8));
  Korak(1);
  EXPECT_FALSE(album->StickersList[8].placed);
  Tapni("ButtonOkSpecialRewardDialog");
  Korak(1);
  EXPECT_FALSE(Vidi("SpecialRewardsDialog"));
  EXPECT_FALSE(album->animationStickPlaying);
  // The position is read again, since sticker 8 may not be where it was during the refused drag.
  Prevuci(Stiker(8), Mesto(8));
  Korak(2);
  EXPECT_TRUE(album->StickersList[8].placed);
}

TEST_F(StickersMainTest, StoredArraysAreExtendedAndAPlacedStickerReceivedAgainIsADuplicate) {
  // A saved game of an album of 100 stickers; sticker 7 stored both waiting and placed.
  Cuvaj("activeStickers", {7, 99}, 100);
  Cuvaj("placedStickers", {7}, 100);
  ArrayStore::WriteIntArray("duplicateStickers", std::vector<int>(100, 0));
  KeyStore::SetInt("bagOfStickersCount", 5);
  Ucitaj();
  EXPECT_EQ(Procitaj("activeStickers").size(), 120u);
  // Placed wins over waiting: 7 loses its waiting mark and becomes one duplicate, while 99, the
  // last index of the old size, must survive the extension.
  EXPECT_FALSE(Ima(Procitaj("activeStickers"), 7));
  EXPECT_TRUE(Ima(Procitaj("activeStickers"), 99));
  auto duplikati = ArrayStore::ReadIntArray("duplicateStickers", 0, 0);
  ASSERT_EQ(duplikati.size(), 120u);
  EXPECT_EQ(duplikati[7], 1);
  EXPECT_EQ(Objekat("DuplikatiBroj")->GetComponent<TextMesh>()->text, "1");
  EXPECT_TRUE(album->StickersList[7].placed);
  // A rebuild without a new bag. The waiting mark of 7 is already cleared in the store, so the
  // same sticker is not added a second time.
  album->InitializeAlbum(false);
  EXPECT_EQ(ArrayStore::ReadIntArray("duplicateStickers", 0, 0)[7], 1) << "counted once";
}

TEST_F(StickersMainTest, ABagHoldingAWaitingStickerAddsADuplicate) {
  Ceka({2});
  // The first Common of what is left, every time: stickers 0, 2, 4 and 5.
  album->SetRandomSource([](int min, int) { return min; });
  // true draws a bag, so the source has to be set before this call. Sticker 2 is drawn while it
  // already waits: it stays once in the list and the extra one goes to the duplicates.
  album->InitializeAlbum(true);
  EXPECT_EQ(ArrayStore::ReadIntArray("duplicateStickers", 0, 0)[2], 1);
  EXPECT_EQ(album->IndexesOfStickersToPlace, (std::vector<int>{0, 2, 4, 5}));
  for (int i : {0, 2, 4, 5}) EXPECT_TRUE(album->StickersList[size_t(i)].newestSticker) << i;
  EXPECT_EQ(KeyStore::GetInt("bagOfStickersCount"), 6);
}

TEST_F(StickersMainTest, AFirstVisitShowsTheRequestedPageAndClearsTheRequest) {
  struct Slucaj {
    const char* what;
    std::initializer_list<int> aktivni;
    int zatrazena, strana;
  };
  for (const Slucaj& s : {Slucaj{"nothing waits", {}, 4, 4}, Slucaj{"a sticker waits on page 1", {13}, 4, 1},
                          Slucaj{"a page that does not exist", {}, 14, 0}}) {
    SCOPED_TRACE(s.what);
    // Set before Ceka because the load reads the request and resets it to 0. A waiting sticker's
    // page goes before the requested one, and 14, outside 0 to 9, falls back to page 0.
    Konstante::kojiEkranOtvoritiGameStone = s.zatrazena;
    Ceka(s.aktivni);
    EXPECT_EQ(album->currentPageIndex, s.strana);
    EXPECT_EQ(Konstante::kojiEkranOtvoritiGameStone, 0);
  }
}

TEST_F(StickersMainTest, StoredCountsOutOfRangeReadAsZero) {
  // The negative entries count as 0, so the shown total is 0 + 2 + 0 + 5 = 7.
  ArrayStore::WriteIntArray("duplicateStickers", std::vector<int>{-3, 2, -2147483647, 5});
  KeyStore::SetInt("bagOfStickersCount", -7);
  Cuvaj("activeStickers", {});
  Ucitaj();
  const auto duplikati = ArrayStore::ReadIntArray("duplicateStickers", 0, 0);
  EXPECT_EQ(duplikati[0], 0);
  EXPECT_EQ(duplikati[2], 0);
  EXPECT_EQ(Objekat("DuplikatiBroj")->GetComponent<TextMesh>()->text, "7");
  EXPECT_EQ(KeyStore::GetInt("bagOfStickersCount"), 0);
}

}  // namespace
}  // namespace bamboo::test
