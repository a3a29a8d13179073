// The screen-flow hub over the real house scene: each opener's effect on the rooms, the screens,
// the dialogs, the bubbles, the pet and the sounds; the scene changes; the bubbles, the sticker
// badge and the other small operations.
#include <gtest/gtest.h>

#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "core/flow/KontrolaEkrana3D.h"
#include "core/flow/KontrolaEkranaHUD.h"
#include "core/flow/KontrolaFullScreenEkrana.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

using HubTest = KucaTest;

// Gives an empty name for a negative number, one past the end or an empty entry, so a test can
// assert that a dialog exists before it looks for it by name.
std::string Ime(const std::vector<GameObject*>& niz, int n) {
  return n >= 0 && static_cast<size_t>(n) < niz.size() && niz[n] ? niz[n]->name() : "";
}

// ------------------------------------------------------------------ rooms

struct SobaSlucaj {
  // One opener and the state expected after it. soba is also the index of the 2D room; the 3D room
  // goes by name, because several openers share one. When postavljaSobu is false the current and
  // previous room numbers must stay as they were.
  const char* opener;
  int soba;
  bool gasiBubble, prestajeSlusanje, sobaBar, postavljaSobu;
  const char* soba3D;  // the 3D room object shown
  bool ljubimac;       // the shared 3D root (the pet) is shown
};

// The decoration rooms 4 to 7 reuse the 3D objects of rooms 0 to 3 without the pet:
// UpaliDecorSobuKuhinju shows 1Kuhinja3d together with entry 5 of the 2D rooms. Dress-up shows a
// room of its own, yet leaves the room number alone.
const SobaSlucaj kSobe[] = {
    {"UpaliSobuDnevnu", 0, true, false, true, true, "0DnevnaSoba3d", true},
    {"UpaliSobuKuhinju", 1, true, false, true, true, "1Kuhinja3d", true},
    {"UpaliSobuKupatilo", 2, true, false, true, true, "2Kupatilo3d", true},
    {"UpaliSobuSpavacu", 3, true, false, true, true, "3SobaSpavaca3d", true},
    {"UpaliDecorSobuDnevnu", 4, true, true, false, false, "0DnevnaSoba3d", false},
    {"UpaliDecorSobuKuhinju", 5, true, true, false, false, "1Kuhinja3d", false},
    {"UpaliDecorSobuKupatilo", 6, true, true, false, false, "2Kupatilo3d", false},
    {"UpaliDecorSobuSpavacu", 7, true, true, false, false, "3SobaSpavaca3d", false},
    {"UpaliSobuGdePisa", 8, true, true, false, false, "8SobaGdePisa3d", true},
    {"UpaliKupanjeSobu", 9, true, false, false, true, "9Kupanje3d", true},
    {"UpaliDressUpSobu", 10, true, true, false, false, "10DressUp3d", true},
    {"UpaliSobuDnevnuZaLevelUp", 11, true, true, false, false, "11LevelUpSoba3d", true},
    // The hub leaves the bubbles to the teeth room and the fortune teller's room, which hide them
    // when they are shown; the teeth room shows its own close-up of the pet.
    {"PranjeZubaSoba", 12, true, true, false, true, "12PranjeZuba3d", false},
    {"FortuneSoba", 13, true, true, false, true, "13FortuneSoba3d", false},
};

TEST_F(HubTest, EveryRoomOpenerShowsItsRoomAndTreatsWhatIsAroundIt) {
  auto* e3d = engine.Find("KontrolaEkrana3D")->GetComponent<KontrolaEkrana3D>();
  auto* hud = engine.Find("KontrolaEkranaHUD")->GetComponent<KontrolaEkranaHUD>();
  // The poser's room number is read in each round to tell whether the level-up pose was asked for.
  ASSERT_NE(hub->podModela, nullptr);
  for (const SobaSlucaj& s : kSobe) {
    SCOPED_TRACE(s.opener);
    // From the kitchen with the shop over it and a dialog open.
    hub->UpaliSobuKuhinju();
    // A marker no opener would write here, since coming from the kitchen the previous room becomes
    // 1. It has to follow UpaliSobuKuhinju, which sets the previous room itself.
    Konstante::prethodnaSoba = 7;
    hub->UpaliShopZaPremium();
    hub->UpaliQuitDijalog();
    // Comes last in the preparation, so that the counts below belong to the opener alone. It also
    // puts the poser's room back to 0, so the 4 expected later can only come from this round.
    Obrisi();

    Pozovi(s.opener);

    // From the kitchen, UpaliSobuKupatilo gives current 2 and previous 1, whereas UpaliDressUpSobu
    // leaves 1 and the marker 7.
    EXPECT_EQ(Konstante::kojaSoba, s.postavljaSobu ? s.soba : 1);
    EXPECT_EQ(Konstante::prethodnaSoba, s.postavljaSobu ? 1 : 7);
    EXPECT_EQ(Vidi("ZajednickoZaSobe"), s.sobaBar);
    EXPECT_EQ(BubbleSkrivene(), s.gasiBubble ? 1 : 0);
    // The living room, the three rooms of the room bar and the shower, once shown, restart the
    // pet's idle machine, which decides on listening itself.
    if (s.soba > 3 && s.soba != 9) {
      EXPECT_EQ(SlusanjeUgaseno(), s.prestajeSlusanje ? 1 : 0);
    }
    EXPECT_EQ(CekanjeZaustavljeno(), s.prestajeSlusanje ? 1 : 0);
    EXPECT_FALSE(Konstante::fullscreenActive);
    EXPECT_FALSE(Vidi("6.ShopZaCoinsEkran"));
    EXPECT_EQ(Vidi("Sve3D"), s.ljubimac);
    // Compared by name and not by index, because the decoration rooms light up the 3D object of
    // another number.
    for (GameObject* o : e3d->sobe3D)
      if (o) {
        EXPECT_EQ(o->activeInHierarchy(), o->name() == s.soba3D) << o->name();
      }
    for (size_t i = 0; i < hud->sobe2D.size(); ++i)
      if (hud->sobe2D[i]) {
        EXPECT_EQ(hud->sobe2D[i]->activeInHierarchy(), static_cast<int>(i) == s.soba) << i;
      }
    if (s.soba == 12 || (s.soba >= 4 && s.soba <= 7)) {
      // The teeth game and the decoration screens start from silence.
      EXPECT_EQ(zvuk.pozivi(), std::vector<std::string>{"ZaustaviSveZvuke"});
    } else {
      EXPECT_TRUE(zvuk.pozivi().empty()) << "rooms open silently";
    }
    // The level-up stage takes the dialogs away without sending the pet to idle, and poses it; the
    // bedroom switches the sleep timer off for an awake pet, which closes every dialog.
    bool stage = s.soba == 11;
    // An ordinary room change leaves the open quit dialog in place; only the two cases named above
    // take it away.
    EXPECT_EQ(Vidi("12.QuitDijalog"), !stage && s.soba != 3);
    EXPECT_EQ((hub->podModela->kojaSoba == 4 ? 1 : 0), stage ? 1 : 0);
    EXPECT_EQ(ljubimac->Broj("PustiIdle(gasenjeDijaloga)"), 0);
    // Most rounds end with the quit dialog still open. Closing it sends the pet to idle, which is
    // why this follows the idle check; the next Obrisi removes the record.
    hub->UgasiSveDijaloge();
  }
}

