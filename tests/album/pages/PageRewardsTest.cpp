// The page rewards, the page dialogs and the album index in the real album scene: each page pays
// its diamonds or its wardrobe piece once, the info dialog says what a page will pay, and the index
// jumps straight to a page.
#include "../AlbumScena.h"
#include "album/pages/PageCompletedDialog.h"
#include "album/pages/PageInfoDialog.h"
#include "album/pages/StickersAlbumMain.h"
#include "album/pages/StickersAlbumPages.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "customisation/dress/DressCharacter.h"
#include "customisation/dressup/DressUpSoba.h"

namespace bamboo::test {
namespace {

// Sets up the key store, opens the album scene over it, and plays it with drags and taps, reading
// results back from stored arrays, scene objects and static counters. SveOsimPoslednje leaves a
// page one sticker short and Zalepi places that last sticker, which is what brings the completion
// dialog. The stored values must be written before Ucitaj, because the scene starts from them.
// Stickers are numbered across the whole album, twelve to a page, so page p owns p * 12 to p * 12
// + 11.
class PageRewardsTest : public AlbumTest {
 protected:
  // Every sticker of page p placed but its last, which waits.
  void SveOsimPoslednje(int p) {
    // Both arrays are written whole, 120 entries, so stickers of other pages become unplaced. For
    // page 4 the loop marks 48 to 58 as placed, and 59 is the one left active.
    std::vector<bool> postavljeni(120, false), aktivni(120, false);
    for (int i = p * 12; i < p * 12 + 11; ++i) postavljeni[size_t(i)] = true;
    aktivni[size_t(p * 12 + 11)] = true;
    ArrayStore::WriteBoolArray("placedStickers", postavljeni);
    ArrayStore::WriteBoolArray("activeStickers", aktivni);
    KeyStore::SetInt("bagOfStickersCount", 5);
  }
  // Takes the album-wide index, not the place on the page. The 2.5 seconds let the placement play
  // out before the caller looks for the dialog.
  void Zalepi(int i) {
    Prevuci(Stiker(i), Mesto(i));
    Korak(2.5);
  }
};

TEST_F(PageRewardsTest, EveryPagePaysItsRewardOnceWhenItsLastStickerIsPlaced) {
  // A page pays either diamonds or a wardrobe piece: with kljuc null, deo is not read, and with
  // kljuc set, dijamanti is 0.
  struct Slucaj {
    int strana, dijamanti;
    const char* kljuc;  // the wardrobe's ownership array, or null
    int deo;
  };
  for (const Slucaj& s :
       {Slucaj{0, 0, "boughtCharacter3", 19}, Slucaj{1, 30, nullptr, 0}, Slucaj{2, 0, "boughtCharacter5", 17},
        Slucaj{3, 50, nullptr, 0}, Slucaj{4, 0, "boughtCharacter3", 20}, Slucaj{5, 0, "boughtCharacter2", 20},
        Slucaj{6, 50, nullptr, 0}, Slucaj{7, 0, "boughtCharacter2", 19}, Slucaj{8, 40, nullptr, 0},
        Slucaj{9, 70, nullptr, 0}}) {
    SCOPED_TRACE("page " + std::to_string(s.strana));
    // Pages 0 and 4 share boughtCharacter3, and 5 and 7 share boughtCharacter2. Without the
    // delete, page 4 would find piece 19 still owned from page 0 and fail the exact check below.
    for (const char* k : {"boughtCharacter2", "boughtCharacter3", "boughtCharacter5"}) KeyStore::DeleteKey(k);
    Dijamanti(100);
    SveOsimPoslednje(s.strana);
    Ucitaj();
    Zalepi(s.strana * 12 + 11);
    ASSERT_TRUE(Vidi("PageCompletedDialog"));
    EXPECT_TRUE(Objekat("NagradaStrane" + std::to_string(s.strana))->activeSelf());
    // Already paid while the dialog is open, before the claim button is tapped: page 9 stands at
    // 170 here, and a wardrobe page stays at 100.
    EXPECT_EQ(Konstante::brojDijamanata, 100 + s.dijamanti);
    EXPECT_EQ(most->Broj("LogujFlurryDogadjaj(Stikeri_IspunioKolekciju" + std::to_string(s.strana) + ")"), 1);
    if (s.kljuc) {
      const auto kupljeni = ArrayStore::ReadBoolArray(s.kljuc, false, 0);
      // An assert, because the loop below would pass without checking anything on an empty array.
      ASSERT_GT(int(kupljeni.size()), s.deo);
      // The whole array is compared, so a reward that also unlocked a neighbouring piece fails.
      for (int e = 0; e < int(kupljeni.size()); ++e) EXPECT_EQ(kupljeni[size_t(e)], e == s.deo) << s.kljuc << " " << e;
    }
    Tapni("ClaimRewardButton");
    EXPECT_FALSE(Vidi("PageCompletedDialog"));
    // Coming back to a full page pays nothing more.
    Ucitaj();
    // A second gives a repeated dialog time to appear.
    Korak(1);
    EXPECT_FALSE(Vidi("PageCompletedDialog"));
    EXPECT_EQ(Konstante::brojDijamanata, 100 + s.dijamanti);
  }
}

TEST_F(PageRewardsTest, AWardrobeArrayStoredTooShortIsExtendedAndKeepsItsEntries) {
  // Three entries cannot hold index 19, so the unlock has to grow the array to 20. The old entries
  // keep their values, and the gap from 3 to 18 reads false.
  ArrayStore::WriteBoolArray("boughtCharacter3", {true, false, true});
  PageCompletedDialog::OtkljucajDressDeo("outfit", 19);
  const auto v = ArrayStore::ReadBoolArray("boughtCharacter3", false, 0);
  ASSERT_EQ(v.size(), 20u);
  EXPECT_TRUE(v[0]);
  EXPECT_TRUE(v[2]);
  EXPECT_TRUE(v[19]);
  EXPECT_FALSE(v[18]);
  // "outfit" and "kosa" lead to boughtCharacter3 and boughtCharacter5; a name with no array of its
  // own must not create a key.
  PageCompletedDialog::OtkljucajDressDeo("kape", 2);
  EXPECT_FALSE(KeyStore::HasKey("boughtCharacter4")) << "an unknown category is ignored";
  PageCompletedDialog::OtkljucajDressDeo("kosa", 17);
  EXPECT_EQ(ArrayStore::ReadBoolArray("boughtCharacter5", false, 0).size(), 18u)
      << "a missing array has its category's size";
}

// The album and the house share only the stored ownership array, so this follows one piece from
// the album's write to the wardrobe's read.
TEST_F(PageRewardsTest, PageZerosShirtIsWearableInTheDressUpRoomOnceThePageIsFull) {
  // The house's wardrobe, loaded after the album, with the Golden Football Shirt (outfit 19) on view.
  auto garderoba = [&](DressUpSoba** soba) {
    // Scene 2 is loaded afresh on each call, so the catalogue and room pointers from an earlier
    // call must not be used again; both are handed out anew.
    EXPECT_TRUE(engine.scenes().LoadSceneNow(2)) << engine.scenes().lastError();
    engine.Step(kFrame);
    auto* katalog = Objekat("DressCharacter")->GetComponent<DressCharacter>();
    *soba = Objekat("10ChangeDressUp")->GetComponent<DressUpSoba>();
    engine.Find(KontrolaProtokaKrozEkrane::kObjectName)->SendMessage("UpaliDressUpSobu", {});
    Korak(2 * kFrame);
    // Category 3, element 19 is the same piece as entry 19 of boughtCharacter3.
    katalog->ViewElement(3, 19);
    return katalog;
  };
  DressUpSoba* soba = nullptr;
  SveOsimPoslednje(0);
  Ucitaj();
  DressCharacter* katalog = garderoba(&soba);
  EXPECT_EQ(DressUpSoba::OdrediStanje(*katalog), DressUpSoba::GameStones) << "before: won from the album";

  // The stored arrays still hold stickers 0 to 10 placed and 11 waiting, so the page needs no new
  // preparation.
  Ucitaj();
  Zalepi(11);
  ASSERT_TRUE(Vidi("PageCompletedDialog"));
  // Fetched again, since the album was loaded in between.
  katalog = garderoba(&soba);
  EXPECT_TRUE(katalog->catArray[3].elements[19].bought);
  ASSERT_EQ(DressUpSoba::OdrediStanje(*katalog), DressUpSoba::Select);
  soba->SetAppropriateSelectButton();
  soba->ClickedSelectedButton();
  EXPECT_EQ(katalog->getActiveElementIndex(3), 19) << "worn";
}

TEST_F(PageRewardsTest, TheInfoDialogSaysWhatAPageWillPay) {
  Ucitaj();
  auto* info = Objekat("PageInfoDialog")->GetComponent<PageInfoDialog>();
  EXPECT_EQ(info->Tekst(8), "Fill this page to win 40 diamonds!");
  // Pages run from 0 to 9, so 10 lies past the end and gets the diamond text with an amount of 0.
  EXPECT_EQ(info->Tekst(10), "Fill this page to win 0 diamonds!");
  EXPECT_EQ(info->Tekst(0), "Fill this page to win the Golden Football Shirt!");
  EXPECT_EQ(info->Tekst(7), "Fill this page to win the Golden Princess costume!");
  // The language is read when the text is asked for: the change takes effect without loading the
  // scene again.
  KeyStore::SetString("jezik", "Arapski");
  const std::string arapski = info->Tekst(8);
  EXPECT_NE(arapski.find("\xD9\xA4\xD9\xA0"), std::string::npos) << "40 in Arabic-Indic digits";
  // Page 8 pays 40, so no other amount may be left in the text.
  EXPECT_EQ(arapski.find("20"), std::string::npos);
  EXPECT_EQ(arapski.find("[20]"), std::string::npos);
  // Back to English, as the panel's text is compared in English below.
  KeyStore::SetString("jezik", "Engleski");
  // From the page's reward icon: page 4 pays a wardrobe piece.
  album->GoToAppropriatePageInstant(4);
  Tapni("Paketic");
  ASSERT_TRUE(Vidi("PageInfoDialog"));
  EXPECT_TRUE(Objekat("InfoNagrada4")->activeSelf());
  EXPECT_FALSE(Objekat("InfoNagrada3")->activeSelf());
  EXPECT_EQ(Objekat("InfoTekst")->GetComponent<TextMesh>()->text, "Fill this page to win the Rainbow Dress!");
  Tapni("ButtonClosePageInfo2");
  EXPECT_FALSE(Vidi("PageInfoDialog"));
  EXPECT_TRUE(Vidi("MainPageInterface"));
  // A completed page's icon only logs.
  KeyStore::SetString("PageCompleted4", "aaa");
  // The completion key was written with the album already open, so the tap has to look it up at
  // that moment.
  Tapni("Paketic");
  EXPECT_FALSE(Vidi("PageInfoDialog"));
  EXPECT_TRUE(log.Contains("page already completed"));
}

// The arrays stop at index 99, so sticker 110 checks an entry that was never stored, and sticker 4
// one stored as false.
TEST_F(PageRewardsTest, TheIndexShowsPlacedStickersInColourAndJumpsStraightToAPage) {
  // Stored from an album of 100 stickers: the rest read as not placed.
  Cuvaj("placedStickers", {3, 50}, 100);
  Cuvaj("activeStickers", {}, 100);
  KeyStore::SetInt("bagOfStickersCount", 5);
  Ucitaj();
  Tapni("ButtonOpenAlbum");
  ASSERT_TRUE(Vidi("AlbumParent"));
  EXPECT_FALSE(Vidi("AlbumStrane"));
  EXPECT_FALSE(Vidi("StickersHolder"));
  auto* indeks = Objekat("AlbumParent")->GetComponent<StickersAlbumMain>();
  auto boja = [&](int i) { return indeks->stikeriAlbum[size_t(i)]->materials[0].color; };
  EXPECT_EQ(boja(3), (Color{1, 1, 1, 1}));
  EXPECT_EQ(boja(50), (Color{1, 1, 1, 1}));
  EXPECT_NE(boja(4), (Color{1, 1, 1, 1})) << "grey until placed";
  EXPECT_NE(boja(110), (Color{1, 1, 1, 1}));
  EXPECT_EQ(indeks->stikeriAlbum[3]->sprite, "Stikeri/3");
  Tapni("IndeksStrana (6)");
  EXPECT_FALSE(Vidi("AlbumParent"));
  EXPECT_TRUE(Vidi("AlbumStrane"));
  EXPECT_TRUE(Vidi("StickersHolder"));
  EXPECT_EQ(album->currentPageIndex, 6);
  EXPECT_FALSE(album->moving) << "no turning: the album is there at once";
  // Pages lie 5.62 units apart along the strip, so page 6 puts it at -33.72.
  EXPECT_NEAR(TrakaX(), -5.62f * 6, 1e-3f);
}

// Covers both ends of a burst: cut short by the pages coming back, and finished before they do.
TEST_F(PageRewardsTest, ThePlacingBurstGoesWhenThePagesComeBackAndOneAlreadyGoneIsLeftAlone) {
  Cuvaj("activeStickers", {0, 1});
  KeyStore::SetInt("bagOfStickersCount", 5);
  Ucitaj();
  auto* strane = album->Traka()->GetComponent<StickersAlbumPages>();
  ASSERT_NE(strane, nullptr);
  Prevuci(Stiker(0), Mesto(0));
  // Long enough for the sticker to land and start its burst, short enough that the burst is still
  // alive.
  Korak(1.6);
  GameObject* prasak = strane->particles.get();
  ASSERT_NE(prasak, nullptr) << "the burst where the sticker landed";
  // The name is copied while the burst exists, because the object is gone by the time it is
  // searched for.
  const std::string ime = prasak->name();
  const size_t saPraskom = engine.FindAllNamed(ime).size();  // the template has its name too
  Tapni("ButtonOpenAlbum");
  Tapni("ButtonCloseAlbum");
  Korak(0.1);
  EXPECT_EQ(engine.FindAllNamed(ime).size(), saPraskom - 1) << "gone at once when the pages come back";
  EXPECT_EQ(strane->particles.get(), nullptr);
  // The next burst removes itself after its two seconds; the pages coming back later leave it be.
  Korak(1);
  Prevuci(Stiker(1), Mesto(1));
  // Five seconds outlast the landing and the burst's two seconds, so the count is back to the one
  // without a burst.
  Korak(5);
  EXPECT_EQ(engine.FindAllNamed(ime).size(), saPraskom - 1);
  EXPECT_EQ(strane->particles.get(), nullptr);
  // The handle is already empty here, so the return of the pages has nothing to remove and must
  // still show them with sticker 1 in place.
  Tapni("ButtonOpenAlbum");
  Tapni("ButtonCloseAlbum");
  Korak(0.1);
  EXPECT_TRUE(Vidi("AlbumStrane"));
  EXPECT_TRUE(Ima(Procitaj("placedStickers"), 1));
}

}  // namespace
}  // namespace bamboo::test
