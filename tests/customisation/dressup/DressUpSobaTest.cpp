// The dress-up room in the real house: what the select button offers and does for each kind of
// look, quick taps against slow ones, turning the pet, leaving, and the look summary.
#include "customisation/dressup/DressUpSoba.h"

#include <gtest/gtest.h>

#include <string>

#include "bridge/friends/FacebookEkran.h"
#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/TekstoviFajla.h"
#include "customisation/dress/DressCharacter.h"
#include "customisation/unlock/UnlockNowDijalog.h"
#include "customisation/widgets/ProveriPremiumKovceg.h"
#include "customisation/widgets/Slajder_i_Kliker.h"
#include "economy/WatchVideoAwesome.h"
#include "pet/friend/FacebookEkranPrikazPrijatelja.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace bamboo {
namespace {

// Drives the dress-up room through its own methods and through simulated fingers and keys, then
// reads the outcome from the screen, the log and the static fields of Konstante. The fixture takes
// the room and the wardrobe out of a loaded house; a test typically opens the room, overwrites the
// terms of one outfit, taps, and checks the purse, the worn look and the dialogs. Level, coins,
// diamonds and the exchange figures are shared static state, so tests set the ones they depend on
// just before acting. The wardrobe keeps the look on view apart from the look being worn, and many
// checks rest on that difference.
constexpr double kFrame = 1.0 / 60;
using K = Konstante;

// Loads house scene 2 unless a subclass passes another number. Both component pointers are
// borrowed from scene objects, so they must not be used once a test has left the house scene.
class DressUpSobaTest : public test::KucaTest {
 protected:
  explicit DressUpSobaTest(int scena = 2) : KucaTest(scena) {
    // This flag is static and a sent summary uses it up, so it is raised again here; otherwise the
    // summary tests would depend on which test ran before them.
    DressUpSoba::jednomPosaljiNaFirebase = true;
    soba = Objekat("10ChangeDressUp")->GetComponent<DressUpSoba>();
    katalog = Objekat("DressCharacter")->GetComponent<DressCharacter>();
  }