TEST_F(HubTest, ReturningFromAScreenComesBackToTheRoomItWasOpenedFrom) {
  hub->UpaliSobuKuhinju();
  hub->UpaliShopZaPremium();
  EXPECT_FALSE(Vidi("ZajednickoZaSobe"));
  EXPECT_FALSE(Vidi("1Kuhinja3d"));
  log.Clear();
  hub->UpaliPrethodnuSobu();
  // The room returned to is the current number, 1 for the kitchen, which the shop did not change.
  // Openers of screens must therefore leave kojaSoba alone, or the way back is lost.
  EXPECT_TRUE(log.Contains(" Prethodna SOBA JE  1"));
  EXPECT_TRUE(Vidi("1Kuhinja3d"));
  EXPECT_TRUE(Vidi("1Kuhinja2d"));
  EXPECT_TRUE(Vidi("ZajednickoZaSobe"));
  EXPECT_FALSE(Konstante::fullscreenActive);

  // Dress-up from the bedroom leaves the bedroom as the room to come back to.
  hub->UpaliSobuSpavacu();
  hub->UpaliDressUpSobu();
  // The number that was current before dress-up is what brings the bedroom back two lines below.
  EXPECT_EQ(Konstante::kojaSoba, 3);
  hub->UpaliPrethodnuSobu();
  EXPECT_TRUE(Vidi("3SobaSpavaca3d"));
  EXPECT_TRUE(Vidi("3SobaSpavaca2d"));
  EXPECT_FALSE(Vidi("10ChangeDressUp"));

  // A room of its own (teeth brushing) comes back without the room bar.
  hub->PranjeZubaSoba();
  // The mini games cover the teeth room but keep 12 as the current room, so the return finds it
  // and leaves the room bar hidden.
  hub->UpaliMiniGames();
  hub->UpaliPrethodnuSobu();
  EXPECT_TRUE(Vidi("12PranjeZuba3d"));
  EXPECT_FALSE(Vidi("ZajednickoZaSobe"));
}

TEST_F(HubTest, HidingTheRoomsAndTheRoomBar) {
  Obrisi();
  hub->UgasiSobe(true);
  EXPECT_TRUE(log.Contains("Ugasi sve sobe kontrola protoka"));
  // The hub stops every sound; the living room, hidden with the rooms, stops them and clicks.
  EXPECT_EQ(zvuk.pozivi(), (std::vector<std::string>{"ZaustaviSveZvuke", "ZaustaviSveZvuke", "PustiZvukInterface(0)"}));
  EXPECT_EQ(SlusanjeUgaseno(), 1);
  EXPECT_EQ(CekanjeZaustavljeno(), 1);
  EXPECT_EQ(BubbleSkrivene(), 1);
  EXPECT_FALSE(Vidi("ZajednickoZaSobe"));
  EXPECT_FALSE(Vidi("Sve3D"));
  EXPECT_FALSE(Vidi("0DnevnaSoba3d"));
  EXPECT_FALSE(Vidi("0DnevnaSoba2d"));
  // Brings back the room bar alone, after UgasiSobe has hidden it along with the rooms.
  hub->UpaliZajednickoZaSobeZbogSpavanja();
  EXPECT_TRUE(Vidi("ZajednickoZaSobe"));

  hub->UpaliSobuDnevnu();
  // The living room is opened again first, so that there is something for this second way of
  // hiding the rooms to hide.
  hub->UgasiSve2di3DSobe();
  EXPECT_FALSE(Vidi("Sve3D"));
  EXPECT_FALSE(Vidi("0DnevnaSoba3d"));
  EXPECT_FALSE(Vidi("0DnevnaSoba2d"));
}

