// The small dialogs of the real house, one row each: how its opener shows it, what Back does, that
// it raises the dialog flag while it is up and lowers it when it goes, and whether a tap that hits
// none of its buttons still clicks. Then the buttons whose effects reach beyond the dialog.
#include <gtest/gtest.h>

#include "ui/UiTest.h"
#include "album/core/StickersMain.h"
#include "core/flow/TapPattern.h"
#include "core/state/KeyStore.h"
#include "engine/anim/Animator.h"
#include "pet/needs/KontrolaEnergija.h"
#include "ui/dialogs/DijalogZaGameStone.h"

namespace bamboo::test {
namespace {

// What Back does to a row's dialog. Ignorise leaves it up, the other values used take it away;
// ZatvoriSve also plays the pet's idle once, and Dijalog1 brings up dialog 1 in its place. UiTest
// has a method of the same name: before "::" the language looks up only types and namespaces, so
// Nazad::Ignorise is this enum while Nazad() presses the key.
enum class Nazad { ZatvoriSve, BezAnimacije, Ignorise, SamSebe, Dijalog1, Dijalog28 };

// One dialog's expected behaviour, filled by position in kTabela, so a new field must be added to
// the rows in the same order. The opener must never be null, because Otvori reads its first
// character.
struct Red {
  int broj;
  const char* opener;  // the hub's opener ("" for a dialog shown by its number)
  MessageArg arg;
  bool pored;          // shown beside the others (no opening sound)
  Nazad nazad;
  bool klikSvaki;      // a release over no button of it clicks too
};

// Rows do not depend on each other's order, since both loops over the table close the dialogs
// before opening the next one. A row with pored set expects the dialog already up to stay; the
// others expect it to be replaced.
const Red kTabela[] = {
    {0, "PromenaJezikaDijalog", {}, false, Nazad::BezAnimacije, false},
    {1, "LegalSupportDijalog", {}, false, Nazad::BezAnimacije, false},
    {9, "UpaliToTiredDijalog", {}, false, Nazad::ZatvoriSve, false},
    {10, "UpaliNotEnoughCoinsDijalog", {}, false, Nazad::ZatvoriSve, true},
    {11, "UpaliVolumeDijalog", {}, false, Nazad::ZatvoriSve, true},
    {12, "UpaliQuitDijalog", {}, false, Nazad::ZatvoriSve, true},
    {13, "DijalogZaInstallGame", 1, false, Nazad::BezAnimacije, true},
    {14, "PrikaziDijalogZaGameStone", 1, false, Nazad::BezAnimacije, true},
    {16, "UpaliAboutDeveloperDijalog", {}, false, Nazad::Dijalog1, false},
    {20, "UpaliDeletePhotoDijalog", {}, false, Nazad::ZatvoriSve, true},
    {22, "OverwriteDijalog", {}, false, Nazad::ZatvoriSve, true},
    {23, "AreYouSureDijalog", {}, false, Nazad::Ignorise, true},
    {24, "GreskaUSnimanjuNaClaud", {}, false, Nazad::BezAnimacije, true},
    {25, "ProveriNetIliClaud", {}, false, Nazad::Ignorise, true},
    {26, "UspesnoSnimljenoNaClaud", {}, false, Nazad::Ignorise, true},
    {27, "UpaliPermisujuNotifikacijeDijalog", {}, true, Nazad::Ignorise, true},
    {34, "UpaliRate1Dijalog", {}, true, Nazad::SamSebe, true},
    {35, "UpaliRate2Dijalog", {}, true, Nazad::SamSebe, true},
    {36, "UpaliTellUsWhyDijalog", {}, true, Nazad::SamSebe, true},
    {38, "", {}, false, Nazad::ZatvoriSve, true},
    {39, "", {}, false, Nazad::ZatvoriSve, true},
};

class Dijalozi : public UiTest {
 protected:
  // A dialog's number is its index in dijaloziSvi, the same number that PrikaziDijalog takes.
  GameObject* D(int n) const { return dijalozi->dijaloziSvi[n]; }
  // Opens the row's dialog by name through Pozovi, with the row's argument, or by number when the
  // opener is empty, as for 38 and 39.
  void Otvori(const Red& r) {
    if (*r.opener)
      Pozovi(r.opener, r.arg);
    else
      dijalozi->PrikaziDijalog(r.broj);
    engine.Step(1.0 / 60);  // the frame it opens in takes no input
  }
  // The click is sound 0 and may come by either of two calls. The sum accepts both, and a release
  // that clicked through both would count 2 and fail.
  int Klikovi() const { return zvuk.Broj("PustiZvuk(0)") + zvuk.Broj("PustiZvukInterface(0)"); }
};

// Each row goes through one cycle: another dialog up, this one opened over it, a tap beside its
// buttons, Back, then everything hidden. The flag is checked at each stage, as it must follow the
// dialogs still showing and not just the last one changed.
TEST_F(Dijalozi, EveryDialogOpensBacksOffRaisesTheFlagAndClicksByItsRow) {
  for (const Red& r : kTabela) {
    SCOPED_TRACE(r.broj);
    hub->UgasiSveDijalogeBezPustanjeAnimcije();
    hub->UpaliSobuDnevnu();
    // With this key stored the opener of dialog 27 shows nothing, so that row would fail at the
    // ASSERT below.
    KeyStore::DeleteKey("NotifDijalogPrikazan");
    // Another dialog is up when it opens.
    const int ispod = r.broj == 11 ? 12 : 11;
    // The dialog underneath must differ from the row's own: it is 11 for every row but 11 itself,
    // which gets 12.
    dijalozi->PrikaziDijalog(ispod);
    engine.Step(1.0 / 60);
    Obrisi();

    Otvori(r);
    ASSERT_TRUE(D(r.broj)->activeInHierarchy());
    EXPECT_EQ(D(ispod)->activeInHierarchy(), r.pored);
    EXPECT_EQ(zvuk.Broj("PustiZvukInterface(20)"), r.pored ? 0 : 1);
    EXPECT_TRUE(Konstante::dialogActive);
    // This matters for the pored rows, where the lower dialog is still up: hiding it must not
    // lower a flag the row's dialog still needs. For the others it is already hidden.
    D(ispod)->SetActive(false);
    EXPECT_TRUE(Konstante::dialogActive) << "the dialog still up keeps the flag";

    // A tap on the dim around the card hits none of its buttons.
    log.Clear();
    Tapni(Vec2{12, 12});
    // The count runs from before the dialog was opened, so it also requires that opening makes no
    // click of its own.
    EXPECT_EQ(Klikovi(), r.klikSvaki ? 1 : 0);
    EXPECT_TRUE(D(r.broj)->activeInHierarchy()) << "a tap beside the buttons closes nothing";

    Obrisi();
    Nazad();
    const bool ostao = r.nazad == Nazad::Ignorise;
    EXPECT_EQ(D(r.broj)->activeInHierarchy(), ostao);
    EXPECT_EQ(ljubimac->Broj("PustiIdle(gasenjeDijaloga)"), r.nazad == Nazad::ZatvoriSve ? 1 : 0);
    // Back on dialog 16 leads to dialog 1, which holds the flag in turn; it has to be hidden
    // before the last check of the row.
    if (r.nazad == Nazad::Dijalog1) {
      EXPECT_TRUE(D(1)->activeInHierarchy());
      D(1)->SetActive(false);
    }
    // Back did not close these rows, so they are hidden by hand to let the flag check hold for
    // every row.
    if (ostao) D(r.broj)->SetActive(false);
    EXPECT_FALSE(Konstante::dialogActive) << "hidden, the dialog lowers the flag";
  }
}

TEST_F(Dijalozi, UnderAnAdvertBackOnlyAsksTheBridgeToTakeItAway) {
  hub->UgasiSobe(false);  // the room asks the bridge for itself
  for (const Red& r : kTabela) {
    // These dialogs do not react to Back, so there is no request to the bridge to expect from
    // them.
    if (r.nazad == Nazad::Ignorise) continue;
    SCOPED_TRACE(r.broj);
    hub->UgasiSveDijalogeBezPustanjeAnimcije();
    Otvori(r);
    most->pozivi.clear();
    // The flag is static and is raised only around the key press, so that the next row opens
    // without an advert.
    Konstante::Chartboost = true;
    Nazad();
    Konstante::Chartboost = false;
    EXPECT_EQ(most->Broj("SkloniChartboost"), 1);
    EXPECT_TRUE(D(r.broj)->activeInHierarchy());
  }
}

// The pressed flag in the button's animator must go down on a release anywhere, but the action
// needs the release on the button. The first half leaves the dialog up and no quit requested; the
// full tap then does both and stores the exit time.
TEST_F(Dijalozi, APressOnAButtonReleasedElsewhereOnlyLetsTheButtonGo) {
  hub->UpaliQuitDijalog();
  engine.Step(1.0 / 60);
  auto* dugme = Objekat("YesDugme")->GetComponent<Animator>();
  Pritisni(Ekran("YesDugme"));
  EXPECT_TRUE(dugme->GetBool(TapPattern::kPressedFlag));
  Pusti(Vec2{12, 12});
  EXPECT_FALSE(dugme->GetBool(TapPattern::kPressedFlag));
  EXPECT_TRUE(Vidi("12.QuitDijalog"));
  EXPECT_FALSE(engine.quitRequested());
  Tapni("YesDugme");
  EXPECT_TRUE(engine.quitRequested()) << "the tick ends the game through the need meters";
  EXPECT_FALSE(Vidi("12.QuitDijalog"));
  EXPECT_TRUE(KeyStore::HasKey("StaroVremeIzlaz"));
}

// Each case sets the asking screen, opens the dialog, taps one button and then checks all six shop
// flags, so a flag raised for the wrong screen fails as well as a missing one.
TEST_F(Dijalozi, NotEnoughCoinsRemembersTheScreenThatAskedForTheShop) {
  struct Slucaj {
    const char* soba;  // the screen that asked ("" for a room)
    const char* dugme;
    bool frizider;     // the fridge asked first
    bool* zastava;
  };
  const Slucaj slucajevi[] = {
      {"UpaliDressUpSobu", "GoDugme", false, &Konstante::shopIzDressUp},
      {"UpaliDecorSobuKuhinju", "GoDugme", false, &Konstante::shopIzKuhinje},
      {"UpaliDecorSobuSpavacu", "GoDugme", false, &Konstante::shopIzSpavace},
      {"UpaliSobuDnevnu", "GoDugme", true, &Konstante::shopIzFrizidera},
      {"UpaliSobuDnevnu", "xDugmeNotEnough", true, nullptr},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(std::string(s.soba) + " " + s.dugme);
    // The flags are static, so one left by the previous case would show up in this one.
    Konstante::ResetToDefaults();
    Pozovi(s.soba);
    Konstante::shopIzFrizidera = s.frizider;
    hub->UpaliNotEnoughCoinsDijalog();
    engine.Step(1.0 / 60);
    Tapni(s.dugme);
    EXPECT_FALSE(Vidi("10.NotEnoughCoinsDijalog"));
    // Flags are compared by address: the expected one must be true and the other five false. In
    // the fourth case the fridge wins over the living room, so shopIzDnevne stays false. In the
    // last, zastava is null and matches none, so the X must also clear the fridge flag set above.
    for (bool* z : {&Konstante::shopIzDressUp, &Konstante::shopIzDnevne, &Konstante::shopIzKuhinje,
                    &Konstante::shopIzKupatila, &Konstante::shopIzSpavace, &Konstante::shopIzFrizidera})
      EXPECT_EQ(*z, z == s.zastava);
  }
}

// Closing by the X stores nothing, so the opener works again; OkDugme stores the key, after which
// the same call shows nothing.
TEST_F(Dijalozi, TheNotificationExplainerComesAgainUntilItsTick) {
  hub->UpaliPermisujuNotifikacijeDijalog();
  engine.Step(1.0 / 60);
  Tapni("xDugme");
  EXPECT_FALSE(Vidi("27.NotifPermisijaDijalog"));
  EXPECT_FALSE(KeyStore::HasKey("NotifDijalogPrikazan"));
  hub->UpaliPermisujuNotifikacijeDijalog();
  engine.Step(1.0 / 60);
  ASSERT_TRUE(Vidi("27.NotifPermisijaDijalog"));
  Tapni("OkDugme");
  EXPECT_EQ(KeyStore::GetString("NotifDijalogPrikazan"), "sss");
  hub->UpaliPermisujuNotifikacijeDijalog();
  engine.Step(1.0 / 60);
  EXPECT_FALSE(Vidi("27.NotifPermisijaDijalog"));
}

// Two requests in a row leave the dialog on the later app. App numbers start at 1 and the package
// list at 0, so app 2 is paketiEksternihIgara[1].
TEST_F(Dijalozi, TheInstallButtonOpensTheStorePageOfTheAppItNames) {
  hub->DijalogZaInstallGame(1);
  hub->DijalogZaInstallGame(2);
  engine.Step(1.0 / 60);
  log.Clear();
  Tapni("InstallDugme2");
  EXPECT_TRUE(log.Contains("market://details?id=" + Konstante::paketiEksternihIgara[1]));
  EXPECT_FALSE(Vidi("13.InstallGameDijalog"));
}

TEST_F(Dijalozi, TheAlbumButtonOpensTheAlbumAtItsPage) {
  hub->PrikaziDijalogZaGameStone(2);  // page 5
  engine.Step(1.0 / 60);
  Tapni("OpenGameStoneDugme");
  // The scene change may take some frames; ten are the limit, so a button that fails ends in the
  // ASSERT below and not in an endless loop.
  for (int i = 0; i < 10 && engine.scenes().activeIndex() != 11; ++i) engine.Step(1.0 / 60);
  ASSERT_EQ(engine.scenes().activeIndex(), 11);
  // The album takes the page it was asked for and forgets the request.
  StickersMain* album = engine.FindObjectOfType<StickersMain>();
  ASSERT_NE(album, nullptr);
  // Pages are asked for from 1 and indexed from 0, so page 5 is index 4. A request of 0 means none
  // is pending.
  EXPECT_EQ(album->currentPageIndex, 4);
  EXPECT_EQ(Konstante::kojiEkranOtvoritiGameStone, 0);
}

TEST_F(Dijalozi, TheTooTiredDialogsMoonShowsTheBedroomAndItsXTheMenu) {
  hub->UpaliMiniGames();
  hub->UpaliToTiredDijalog();
  engine.Step(1.0 / 60);
  Tapni("xDugmeToTired");
  EXPECT_FALSE(Vidi("9.ToTiredDijalog"));
  EXPECT_TRUE(Vidi("4MiniGamesScreenController"));
  hub->UpaliToTiredDijalog();
  engine.Step(1.0 / 60);
  Tapni("PotionDugme");
  EXPECT_EQ(Konstante::kojaSoba, 3);
  EXPECT_TRUE(Vidi("3SobaSpavaca2d"));
  EXPECT_FALSE(Vidi("4MiniGamesScreenController"));
}

// Dialog 39 has no opener in the table, so it is shown by number. Its button shares the name
// PotionDugme with the one in dialog 9, which leads to room 3 instead of room 1.
TEST_F(Dijalozi, TheAdultPotionLeadsToTheFridge) {
  dijalozi->PrikaziDijalog(39);
  engine.Step(1.0 / 60);
  Tapni("PotionDugme");
  EXPECT_FALSE(Vidi("39.BuyAdultPotionDialog"));
  EXPECT_EQ(Konstante::kojaSoba, 1);
  EXPECT_TRUE(Vidi("9ShopFrizideriSviEkran"));
}

// Dialog 40 is not in the table because it leaves the dialog flag down.
TEST_F(Dijalozi, TheUpdatePanelSlidesUpAndClosesASecondAfterEitherButton) {
  for (const char* dugme : {"xDugmeUpdate", "DugmeUpdateGame"}) {
    SCOPED_TRACE(dugme);
    dijalozi->PrikaziDijalog(40);
    auto* panel = Objekat("40.SoftwareCheck")->GetComponent<Animator>();
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
    EXPECT_TRUE(panel->GetBool("DijalogSpusten"));
    EXPECT_FALSE(Konstante::dialogActive) << "the room under the panel stays usable";
    Zaboravi();
    log.Clear();
    Tapni(dugme);
    EXPECT_FALSE(panel->GetBool("DijalogSpusten"));
    EXPECT_TRUE(log.Contains(std::string("DnevnaSoba: KlikNa2DObjekat ") + dugme)) << "the room under it takes taps";
    // The comparison goes through std::string because two const char pointers would be compared by
    // address. Only DugmeUpdateGame sends the command; the X just closes.
    EXPECT_EQ(komande->Broj("RazneFunkcije(RateUS)"), std::string(dugme) == "DugmeUpdateGame" ? 1 : 0);
    // The panel object outlives its animator flag: 54 frames (0.9 s) after the tap it is still
    // active, and 10 more (about 1.07 s in all) are past the one second at which it is hidden.
    for (int i = 0; i < 54; ++i) engine.Step(1.0 / 60);
    EXPECT_TRUE(Vidi("40.SoftwareCheck")) << "still sliding up";
    for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
    EXPECT_FALSE(Vidi("40.SoftwareCheck"));
  }
}

}  // namespace
}  // namespace bamboo::test