  // Steps two frames after opening, so that a test starts from a room that has already been
  // updated. Some tests call it again while the room is still open.
  void Otvori() {
    hub->UpaliDressUpSobu();
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  // Projects the object's world position through the interface camera and drops the depth, which
  // gives the point a finger would touch.
  Vec2 Ekran(const std::string& ime) {
    const Vec3 p = Objekat("InterfaceKamera")->GetComponent<Camera>()->WorldToScreenPoint(Objekat(ime)->transform().position());
    return {p.x, p.y};
  }
  // A finger down on the object, `frames` frames of holding, and up again.
  void Tapni(const std::string& ime, int frames = 1) {
    // The point is taken once, before the press, so the finger goes up where it went down even if
    // the object moves during the hold.
    const Vec2 p = Ekran(ime);
    Pritisni(p);
    // Counting starts at 1, so the default of one frame adds no step between press and release,
    // and 15 adds 14.
    for (int i = 1; i < frames; ++i) engine.Step(kFrame);
    Pusti(p);
  }
  // Element 1 of the outfits, on view, with these terms (a chest's looks are marked premium, as
  // the wardrobe's data marks them).
  DressCharacter::Element& Izlozi(int tip, int cena, int nivo, bool kupljen = false) {
    // This is the wardrobe's live entry, not a copy. The terms written here stay until the next
    // call changes them, and the room's button does not follow them until something makes it look
    // again.
    DressCharacter::Element& e = katalog->catArray[3].elements[1];
    e.tipOtklj = tip, e.price = cena, e.unlockAtLvl = nivo, e.bought = kupljen;
    e.premium = tip >= K::Chest1 && tip <= K::Chest3;
    // Puts the look on view without wearing it, so Obuceno() stays false until a purchase or
    // selection succeeds.
    katalog->ViewElement(3, 1);
    return e;
  }
  // The Back key down in one frame and up in the next.
  void Nazad() {
    // Down and up go into separate frames, so one call is one complete key press and two calls are
    // two distinct ones.
    Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
    engine.Step(kFrame);
    Input::Of(engine).QueueKeyUp(std::string(Input::kBackKey));
    engine.Step(kFrame);
  }
  // Asks for the active element, the one being worn; getCurrentElementIndex would give the one
  // merely on view.
  bool Obuceno() const { return katalog->getActiveElementIndex(3) == 1; }
  std::string Ime() const { return Objekat("DressUpIme")->GetComponent<TextMesh>()->text; }

  DressUpSoba* soba = nullptr;
  DressCharacter* katalog = nullptr;
};

TEST_F(DressUpSobaTest, TheSelectButtonShowsAndDoesWhatTheLookNeeds) {
  // One row holds the look's terms, the purse before the tap, the button state expected before it,
  // and everything expected after it.
  struct Slucaj {
    const char* ime;
    int tip, cena, nivo;
    bool kupljen;
    int koini, dijamanti;
    int stanje;
    bool obuceno;
    int koiniPosle, dijamantiPosle;
    const char* otvoreno;  // the dialog or screen a tap opens, "" for none
    int zvuk;              // the interface sound of the tap, -1 for none
  };
  // The rows sit on the limits. A price of 1000 with 1000 coins is bought outright. A shortfall of
  // 175 costs 4 diamonds: holding 5 opens the exchange, while holding exactly 4 leads to the
  // too-few-coins dialog. For a diamond price of 30, holding 29 is refused with a sound and no
  // dialog.
  const Slucaj slucajevi[] = {
      {"owned", K::Default, 300, 1, true, 1000, 100, DressUpSoba::Select, true, 1000, 100, "", 0},
      {"coins", K::Default, 300, 1, false, 1000, 100, DressUpSoba::Buy, true, 700, 100, "", 8},
      {"exact coins", K::Default, 1000, 1, false, 1000, 100, DressUpSoba::Buy, true, 0, 100, "", 8},
      {"short 50", K::Default, 1050, 1, false, 1000, 100, DressUpSoba::Buy, false, 1000, 100, "30.MenjacnicaDijalog", 2},
      {"short 175, 5 diamonds", K::Default, 1175, 1, false, 1000, 5, DressUpSoba::Buy, false, 1000, 5, "30.MenjacnicaDijalog", 2},
      {"short 175, 4 diamonds", K::Default, 1175, 1, false, 1000, 4, DressUpSoba::Buy, false, 1000, 4, "10.NotEnoughCoinsDijalog", 2},
      {"diamonds", K::Diamonds, 30, 1, false, 1000, 100, DressUpSoba::BuyDiamonds, true, 1000, 70, "", 8},
      {"too few diamonds", K::Diamonds, 30, 1, false, 1000, 29, DressUpSoba::BuyDiamonds, false, 1000, 29, "", 2},
      {"chest", K::Chest1, 0, 0, false, 1000, 100, DressUpSoba::Premium, false, 1000, 100, "6.ShopZaCoinsEkran", 2},
      {"level", K::Default, 300, 9, false, 1000, 100, DressUpSoba::LockedUntil, false, 1000, 100, "31.UnlockNowDijalog", 4},
      {"partner app", K::InstallGame2, 0, 0, false, 1000, 100, DressUpSoba::InstallGame, false, 1000, 100, "13.InstallGameDijalog", 0},
      {"sticker page", K::StickerCollection3, 0, 0, false, 1000, 100, DressUpSoba::GameStones, false, 1000, 100, "14.GameStoneDijalog", 0},
      // A calendar look is never sold for coins, even with a price and its level reached.
      {"calendar", K::Day10, 300, 1, false, 1000, 100, DressUpSoba::DialyBonus, false, 1000, 100, "", -1},
      {"video, none to watch", K::WatchVideo, 0, 0, false, 1000, 100, DressUpSoba::WatchVideo, false, 1000, 100, "", -1},
  };
  Otvori();
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    // The previous row may have left a dialog or the coin shop showing, so everything is closed
    // and the room opened afresh.
    hub->UgasiSveDijalogeBezPustanjeAnimcije();
    hub->UpaliDressUpSobu();
    K::level = 3, K::brojKoina = s.koini, K::brojDijamanata = s.dijamanti, K::shopIzDressUp = false;
    // Wears element 0 again. A row that bought element 1 would otherwise leave it on, and the next
    // row's Obuceno() check would prove nothing.
    katalog->SetElement(3, 0);
    katalog->SetActiveDataForCategory(3);
    Izlozi(s.tip, s.cena, s.nivo, s.kupljen);
    // The terms were written straight into the entry, so the button has to be worked out again
    // before its state can be compared.
    soba->SetAppropriateSelectButton();
    EXPECT_EQ(soba->stanje(), s.stanje);
    if (s.stanje == DressUpSoba::LockedUntil) {
      // 300 coins are 3 diamonds, and 6 levels early 36 more: 39, in tens and one ten more.
      UnlockNowDijalog::kojiLevel = 0;
      // An extra tap, just to read the figures the unlock dialog receives. Its dialog is closed
      // again, and the log is cleared below so that its sound is not counted with the tap under
      // test.
      soba->ClickedSelectedButton();
      EXPECT_EQ(UnlockNowDijalog::kojiLevel, 9);
      EXPECT_EQ(K::brojDijamanataZaUnlockNow, 40);
      hub->UgasiSveDijalogeBezPustanjeAnimcije();
    }
    if (s.stanje == DressUpSoba::Premium) {
      // The chest look names the chest that gives it.
      EXPECT_EQ(Objekat("PremiumNatpis")->GetComponent<TextMesh>()->text,
                lokalizacija::TekstBezEntera(engine, lokalizacija::kInterfejs, ProveriPremiumKovceg::kTekstPrviKovceg));
    }
    log.Clear();
    soba->ClickedSelectedButton();
    engine.Step(kFrame);
    EXPECT_EQ(zvuk.Broj("PustiZvukInterface(" + std::to_string(s.zvuk) + ")"), s.zvuk < 0 ? 0 : 1);
    // The other interface sounds must stay silent. For a row with -1 nothing is skipped, so all
    // four are checked.
    for (int n : {0, 2, 4, 8}) {
      if (n == s.zvuk) continue;
      EXPECT_EQ(zvuk.Broj("PustiZvukInterface(" + std::to_string(n) + ")"), 0) << n;
    }
    EXPECT_EQ(Obuceno(), s.obuceno);
    EXPECT_EQ(K::brojKoina, s.koiniPosle);
    EXPECT_EQ(K::brojDijamanata, s.dijamantiPosle);
    // Each dialog is checked both ways: the named one must show and the other five must not. An
    // empty name matches none of them, so such a row expects all six hidden.
    for (const char* o : {"30.MenjacnicaDijalog", "10.NotEnoughCoinsDijalog", "6.ShopZaCoinsEkran", "31.UnlockNowDijalog",
                          "13.InstallGameDijalog", "14.GameStoneDijalog"})
      EXPECT_EQ(Vidi(o), std::string(o) == s.otvoreno) << o;
    if (s.obuceno) {
      EXPECT_EQ(soba->stanje(), DressUpSoba::Selected);
      EXPECT_EQ(KeyStore::GetInt("characterActive3", -1), 1);
      EXPECT_TRUE(K::promenioOutFit);
    }
    // Of these rows just the chest leads to the shop, so the flag must stay false for all the
    // others, including those that open a different dialog.
    EXPECT_EQ(K::shopIzDressUp, std::string(s.otvoreno) == "6.ShopZaCoinsEkran");
  }
}

TEST_F(DressUpSobaTest, TappingTheWornLookRefusesWithASoundAndStoresItAgain) {
  Otvori();
  Izlozi(K::Default, 0, 1, true);
  soba->ClickedSelectedButton();
  ASSERT_TRUE(Obuceno());
  // With the stored choice removed, the 1 read at the end can come only from the second tap, not
  // from the one that put the look on.
  KeyStore::DeleteKey("characterActive3");
  log.Clear();
  soba->SetAppropriateSelectButton();
  EXPECT_EQ(soba->stanje(), DressUpSoba::Selected);
  soba->ClickedSelectedButton();
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(2)"), 1);
  EXPECT_EQ(KeyStore::GetInt("characterActive3", -1), 1);
}

TEST_F(DressUpSobaTest, ShortOfCoinsTheExchangeAsksForDiamondsByTheRoundingRule) {
  struct Slucaj {
    int fali, dijamanti;
  };
  Otvori();
  // The four results fit 50 coins to a diamond with halves rounded to the even number: 75 is 1.5
  // and gives 2, 125 is 2.5 and also gives 2, 175 is 3.5 and gives 4. Rounding halves up would
  // turn 125 into 3.
  for (const Slucaj& s : {Slucaj{50, 1}, Slucaj{75, 2}, Slucaj{125, 2}, Slucaj{175, 4}}) {
    K::level = 3, K::brojKoina = 1000, K::brojDijamanata = 100;
    Izlozi(K::Default, 1000 + s.fali, 1);
    soba->ClickedSelectedButton();
    EXPECT_EQ(K::brojKoinaKojiFaleDoCene, s.fali);
    EXPECT_EQ(K::brojDijamantaZaTrade, s.dijamanti) << s.fali;
    hub->UgasiSveDijalogeBezPustanjeAnimcije();
  }
  // The exchange dialog's buy takes every coin and the diamonds, and puts the look on.
  K::brojKoina = 1000, K::brojDijamanata = 100;
  Izlozi(K::Default, 1175, 1);
  soba->ClickedSelectedButton();
  // Called directly, as the dialog's buy button would. It relies on the shortfall and diamond
  // figures the tap before it stored: all 1000 coins go, and 100 diamonds less 4 leave 96.
  soba->BuyItem();
  EXPECT_TRUE(Obuceno());
  EXPECT_EQ(K::brojKoina, 0);
  EXPECT_EQ(K::brojDijamanata, 96);
}

TEST_F(DressUpSobaTest, BuyItemWithoutTheExchangeTakesOnlyThePrice) {
  Otvori();
  K::level = 3, K::brojKoina = 900'000, K::brojDijamanata = 7;
  // Zero in both fields means no exchange is pending, so BuyItem must take the price alone:
  // 900,000 less 1000, with the 7 diamonds untouched.
  K::brojKoinaKojiFaleDoCene = 0, K::brojDijamantaZaTrade = 0;
  Izlozi(K::Default, 1000, 1);
  soba->BuyItem();
  EXPECT_TRUE(Obuceno());
  EXPECT_EQ(K::brojKoina, 899'000);
  EXPECT_EQ(K::brojDijamanata, 7);
}

TEST_F(DressUpSobaTest, BuyingAtOnceWithTheSurchargePaysOrSaysTooFewCoins) {
  struct Slucaj {
    int koini;
    bool kupljeno;
    int posle;
    const char* dijalog;
  };
  Otvori();
  // The full cost is 1100, so 2000 coins leave 900, and 1099 is one coin short and must stay
  // whole.
  for (const Slucaj& s : {Slucaj{2000, true, 900, ""}, Slucaj{1099, false, 1099, "10.NotEnoughCoinsDijalog"}}) {
    katalog->SetElement(3, 0);
    katalog->SetActiveDataForCategory(3);
    K::level = 3, K::brojKoina = s.koini;
    Izlozi(K::Default, 100, 5);  // two levels early: 100 + 2 x 500
    soba->KupiItemSkuplje();
    engine.Step(kFrame);
    EXPECT_EQ(Obuceno(), s.kupljeno) << s.koini;
    EXPECT_EQ(K::brojKoina, s.posle);
    EXPECT_EQ(Vidi("10.NotEnoughCoinsDijalog"), std::string(s.dijalog) == "10.NotEnoughCoinsDijalog");
    hub->UgasiSveDijalogeBezPustanjeAnimcije();
  }
}

TEST_F(DressUpSobaTest, AnExchangeOrUnlockThatNoLongerPaysTakesNothing) {
  Otvori();
  K::level = 3, K::brojKoina = 1000, K::brojDijamanata = 100;
  Izlozi(K::Default, 1175, 1);
  soba->ClickedSelectedButton();
  // The exchange was offered at 4 diamonds, so 3 no longer cover it. BuyItem has to compare the
  // purse again when it pays, not trust the check made when the dialog opened.
  K::brojDijamanata = 3;  // spent elsewhere while the dialog was up
  soba->BuyItem();
  EXPECT_FALSE(Obuceno());
  EXPECT_EQ(K::brojKoina, 1000);

  struct Slucaj {
    int dijamanti, cena;
    bool otkljucano;
    int posle;
  };
  // The unlock price is set by hand, without the dialog. Exactly enough pays down to 0, one
  // diamond short changes nothing, and a surplus keeps the rest: 100 less 60 is 40.
  for (const Slucaj& s : {Slucaj{20, 20, true, 0}, Slucaj{19, 20, false, 19}, Slucaj{100, 60, true, 40}}) {
    katalog->SetElement(3, 0);
    katalog->SetActiveDataForCategory(3);
    Izlozi(K::Default, 300, 9);
    K::brojDijamanata = s.dijamanti, K::brojDijamanataZaUnlockNow = s.cena;
    soba->UnlockNowItem();
    EXPECT_EQ(Obuceno(), s.otkljucano) << s.dijamanti << " for " << s.cena;
    EXPECT_EQ(K::brojDijamanata, s.posle);
  }
}

TEST_F(DressUpSobaTest, TheFirstVideoTapOffersTheVideoAndLaterTapsAskTheBridge) {
  Otvori();
  K::imaVideoReklame = true;
  Izlozi(K::WatchVideo, 0, 0);
  soba->ClickedSelectedButton();
  engine.Step(kFrame);
  EXPECT_EQ(WatchVideoAwesome::lokacijaVideo, "dressup");
  // The stored key is what tells the first tap from later ones, so the second tap below goes
  // straight to the bridge.
  EXPECT_TRUE(KeyStore::HasKey(DressUpSoba::kKljucPrviVideo));
  EXPECT_EQ(most->Broj("PustiVideoReklame(dressup)"), 0);
  hub->UgasiSveDijalogeBezPustanjeAnimcije();
  soba->ClickedSelectedButton();
  EXPECT_EQ(most->Broj("PustiVideoReklame(dressup)"), 1);
  EXPECT_TRUE(K::pustenVideoZaDressUp) << "so that the watched video is paid to this screen";
  // The watched video puts the look on without payment.
  soba->OdgledaoVideoZaItem();
  EXPECT_TRUE(Obuceno());
}

TEST_F(DressUpSobaTest, OnlyQuickTapsCount) {
  struct Slucaj {
    int frames;
    bool tap;
  };
  Otvori();
  // The limit lies between 14 and 15 frames; 15 frames at 60 a second are a quarter of a second.
  for (const Slucaj& s : {Slucaj{1, true}, Slucaj{14, true}, Slucaj{15, false}, Slucaj{40, false}}) {
    for (const char* dugme : {"KrznaDuggmeKategorije", "DressUpStrelicaDesno"}) {
      SCOPED_TRACE(std::string(dugme) + " held " + std::to_string(s.frames));
      // Starts from look 0 with category 1 already active, so the category button and the right
      // arrow both page to look 1, and a hold that is too long leaves 0.
      katalog->ViewElement(1, 0);
      soba->ButtonSetActive(1);
      Tapni(dugme, s.frames);
      EXPECT_EQ(katalog->getCurrentElementIndex(1), s.tap ? 1 : 0);
    }
  }
}

TEST_F(DressUpSobaTest, AReleaseFiresOnlyTheButtonPressedLast) {
  Otvori();
  katalog->ViewElement(1, 0);
  // This tap shows that the button works and also leaves it as the last one tapped, which the
  // stray release below must not fire again.
  Tapni("KrznaDuggmeKategorije");
  ASSERT_EQ(katalog->getCurrentElementIndex(1), 1);
  // Down on the bare middle, up over the fur button: no tap on either.
  Pritisni(Ekran("PozadinaCol"));
  Pusti(Ekran("KrznaDuggmeKategorije"));
  EXPECT_EQ(katalog->getCurrentElementIndex(1), 1);
}

TEST_F(DressUpSobaTest, CategoryButtonsAndArrowsPageAndNameTheLook) {
  Otvori();
  EXPECT_EQ(soba->activeButtonIndex, 0);
  EXPECT_TRUE(Vidi("OciDuggmeKategorijeAktivno"));
  const int worn = katalog->getActiveElementIndex(1);
  Tapni("KrznaDuggmeKategorije");
  EXPECT_EQ(katalog->currentCategoryIndex, 1);
  EXPECT_TRUE(Vidi("KrznaDuggmeKategorijeAktivno"));
  EXPECT_FALSE(Vidi("OciDuggmeKategorijeAktivno"));
  EXPECT_EQ(Ime(), katalog->GetCurrentElementName());
  const int prvi = katalog->getCurrentElementIndex(1);
  // Opening a category already moves on to a look other than the worn one; the next tap on the
  // same button pages further, and the left arrow comes back.
  EXPECT_NE(prvi, worn);
  Tapni("KrznaDuggmeKategorije");
  EXPECT_NE(katalog->getCurrentElementIndex(1), prvi);
  Tapni("DressUpStrelicaLevo");
  EXPECT_EQ(katalog->getCurrentElementIndex(1), prvi);
}

TEST_F(DressUpSobaTest, ALongNameIsSetSmallerToStayOnItsCard) {
  Otvori();
  auto* ime = Objekat("DressUpIme")->GetComponent<TextMesh>();
  auto* senka = Objekat("DressUpImeSenka")->GetComponent<TextMesh>();
  const float kartica = Objekat("DressUpImeKartica")->GetComponent<SpriteRenderer>()->size.x;
  const float obicna = ime->characterSize;
  soba->SetElementText("Pyjama de petit dinosaure vert et jaune");
  EXPECT_LT(ime->characterSize, obicna);
  EXPECT_LE(ime->bounds().width, kartica);
  // The shadow is a separate text object, so it has to be scaled along with the name or the two
  // would drift apart.
  EXPECT_FLOAT_EQ(senka->characterSize, ime->characterSize);
  // A short name must return to the normal size, so the fit has to start from that size each time
  // and not from the last shrunken one.
  soba->SetElementText("Bee");
  EXPECT_FLOAT_EQ(ime->characterSize, obicna);
}

TEST_F(DressUpSobaTest, LeavingPutsTheWornLookBackAndSendsTheSummaryOnce) {
  Otvori();
  const int worn = katalog->getActiveElementIndex(1);
  Tapni("KrznaDuggmeKategorije");
  ASSERT_NE(katalog->getCurrentElementIndex(1), worn);
  Tapni("DressUpIzlaz");
  EXPECT_FALSE(Vidi("10ChangeDressUp"));
  EXPECT_FALSE(K::dressUpSobaAktivna);
  EXPECT_EQ(katalog->getActiveElementIndex(1), worn);
  const std::string sazetak = katalog->LookSummary();
  // The stored string is the summary last sent. Leaving compares against it, which is why it must
  // change together with the sending.
  EXPECT_EQ(KeyStore::GetString(DressUpSoba::kKljucPoslato, ""), sazetak);
  EXPECT_TRUE(log.Contains("PosaljiNaFirebaseDresspUpPodatke: " + sazetak));

  // A changed look on a second leave in the same run is stored in the look, not sent again.
  log.Clear();
  Otvori();
  K::level = 3, K::brojKoina = 1000;
  Izlozi(K::Default, 10, 1);
  soba->ClickedSelectedButton();
  soba->Exit();
  EXPECT_FALSE(log.Contains("PosaljiNaFirebaseDresspUpPodatke"));
  // The outfit has changed, yet the stored summary stays the old one, because nothing was sent
  // this time.
  EXPECT_EQ(KeyStore::GetString(DressUpSoba::kKljucPoslato, ""), sazetak);
}

TEST_F(DressUpSobaTest, AnUnchangedSummaryIsNotSentAndLeavesTheTurnForALaterChange) {
  // Storing the present summary beforehand makes this leave look like one with nothing new to
  // report.
  KeyStore::SetString(DressUpSoba::kKljucPoslato, katalog->LookSummary());
  Otvori();
  soba->Exit();
  EXPECT_FALSE(log.Contains("PosaljiNaFirebaseDresspUpPodatke"));
  // Skipping an unchanged summary must not use up the single sending of the run.
  EXPECT_TRUE(DressUpSoba::jednomPosaljiNaFirebase);
}

TEST_F(DressUpSobaTest, DraggingTheMiddleTurnsTheSmallPetAndLeavingStraightensIt) {
  Otvori();
  GameObject* pet = Objekat("ModelRotacija");
  const Vec2 od = Ekran("PozadinaCol");
  Pritisni(od);
  Pomeri({od.x + 40, od.y});
  // One unit of finger travel turns the pet one degree, with the sign reversed: 40 to the right
  // gives -40.
  EXPECT_FLOAT_EQ(pet->transform().localEulerAngles().y, -40);
  Pusti({od.x + 40, od.y});
  // The finger is already up, so this movement must not turn the pet.
  Pomeri({od.x + 90, od.y});
  EXPECT_FLOAT_EQ(pet->transform().localEulerAngles().y, -40);
  Tapni("DressUpIzlaz");
  EXPECT_FLOAT_EQ(pet->transform().localEulerAngles().y, 0);
}

// Runs the same fixture on house scene 18, where the big pet lives, so all the helpers above work
// unchanged.
class DressUpVelikiTest : public DressUpSobaTest {
 protected:
  DressUpVelikiTest() : DressUpSobaTest(18) {}
};

TEST_F(DressUpVelikiTest, TheBigPetDoesNotTurnAndTheNailSalonIsOffered) {
  Otvori();
  EXPECT_TRUE(Vidi("DressUpManikir"));
  const Vec2 od = Ekran("PozadinaCol");
  Pritisni(od);
  // The same 40-unit drag that turns the small pet must leave this one at 0.
  Pomeri({od.x + 40, od.y});
  Pusti({od.x + 40, od.y});
  EXPECT_FLOAT_EQ(Objekat("ModelRotacija")->transform().localEulerAngles().y, 0);
}

TEST_F(DressUpVelikiTest, TheNailSalonLeavesTheHouseFromTheOpenRoom) {
  Otvori();
  Tapni("DressUpManikir");
  // Two seconds of frames let the change of scene finish. The checks after it read the engine and
  // a static field, not objects fetched from the house.
  for (int i = 0; i < 120; ++i) engine.Step(kFrame);
  EXPECT_NE(engine.scenes().activeIndex(), 18);
  EXPECT_FALSE(K::dressUpSobaAktivna);
}

TEST_F(DressUpSobaTest, TheCountersMarkTheRoomAsTheShopsOriginAndTheFriendsButtonOpensTheDrawer) {
  for (const char* brojac : {"DressUpKoini", "DressUpDijamanti"}) {
    Otvori();
    // Cleared on each round, so the second counter cannot pass on the flag the first one raised.
    K::shopIzDressUp = false;
    Tapni(brojac);
    EXPECT_TRUE(K::shopIzDressUp) << brojac;
    EXPECT_TRUE(Vidi("10ChangeDressUp")) << "the coin and diamond shops open nothing yet";
  }
  FacebookEkranPrikazPrijatelja::izDressUp = false;
  Tapni("DressUpPrijatelji");
  EXPECT_TRUE(FacebookEkranPrikazPrijatelja::izDressUp);
  EXPECT_TRUE(Objekat("FacebookEkran")->GetComponent<FacebookEkran>()->prikazan());
}

TEST_F(DressUpSobaTest, BackLeavesOnlyWhenNoDialogWasOpen) {
  Otvori();
  K::level = 3, K::brojKoina = 1000, K::brojDijamanata = 100;
  // A shortfall of 50 is the simplest way to get a dialog up: 1 diamond covers it and 100 are at
  // hand.
  Izlozi(K::Default, 1050, 1);
  soba->ClickedSelectedButton();
  engine.Step(kFrame);
  ASSERT_TRUE(Vidi("30.MenjacnicaDijalog"));
  // One press may close just the topmost thing: the dialog goes and the room stays, and it takes a
  // second press to leave.
  Nazad();
  EXPECT_FALSE(Vidi("30.MenjacnicaDijalog"));
  EXPECT_TRUE(Vidi("10ChangeDressUp"));
  Nazad();
  EXPECT_FALSE(Vidi("10ChangeDressUp"));
}

TEST_F(DressUpSobaTest, TheStripShowsOutfitsAndHatsWhenOnlyTheyHaveNewLooks) {
  auto* strip = Objekat("DressUpKategorije")->GetComponent<Slajder_i_Kliker>();
  katalog->slajder = strip;
  // Marks every look as seen and not new, so the first opening has no badge and the strip rests at
  // its ordinary 1.5.
  for (auto& c : katalog->catArray)
    for (auto& e : c.elements) e.seen = true, e.boolNew = false;
  katalog->SetNewElementsBadgeMainInterface();
  Otvori();
  EXPECT_FLOAT_EQ(strip->x(), 1.5f);
  hub->UpaliPrethodnuSobu();
  DressCharacter::Element& e = katalog->catArray[3].elements[1];
  // Makes one outfit count as new: unseen, not owned, sold for coins and unlocked at level 2,
  // which the level 3 set below has passed.
  e.seen = false, e.bought = false, e.tipOtklj = K::Default, e.unlockAtLvl = 2, e.price = 100;
  K::level = 3;
  // The badges are counted before the room opens, since the strip's position on opening depends on
  // them: with news among the outfits it stands at -1.5.
  katalog->SetNewElementsBadgeMainInterface();
  Otvori();
  EXPECT_FLOAT_EQ(strip->x(), -1.5f);
  EXPECT_TRUE(Vidi("OutFitiDuggmeKategorijeBedz"));
  EXPECT_EQ(Objekat("OutFitiDuggmeKategorijeBedzBroj")->GetComponent<TextMesh>()->text, "1");
}

}  // namespace
}  // namespace bamboo