// ------------------------------------------------------------------ full-screen screens

struct EkranSlucaj {
  // ekran is the index in ekraniFullScreen and zaustavljaZvuke tells whether one stop of all
  // sounds is expected besides the opening sound.
  const char* opener;
  int ekran;
  bool zaustavljaZvuke;
};

// Two openers share entry 11: the credits stop the sounds first and the photo sharing does not, so
// the entry shown cannot tell them apart but the log can.
const EkranSlucaj kEkrani[] = {
    {"UpaliMiniGames", 4, false},         {"UpaliShopZaPremium", 6, false},
    // The fridge itself stops every sound when it is shown.
    {"UpaliShare", 7, false},             {"UpaliFrizider", 9, true},
    {"UpaliDnevneNagradeEkran", 10, false}, {"UpaliShareSlikeDovovadAzared", 11, false},
    {"UpaliCredits", 11, true},           {"UpaliWheelOfFortuneEkran", 13, false},
    {"UpaliMisijeEkran", 14, true},       {"UpaliRasteEkran", 17, true},
    {"UpaliSpecialOffer", 18, false},     {"UpaliSubscribeEkran", 19, false},
};

TEST_F(HubTest, EveryScreenOpenerHidesTheRoomsAndShowsItsScreenWithTheOpeningSound) {
  auto* fs = engine.Find("KontrolaFullScreenEkrana")->GetComponent<KontrolaFullScreenEkrana>();
  for (const EkranSlucaj& s : kEkrani) {
    SCOPED_TRACE(s.opener);
    hub->UpaliSobuKupatilo();
    // Starting from another screen proves that an opener replaces what is up. In the wheel's own
    // row the same screen is already shown, and its opening sound is still expected once.
    hub->UpaliWheelOfFortuneEkran();  // another screen is up
    // Both flags are raised so that clearing them shows; with the flags down, an opener that
    // clears them would look like one that does not.
    Konstante::coinsShop = Konstante::diamondsShop = true;
    Obrisi();

    Pozovi(s.opener);

    EXPECT_TRUE(Konstante::fullscreenActive);
    // Goes by index because empty entries are skipped but still count: the screen's number is its
    // place in the list.
    for (size_t i = 0; i < fs->ekraniFullScreen.size(); ++i)
      if (fs->ekraniFullScreen[i]) {
        EXPECT_EQ(fs->ekraniFullScreen[i]->activeInHierarchy(), static_cast<int>(i) == s.ekran) << i;
      }
    EXPECT_EQ(zvuk.Broj("PustiZvukInterface(20)"), 1);
    EXPECT_EQ(zvuk.Broj("ZaustaviSveZvuke"), s.zaustavljaZvuke ? 1 : 0);
    EXPECT_EQ(SlusanjeUgaseno(), 1);
    EXPECT_EQ(BubbleSkrivene(), 1);
    EXPECT_FALSE(Vidi("ZajednickoZaSobe"));
    EXPECT_FALSE(Vidi("Sve3D"));
    EXPECT_FALSE(Vidi("2Kupatilo3d"));
    EXPECT_FALSE(Vidi("2Kupatilo2d"));
    // The bathroom stays the current room under every screen, which is what UpaliPrethodnuSobu
    // later relies on.
    EXPECT_EQ(Konstante::kojaSoba, 2);
    // Only the premium shop opener clears the shop's tab flags (it opens on its chests tab).
    bool shop = std::string(s.opener) == "UpaliShopZaPremium";
    EXPECT_EQ(Konstante::coinsShop, !shop);
    EXPECT_EQ(Konstante::diamondsShop, !shop);
  }
}

TEST_F(HubTest, TheCoinAndDiamondCounterOpenersChangeNothing) {
  // Raised so that clearing it, as the premium shop opener does, would be noticed here.
  Konstante::coinsShop = true;
  Obrisi();
  hub->UpaliShopZaCoins();
  hub->UpaliShopZaDijamante();
  EXPECT_FALSE(Konstante::fullscreenActive);
  EXPECT_TRUE(Konstante::coinsShop);
  EXPECT_TRUE(Vidi("0DnevnaSoba2d"));
  EXPECT_TRUE(zvuk.pozivi().empty());
  EXPECT_TRUE(ljubimac->pozivi.empty());
}

// ------------------------------------------------------------------ dialogs

enum class P { Nema, ZvuciIdu, Zaustavi };
// priprema says what happens before the dialog shows. Nema prepares nothing; ZvuciIdu hides the
// bubbles and stops both the listening and the pending idle while sounds go on; Zaustavi does the
// same and stops the sounds. prekoOstalih marks dialogs that open on top of those already shown.
struct DijalogSlucaj {
  const char* opener;
  MessageArg arg;
  int dijalog;
  P priprema;
  bool prekoOstalih;
};

