// The album's first visit in the real album scene: the six tutorial panels, the hand that shows how
// to place the first bag's stickers (and stands still on another page), the panel after the fourth
// sticker, counted across visits, and the house's hint hand.
#include "../AlbumScena.h"
#include "album/tutorial/StickersTutorial.h"
#include "album/tutorial/UkljuciRukuStikeri.h"
#include "engine/anim/Animator.h"

namespace bamboo::test {
namespace {

class AlbumTutorialTest : public AlbumTest {
 protected:
  StickersTutorial* Ruka() { return Objekat("TutorialParent")->GetComponent<StickersTutorial>(); }
  bool RukaVidi() { return Vidi("RukaTutorijal"); }
  // The first bag, opened from tutorial panel 2 and its cards closed.
  void PrvaKesica() {
    Tapni("ButtonCloseTutorial1");
    Tapni("ButtonCloseTutorial2");
    Korak(2.2);
    Pritisni({0, 0, 0});
    Pusti({0, 0, 0});
    Korak(2.5);
    Tapni("ButtonCloseOpenedBagScreen");
    Korak(0.5);
  }
  void ZalepiSledeci() {
    const int i = album->indexElementMovingToStartingPos;
    ASSERT_GE(i, 0);
    Prevuci(Stiker(i), Mesto(i));
    Korak(3);
  }
};

TEST_F(AlbumTutorialTest, AFirstVisitWalksThePanelsAndTheHandThroughTheFirstBag) {
  KeyStore::DeleteKey("NeotvoreniStikeri");  // never had a bag: the album gives one
  Ucitaj(false);
  EXPECT_TRUE(SwitchScene::tutorialActive);
  EXPECT_EQ(KeyStore::GetString("StickersTutorialCompleted"), "aa") << "written at once";
  EXPECT_TRUE(Vidi("Tutorial1Parent"));
  Nazad();
  EXPECT_FALSE(Vidi("Tutorial1Parent"));
  EXPECT_TRUE(Vidi("Tutorial2Parent"));
  Tapni("ButtonCloseTutorial2");
  EXPECT_FALSE(Vidi("Tutorial2Parent"));
  ASSERT_TRUE(Vidi("OpenBagOfStickersObj"));
  Korak(2.2);
  EXPECT_TRUE(Vidi("RukaOtvaranje")) << "a hand over the first bag ever";
  Pritisni({0, 0, 0});
  Pusti({0, 0, 0});
  Korak(2.5);
  Tapni("ButtonCloseOpenedBagScreen");
  Korak(0.5);
  EXPECT_TRUE(album->tutorialOn);
  EXPECT_TRUE(RukaVidi());
  EXPECT_TRUE(Ruka()->mainActiveHand);
  // The demonstration goes from the sticker to its slot, the fingertip on them.
  const int i = album->indexElementMovingToStartingPos;
  EXPECT_NEAR(Ruka()->startPosition.x, Stiker(i).x - 0.385f, 1e-3f);
  EXPECT_NEAR(Ruka()->endPosition.y, Mesto(i).y - 0.42f, 1e-3f);
  for (int k = 0; k < 3; ++k) ZalepiSledeci();
  EXPECT_EQ(KeyStore::GetInt("StickersTutorial3Shown"), 3);
  EXPECT_FALSE(Vidi("Tutorial3Parent"));
  ZalepiSledeci();
  EXPECT_TRUE(Vidi("Tutorial3Parent")) << "at the fourth";
  EXPECT_EQ(KeyStore::GetString("bioTutorijal"), "sss");
  // Into the shop, a bag for free, back to the album with a hand at the open-bag button.
  Dijamanti(0);
  Tapni("ButtonCloseTutorial3");
  EXPECT_TRUE(Vidi("ShopParent"));
  EXPECT_TRUE(Vidi("Tutorial4Parent"));
  EXPECT_FALSE(Vidi("MainPageInterface"));
  const int kesice = SwitchScene::BrojKesica(), kupljene = KeyStore::GetInt("brojKesicaIzShopa");
  Tapni("ButtonCloseTutorial4");
  EXPECT_EQ(SwitchScene::BrojKesica(), kesice + 1);
  EXPECT_EQ(KeyStore::GetInt("brojKesicaIzShopa"), kupljene + 1);
  EXPECT_EQ(KeyStore::GetInt("brojDijamanata"), 0) << "no diamonds taken";
  EXPECT_TRUE(Vidi("Tutorial5Parent"));
  Tapni("ButtonCloseTutorial5");
  EXPECT_FALSE(Vidi("ShopParent"));
  EXPECT_TRUE(Vidi("MainPageInterface"));
  EXPECT_TRUE(Vidi("Tutorial6Parent"));
  Korak(1.2);
  EXPECT_TRUE(Vidi("Tutorial6Ruka"));
  Korak(2);
  EXPECT_FALSE(Vidi("Tutorial6Ruka"));
  Korak(3);
  EXPECT_TRUE(Vidi("Tutorial6Ruka"));
  Tapni("ButtonOpenBag");
  EXPECT_FALSE(Vidi("Tutorial6Parent")) << "any release hides the last panel";
  EXPECT_TRUE(Vidi("OpenBagOfStickersObj"));
}

TEST_F(AlbumTutorialTest, ThePanelAfterTheFourthStickerCountsAcrossVisits) {
  KeyStore::DeleteKey("NeotvoreniStikeri");
  Ucitaj(false);
  PrvaKesica();
  ZalepiSledeci();
  ZalepiSledeci();
  EXPECT_EQ(KeyStore::GetInt("StickersTutorial3Shown"), 2);
  Ucitaj();  // left and opened again: no panels now, the hand goes on
  EXPECT_FALSE(Vidi("Tutorial1Parent"));
  EXPECT_TRUE(album->tutorialOn);
  ZalepiSledeci();
  EXPECT_FALSE(Vidi("Tutorial3Parent"));
  ZalepiSledeci();
  EXPECT_TRUE(Vidi("Tutorial3Parent"));
  Ucitaj();
  EXPECT_FALSE(album->tutorialOn) << "over for good";
}

TEST_F(AlbumTutorialTest, AnotherPageShowsTheStandingHandAndItsStickersPageTheMovingOne) {
  KeyStore::DeleteKey("NeotvoreniStikeri");
  Ucitaj(false);
  PrvaKesica();
  const int strana = album->currentPageIndex;
  ASSERT_TRUE(Ruka()->mainActiveHand);
  album->GoToAppropriatePage(strana == 9 ? 8 : strana + 1);
  album->TutorialAutoMovingPage();
  Korak(1);
  EXPECT_FALSE(Ruka()->mainActiveHand);
  EXPECT_TRUE(Ruka()->IsRoutineRunning("Stajanje")) << "standing, tapping where the sticker waits";
  EXPECT_TRUE(RukaVidi());
  album->GoToAppropriatePage(strana);
  Korak(1);
  EXPECT_TRUE(Ruka()->mainActiveHand);
  // Restarted while its press waits, the moving hand still runs one press at a time.
  Ruka()->ActivateHand();
  Ruka()->ActivateHand();
  EXPECT_LE(Ruka()->RoutineCount(), 1u);
}

TEST_F(AlbumTutorialTest, BackOnThePanelOfTheFirstBagWithNoBagOnlyHidesIt) {
  KeyStore::SetInt("NeotvoreniStikeri", 0);
  Ucitaj(false);
  Nazad();
  ASSERT_TRUE(Vidi("Tutorial2Parent"));
  Nazad();
  EXPECT_FALSE(Vidi("Tutorial2Parent"));
  EXPECT_FALSE(Vidi("OpenBagOfStickersObj"));
  EXPECT_FALSE(Vidi("OpenBagOfStickersIsEmptyObj"));
  EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), 0);
}

TEST(UkljuciRukuStikeri, TheHouseHandShowsWhileBagsWaitForAnAlbumNeverOpened) {
  struct Slucaj {
    const char* what;
    int kesice;
    bool posetio, vidi;
  };
  for (const Slucaj& s :
       {Slucaj{"no bag", 0, false, false}, Slucaj{"a bag, never opened", 1, false, true},
        Slucaj{"a bag, opened before", 1, true, false}, Slucaj{"no bag key at all", -1, false, false}}) {
    SCOPED_TRACE(s.what);
    Engine engine;
    engine.SetService<KeyValueStore>(std::make_unique<MemoryKeyValueStore>());
    if (s.kesice >= 0) KeyStore::SetInt("NeotvoreniStikeri", s.kesice);
    if (s.posetio) KeyStore::SetString("StickersTutorialCompleted", "aa");
    GameObject* ruka = engine.CreateObject("RukaStikeri");
    GameObject* dugme = engine.CreateObject("MiniGamesDugme");
    auto* u = dugme->AddComponent<UkljuciRukuStikeri>();
    u->ruka = ruka;
    u->RefreshujZaJaje();
    EXPECT_EQ(ruka->activeSelf(), s.vidi);
  }
}

}  // namespace
}  // namespace bamboo::test