// Several openers lead to the same entry: 4 for both reward openers, 5 for the normal sleep timer
// and for the watch-video opener. The preparation belongs to the opener, not to the dialog: the
// sleep timer lets sounds run and the watch-video opener stops them.
const DijalogSlucaj kDijalozi[] = {
    {"PromenaJezikaDijalog", {}, 0, P::ZvuciIdu, false},
    {"LegalSupportDijalog", {}, 1, P::ZvuciIdu, false},
    {"UpaliSharePonude", {}, 2, P::ZvuciIdu, false},
    {"UpaliFollowPonude", {}, 3, P::ZvuciIdu, false},
    {"UpaliRewardDijalog", {}, 4, P::Zaustavi, false},
    {"PodesiRewardDijalog", 200, 4, P::Zaustavi, false},
    {"UpaliSleepTajmerDijalogNormal", {}, 5, P::ZvuciIdu, false},
    {"UpaliWatchVideoDijalog", {}, 5, P::Zaustavi, false},
    {"UpaliSleepTajmerDijalogBezDijamanta", {}, 6, P::ZvuciIdu, false},
    {"UpaliToTiredDijalog", {}, 9, P::Zaustavi, false},
    {"UpaliNotEnoughCoinsDijalog", {}, 10, P::ZvuciIdu, false},
    {"UpaliVolumeDijalog", {}, 11, P::Zaustavi, false},
    {"UpaliQuitDijalog", {}, 12, P::Zaustavi, false},
    {"DijalogZaInstallGame", 1, 13, P::ZvuciIdu, false},
    {"PrikaziDijalogZaGameStone", 3, 14, P::ZvuciIdu, false},
    {"UpaliAboutDeveloperDijalog", {}, 16, P::Zaustavi, false},
    {"UpaliSaveLoadDijalog", {}, 17, P::Zaustavi, false},
    {"UpaliFacebookLogInDijalog", {}, 18, P::Zaustavi, false},
    {"UpaliPromoCodesDijalog", {}, 19, P::Zaustavi, false},
    {"UpaliDeletePhotoDijalog", {}, 20, P::Zaustavi, false},
    {"UpaliMikrofonEkranIOS", {}, 21, P::Zaustavi, false},
    {"OverwriteDijalog", {}, 22, P::Zaustavi, false},
    {"AreYouSureDijalog", {}, 23, P::Zaustavi, false},
    {"GreskaUSnimanjuNaClaud", {}, 24, P::Zaustavi, false},
    {"ProveriNetIliClaud", {}, 25, P::Zaustavi, false},
    {"UspesnoSnimljenoNaClaud", {}, 26, P::Zaustavi, false},
    {"UpaliPermisujuNotifikacijeDijalog", {}, 27, P::Zaustavi, true},
    {"UpaliSaveGameEkran", {}, 28, P::Zaustavi, false},
    {"UpaliLoadGameEkran", {}, 29, P::Zaustavi, false},
    {"UpaliMenjacnicuDijalog", {}, 30, P::ZvuciIdu, false},
    {"UpaliUnlockNowDijalog", {}, 31, P::ZvuciIdu, false},
    {"UpaliRewardDoubledDijalog", {}, 32, P::Nema, false},
    {"UpaliRate1Dijalog", {}, 34, P::ZvuciIdu, true},
    {"UpaliRate2Dijalog", {}, 35, P::ZvuciIdu, true},
    {"UpaliTellUsWhyDijalog", {}, 36, P::ZvuciIdu, true},
    {"UpaliNoviWatchVideoAwesomeDijalog", {}, 37, P::Nema, false},
};

TEST_F(HubTest, EveryDialogOpenerPreparesAndShowsItsDialogAloneOrOnTop) {
  const auto& svi = dijalozi->dijaloziSvi;
  for (const DijalogSlucaj& s : kDijalozi) {
    SCOPED_TRACE(s.opener);
    // The dialog underneath must differ from the one under test, or its closing could not be seen.
    // Number 2 serves for every row but UpaliSharePonude, which opens 2 itself and gets 3.
    int ispod = s.dijalog == 2 ? 3 : 2;  // a dialog already open
    // The order matters: closing clears the last round's dialogs, and the living room brings back
    // the bar that the sleep dialogs hide. Only then is the lower dialog put up, and Obrisi
    // forgets all of it.
    hub->UgasiSveDijaloge();
    hub->UpaliSobuDnevnu();
    // Asked of the dialog controller directly, so the hub's own preparation and closing do not
    // take part in setting the scene.
    dijalozi->PrikaziDijalogBezGasenjaOstalih(ispod);
    Obrisi();

    Pozovi(s.opener, s.arg);

    // Stops the test when the list has no such entry, as every check below needs a real name.
    ASSERT_FALSE(Ime(svi, s.dijalog).empty());
    EXPECT_TRUE(Vidi(Ime(svi, s.dijalog)));
    EXPECT_EQ(Vidi(Ime(svi, ispod)), s.prekoOstalih);
    for (size_t i = 0; i < svi.size(); ++i)
      if (svi[i] && static_cast<int>(i) != s.dijalog && static_cast<int>(i) != ispod) {
        EXPECT_FALSE(svi[i]->activeInHierarchy()) << i;
      }
    EXPECT_TRUE(Konstante::dialogActive) << "the dialog shown keeps the flag up";
    // The opening sound goes with showing a dialog alone. One put on top of others is silent, so
    // the count is 0 there and not merely unspecified.
    EXPECT_EQ(zvuk.Broj("PustiZvukInterface(20)"), s.prekoOstalih ? 0 : 1);
    EXPECT_EQ(zvuk.Broj("ZaustaviSveZvuke"), s.priprema == P::Zaustavi ? 1 : 0);
    bool priprema = s.priprema != P::Nema;
    EXPECT_EQ(SlusanjeUgaseno(), priprema ? 1 : 0);
    EXPECT_EQ(CekanjeZaustavljeno(), priprema ? 1 : 0);
    // The video offer hides the need bubbles itself when it shows.
    EXPECT_EQ(BubbleSkrivene(), priprema || s.dijalog == 37 ? 1 : 0);
    // The sleep dialogs take the room bar away first.
    bool spavanje = std::string(s.opener).starts_with("UpaliSleepTajmer");
    EXPECT_EQ(Vidi("ZajednickoZaSobe"), !spavanje);
  }
}

TEST_F(HubTest, DialogsAloneAndOnTopTogether) {
  hub->UpaliRate1Dijalog();
  hub->UpaliRate2Dijalog();
  EXPECT_TRUE(Vidi("34.Rate1Dijalog"));
  EXPECT_TRUE(Vidi("35.Rate2Dijalog"));
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(20)"), 0);
  hub->UpaliNotEnoughCoinsDijalog();
  EXPECT_FALSE(Vidi("34.Rate1Dijalog"));
  EXPECT_FALSE(Vidi("35.Rate2Dijalog"));
  EXPECT_TRUE(Vidi("10.NotEnoughCoinsDijalog"));
  // The log is not cleared in between, so the count of one covers all three openers: the two
  // rating dialogs added nothing.
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(20)"), 1);

  // Closing returns the game to play: time scale 1 and the pet idles.
  engine.time().setTimeScale(0);
  Obrisi();
  hub->UgasiSveDijaloge();
  EXPECT_FALSE(Vidi("10.NotEnoughCoinsDijalog"));
  EXPECT_FALSE(Konstante::dialogActive);
  EXPECT_EQ(engine.time().timeScale(), 1);
  // The whole list is compared, so a second request for idle or any other call to the pet would
  // fail here.
  EXPECT_EQ(ljubimac->pozivi, std::vector<std::string>{"PustiIdle(gasenjeDijaloga)"});

  hub->UpaliQuitDijalog();
  Obrisi();
  // Closes like UgasiSveDijaloge but sends the pet nothing, for callers that choose its animation
  // themselves.
  hub->UgasiSveDijalogeBezPustanjeAnimcije();
  EXPECT_FALSE(Vidi("12.QuitDijalog"));
  EXPECT_TRUE(ljubimac->pozivi.empty());
}

TEST_F(HubTest, TheRewardDialogShowsThePlusSignAndTheAmount) {
  hub->PodesiRewardDijalog(200);
  EXPECT_EQ(Objekat("RewardText")->GetComponent<TextMesh>()->text, "+200");
  EXPECT_TRUE(Vidi("4.RewardDijalog"));
  EXPECT_EQ(zvuk.Broj("ZaustaviSveZvuke"), 1);
}

TEST_F(HubTest, TheInstallDialogNamesItsButtonAndItsTextAfterTheGame) {
  // Found while its dialog is still hidden, since Objekat falls back to the first object of the
  // name. The pointer is kept for both games, as the dialog is only hidden and shown.
  TextMesh* tekst = Objekat("TextIgre")->GetComponent<TextMesh>();
  hub->DijalogZaInstallGame(1);
  EXPECT_TRUE(Vidi("InstallDugme1"));
  EXPECT_TRUE(Vidi("13.InstallGameDijalog"));
  EXPECT_EQ(tekst->text, "Get Fennick Home to unlock this!");
  // Closed in between so that the second opening starts afresh; the first game's button must not
  // remain beside the second's.
  hub->UgasiSveDijaloge();
  hub->DijalogZaInstallGame(2);
  EXPECT_TRUE(Vidi("InstallDugme2"));
  EXPECT_FALSE(Vidi("InstallDugme1"));
  EXPECT_EQ(tekst->text, "Get Ombra Home to unlock this!");
}

TEST_F(HubTest, TheGameStoneDialogOpensTheAlbumPageOfItsStone) {
  // Maps the stone's number to its album page. The pages do not follow each other, so stone 3
  // opens page 6, and that page also appears in the dialog's text.
  const int strane[] = {1, 3, 5, 6, 8};
  for (int i = 0; i < 5; ++i) {
    hub->PrikaziDijalogZaGameStone(i);
    EXPECT_EQ(DijalogZaGameStone::pageNum, strane[i]);
    EXPECT_TRUE(Vidi("14.GameStoneDijalog"));
  }
  hub->PrikaziDijalogZaGameStone(3);
  EXPECT_EQ(Objekat("TextStikeri")->GetComponent<TextMesh>()->text,
            "Fill page 6 of your sticker album to unlock this!");
}

TEST_F(HubTest, TheWatchVideoDialogOrTheVideoAtOnce) {
  most->pozivi.clear();  // the house entry's own reports (a finished mission's analytics)
  // The location does two jobs: it is passed to the bridge with the request for a video, and it
  // ends the key under which the choice not to be asked again is stored, DontRemindVideo followed
  // by tocakDugme.
  WatchVideoAwesome::lokacijaVideo = "tocakDugme";
  hub->UpaliNoviWatchVideoAwesomeDijalog();
  EXPECT_TRUE(Vidi("37.WatchVideoAwesome"));
  EXPECT_TRUE(WatchVideoAwesome::prikazanVideoAwesome);
  EXPECT_TRUE(most->pozivi.empty());
  hub->UgasiSveDijaloge();
  // Closing must lower this flag, because the bubble controller treats a raised one as a blocker.
  EXPECT_FALSE(WatchVideoAwesome::prikazanVideoAwesome);

  KeyStore::SetString("DontRemindVideotocakDugme", "sss");
  log.Clear();
  Obrisi();
  hub->UpaliNoviWatchVideoAwesomeDijalog();
  EXPECT_FALSE(Vidi("37.WatchVideoAwesome"));
  EXPECT_TRUE(log.Contains("odmah pusti video"));
  // With the choice stored, the same opener skips the dialog and hands the location to the bridge
  // in a single call.
  EXPECT_EQ(most->pozivi, std::vector<std::string>{"PustiVideoReklame(tocakDugme)"});
  EXPECT_TRUE(zvuk.pozivi().empty());
}

TEST_F(HubTest, TheNotificationDialogIsOfferedUntilItHasBeenAnswered) {
  hub->UpaliQuitDijalog();
  hub->UpaliPermisujuNotifikacijeDijalog();
  EXPECT_TRUE(Vidi("27.NotifPermisijaDijalog"));
  EXPECT_TRUE(Vidi("12.QuitDijalog"));
  EXPECT_TRUE(hub->IsRoutineRunning("Cekaj"));
  // Brackets the length of the wait: after 0.9 s the routine is still running and after 1.1 s it
  // has ended. The steps are large, but only their sum matters.
  for (int i = 0; i < 3; ++i) engine.Step(0.3);
  EXPECT_TRUE(hub->IsRoutineRunning("Cekaj"));
  engine.Step(0.2);
  EXPECT_FALSE(hub->IsRoutineRunning("Cekaj"));

  // Its OK answers it once and for all.
  Objekat("27.NotifPermisijaDijalog")->SendMessage("KlikNa2DObjekat", std::string("OkDugme"));
  // The stored answer is what silences later offers. It outlasts the dialog, so the opener called
  // again below shows nothing.
  EXPECT_EQ(KeyStore::GetString("NotifDijalogPrikazan"), "sss");
  EXPECT_FALSE(Vidi("27.NotifPermisijaDijalog"));
  Obrisi();
  hub->UpaliPermisujuNotifikacijeDijalog();
  EXPECT_FALSE(Vidi("27.NotifPermisijaDijalog"));
  EXPECT_EQ(zvuk.pozivi(), std::vector<std::string>{"ZaustaviSveZvuke"}) << "the preparation still runs";
}

TEST_F(HubTest, OperationsThatOnlyPrepareOrDoNothing) {
  // priprema covers the listening and the bubbles, zaustavlja the sounds. The two camera
  // operations are the rows where they differ: they quieten the pet and let the sounds go on.
  const struct {
    const char* op;
    bool priprema, zaustavlja;
  } slucajevi[] = {
      {"UpaliUpdateDostupanDialog", true, true}, {"UpaliLockedUntilLevelDijalog", true, true},
      {"UpaliSpecialOfferDijalog", true, true},  {"KameraPermisijaDijalog1", true, false},
      {"KameraPermisijaDijalog2", true, false},  {"UpaliPraznaGalerijaDijalog", false, false},
      {"UpaliLeagalandSupport", false, false},   {"UpaliOdabirJezika", false, false},
      {"ProveriFacebookLogIn", false, false},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.op);
    Obrisi();
    log.Clear();
    Pozovi(s.op);
    // The flag has to stay down: with no dialog on screen to be closed, a raised one would go on
    // blocking the room bubbles.
    EXPECT_FALSE(Konstante::dialogActive);
    EXPECT_EQ(SlusanjeUgaseno(), s.priprema ? 1 : 0);
    EXPECT_EQ(BubbleSkrivene(), s.priprema ? 1 : 0);
    EXPECT_EQ(zvuk.Broj("ZaustaviSveZvuke"), s.zaustavlja ? 1 : 0);
    EXPECT_EQ(zvuk.Broj("PustiZvukInterface(20)"), 0);
    EXPECT_EQ(log.Contains("Prazna Galerija Dijalog"), std::string(s.op) == "UpaliPraznaGalerijaDijalog");
  }
}

TEST_F(HubTest, TheBridgesMessagesOpenTheCloudDialogsAndHideBubbles) {
  const struct {
    const char* poruka;
    const char* dijalog;
  } slucajevi[] = {{"UspesnoSnimljenoNaClaud", "26.SuccessfulSave"},
                   {"GreskaUSnimanjuNaClaud", "24.ErrorSavingGame"},
                   {"ProveriNetIliClaud", "25.CheckInternetConnection"}};
  for (const auto& s : slucajevi) {
    engine.Find(KontrolaProtokaKrozEkrane::kObjectName)->SendMessage(s.poruka);
    EXPECT_TRUE(Vidi(s.dijalog)) << s.poruka;
  }
  hub->UgasiSveDijaloge();
  Obrisi();
  // Shown by hand, as Obrisi shows only a room bubble. It is still up after the second Obrisi, so
  // the two operations can be told apart: the first leaves it and the second hides it too.
  Objekat("SpavacaBubble4")->SetActive(true);
  Pozovi("UpaliSlikanjeKameromSobu");
  EXPECT_EQ(BubbleSkrivene(), 1);
  EXPECT_TRUE(Objekat("SpavacaBubble4")->activeSelf()) << "only the room bubbles";
  Obrisi();
  Pozovi("SkloniObeBubble");
  EXPECT_EQ(BubbleSkrivene(), 1);
  EXPECT_FALSE(Objekat("SpavacaBubble4")->activeSelf());
}

// ------------------------------------------------------------------ scene changes

TEST_F(HubTest, EverySceneChangeLoadsItsScene) {
  // Operation names and the build index of the scene expected after one frame. Two operations, the
  // model view and the small scene, lead to the same index 16.
  const struct {
    const char* op;
    int scena;
  } slucajevi[] = {
      {"UpaliBojanke", 3},        {"UpaliSobuStikeri", 11},        {"UpaliSobuFidget", 14},
      {"UpaliManikir", 15},       {"UpaliHowToPlay", 13},          {"UpaliFacebookEkranPrikazModela", 16},
      {"UcitajScenuMali", 16},    {"UcitajScenuVeliki", 17},       {"UcitajScenuVelikiKadRaste", 19},
      {"UcitajGlavnuScenuPonovo", 1},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.op);
    // The previous row has left the house, so it is loaded again, and the hub is looked up by name
    // each time because the fixture's pointer belongs to the first loading.
    ASSERT_TRUE(engine.scenes().LoadSceneNow(2));
    // A marker to show who writes the target of the loading scene. Only UcitajGlavnuScenuPonovo
    // changes it: it opens scene 1 with 2 as the scene to go on to, and the others leave 18.
    MedjuScenaLoader::sceneForLoadMedjuscena = 18;
    engine.Find(KontrolaProtokaKrozEkrane::kObjectName)->SendMessage(s.op);
    // The change is only requested by the operation, so a frame has to pass before the active
    // index is read.
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.scenes().activeIndex(), s.scena);
    EXPECT_EQ(MedjuScenaLoader::sceneForLoadMedjuscena, s.scena == 1 ? 2 : 18);
  }
}

TEST_F(HubTest, SceneChangesThatLeaveWordOrFlagsFirst) {
  // Moves the game clock well away from zero, so the time stored by UpaliBojanke cannot be
  // mistaken for a value never set.
  engine.Step(2.5);
  hub->UpaliBojanke();
  EXPECT_TRUE(Konstante::igraoBojankice);
  EXPECT_NEAR(Konstante::vremePaljenjaBojankice, engine.time().time(), 1e-3);

  for (auto [op, dogadjaj] : {std::pair{"UpaliSobuStikeri", "Ulaz_StikeriScena"}, {"UpaliSobuFidget", "Ulaz_FidgetScena"}}) {
    // No frame is stepped after a scene change in this test, so the house, its hub and the
    // recorder are still there for the next opener.
    most->pozivi.clear();
    log.Clear();
    Pozovi(op);
    EXPECT_EQ(most->pozivi, std::vector<std::string>{std::string("LogujFlurryDogadjaj(") + dogadjaj + ")"});
    EXPECT_TRUE(log.Contains(op));
  }

  Obrisi();
  hub->UpaliHowToPlay();
  // The hub's stop, then the living room's own as it is hidden.
  EXPECT_EQ(zvuk.pozivi(), (std::vector<std::string>{"ZaustaviSveZvuke", "ZaustaviSveZvuke", "PustiZvukInterface(0)"}));
  EXPECT_FALSE(Vidi("Sve3D"));
}

TEST_F(HubTest, WithoutTheBridgeTheAnalyticsEventIsSkipped) {
  // Removed at once and not at the end of a frame, so the opener already finds no bridge.
  engine.DestroyImmediate(most->gameObject());
  // Obrisi goes through this pointer whenever it is not null, so it must not keep pointing to the
  // destroyed recorder.
  most = nullptr;
  log.Clear();
  hub->UpaliSobuStikeri();
  engine.Step(1.0 / 60);
  // Losing the analytics event must not cost the scene change: the sticker scene opens all the
  // same.
  EXPECT_EQ(engine.scenes().activeIndex(), 11);
  EXPECT_TRUE(log.Contains("UpaliSobuStikeri"));
}

// ------------------------------------------------------------------ bubbles, badge and the rest

TEST_F(HubTest, BubbleRequestsGoToTheBubbleControllerWhenThereIsOne) {
  hub->UpaliSobuKuhinju();
  Obrisi();
  Objekat("SlushanjeObjekat")->SetActive(false);  // a listening pet shows no bubble
  hub->UpaliBubble(4);
  EXPECT_TRUE(Vidi("KuhinjaBubble"));
  // Obrisi put up the living room's bubble, and the request for number 4 must have replaced it.
  EXPECT_EQ(BubbleSkrivene(), 1) << "one bubble at a time";
  EXPECT_EQ(zvuk.pozivi(), std::vector<std::string>{"PustiZvukInterface(6)"});
  hub->UpaliBubbleZaSpavacu(4);
  EXPECT_TRUE(Vidi("SpavacaBubble4"));
  EXPECT_FALSE(Vidi("KuhinjaBubble"));
  hub->UgasiSveBubbloveZaSpavacu();
  EXPECT_FALSE(Vidi("SpavacaBubble4"));
  EXPECT_TRUE(log.Contains("UgasiSveBubblesZaSpavacu"));
  // A dialog blocks the request, and clears the bubble shown.
  hub->UpaliBubble(4);
  hub->UpaliToTiredDijalog();
  hub->UpaliBubble(0);
  EXPECT_FALSE(Vidi("KuhinjaBubble"));
  EXPECT_FALSE(Vidi("DnevnaBubble"));
  hub->UgasiSveDijaloge();

  // Without a controller nothing happens.
  hub->kontrolaBubbles = nullptr;
  Obrisi();
  hub->UpaliBubble(4);
  hub->SkloniObeBubble();
  hub->UpaliSobuDnevnu();
  EXPECT_EQ(BubbleSkrivene(), 0);
  EXPECT_FALSE(Vidi("KuhinjaBubble"));
}

TEST_F(HubTest, TheUnopenedBagsBadge) {
  // Adding zero bags still creates the key. The default of -1 in the check tells a stored 0 from a
  // missing entry, and at 0 the badge stays hidden.
  hub->DodajKesicuStikera(0);
  EXPECT_TRUE(KeyStore::HasKey("NeotvoreniStikeri"));
  EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri", -1), 0);
  EXPECT_FALSE(Vidi("NotifStikeri"));

  // Without an argument one bag is added, so the count goes from 0 to 1 and the badge appears.
  hub->DodajKesicuStikera();
  EXPECT_TRUE(Vidi("NotifStikeri"));
  EXPECT_EQ(Objekat("NotifStikeriText")->GetComponent<TextMesh>()->text, "1");

  log.Clear();
  hub->DodajKesicuStikera(3);
  EXPECT_TRUE(log.Contains("DodajKesicuStikera: 3"));
  // The count is added to and not replaced: 1 already there and 3 more give 4, in the store as
  // well as on the badge.
  EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri"), 4);
  EXPECT_EQ(Objekat("NotifStikeriText")->GetComponent<TextMesh>()->text, "4");

  // Changes the store behind the hub's back, so the badge can only vanish if OsveziBrojStikera
  // reads the count anew.
  KeyStore::SetInt("NeotvoreniStikeri", 0);
  hub->OsveziBrojStikera();
  EXPECT_FALSE(Vidi("NotifStikeri"));
}

TEST_F(HubTest, TheDrawerOpensOnlyWhenItIsClosed) {
  // The level bar of the living room holds the drawer and slides it with its animator.
  auto* nosac = Objekat("LevelTraka")->GetComponent<Animator>();
  ASSERT_NE(nosac, nullptr);
  EXPECT_FALSE(Vidi("0SettingsEkran"));
  hub->UpaliSettings();
  // The parameter is set within the call, but the animator moves to its opening state only with
  // the next frame.
  EXPECT_EQ(nosac->GetInteger("param"), 1);
  engine.Step(1.0 / 60);
  EXPECT_TRUE(nosac->IsInState("Otvaranje")) << nosac->GetCurrentStateInfo().name;
  EXPECT_TRUE(Vidi("0SettingsEkran"));
  EXPECT_TRUE(Konstante::drawerActive);
  // Half a second of frames, enough for the slide to end and the animator to settle in the open
  // state.
  for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
  EXPECT_TRUE(nosac->IsInState("Otvorena")) << nosac->GetCurrentStateInfo().name;
  // Asking again must neither close the drawer nor replay the slide, which a return to Otvaranje
  // would show.
  hub->UpaliSettings();
  engine.Step(1.0 / 60);
  EXPECT_TRUE(nosac->IsInState("Otvorena")) << "an open drawer stays";
  EXPECT_TRUE(Vidi("0SettingsEkran"));
  EXPECT_EQ(BubbleSkrivene(), 1);
  EXPECT_EQ(SlusanjeUgaseno(), 1);
}

TEST_F(HubTest, SmallOperations) {
  Obrisi();
  hub->UpaliZvukReward();
  EXPECT_EQ(zvuk.pozivi(), std::vector<std::string>{"PustiZvuk(24)"});

  GameObject* prozor = engine.CreateObject("LevelUpProzor");
  // Hidden first, because the check is that the operation switches it on.
  prozor->SetActive(false);
  hub->levelUpNovi = prozor;
  hub->UpaliLevelUpMaxNivoi();
  EXPECT_TRUE(prozor->activeSelf());

  // The pet's object already carries a recorder, so it stands in for the screen and the
  // PrikaziEkran sent to it lands in the pet's list.
  hub->faceEkran = ljubimac->gameObject();
  Obrisi();
  hub->UpaliFacebookEkran();
  EXPECT_EQ(SlusanjeUgaseno(), 1);
  EXPECT_EQ(CekanjeZaustavljeno(), 1);
  // The full list has one entry: the screen was told to show, and the pet got no request for idle
  // beside it.
  EXPECT_EQ(ljubimac->pozivi, (std::vector<std::string>{"PrikaziEkran"}));

  hub->PodesiPosleLogOut();
  // Shares its routine name with the notification dialog's wait but is shorter: it has ended after
  // 0.6 s, when the other would still be running.
  EXPECT_TRUE(hub->IsRoutineRunning("Cekaj"));
  engine.Step(0.3);
  engine.Step(0.3);
  EXPECT_FALSE(hub->IsRoutineRunning("Cekaj"));
}

}  // namespace
}  // namespace bamboo::test
