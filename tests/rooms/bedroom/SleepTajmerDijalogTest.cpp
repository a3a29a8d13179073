// The sleep dialogs over a sleeping pet in the real house scene: the diamond wake and its 3 s
// run-down, the shop and video buttons, and the Back key. The bridge is a recorder.
#include <gtest/gtest.h>

#include "economy/shop/ShopZaCoinsEkran.h"

#include <string>
#include <vector>

#include "../../core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/needs/KontrolaTajmeraSpavanje.h"
#include "rooms/bedroom/SleepTajmerBezDijamanata.h"
#include "rooms/bedroom/SleepTajmerNormal.h"
#include "rooms/bedroom/SpavacaSoba.h"

namespace bamboo {
namespace {

// Steps the whole house scene in fixed frames and drives its two sleep dialogs through their own
// handlers, messages sent by name, and queued key and pointer input. The fixture finds the scene's
// components once, and Uspavaj then puts the pet to bed with the real lamp. The diamond balance
// handed to Uspavaj decides which dialog comes up, so it has to be settled before that call. The
// checks read the static Konstante, the stored sleep key, the visible objects and the recorded
// calls.
constexpr double kFrame = 1.0 / 60;

// ProveriVideoReklame and Reklame are accepted but leave no trace, so the lists compared in the
// video cases hold just PustiVideoReklame and RazneFunkcije calls.
class MostZapisnik : public Component {
  BAMBOO_COMPONENT(MostZapisnik)
 public:
  std::vector<std::string> pozivi;
  // Ties each method to the string it is called by. The strings have to match the names the game
  // sends, or the call never reaches the recorder.
  static void RegisterMethods(auto& t) {
    using Z = MostZapisnik;
    t.Add("ProveriVideoReklame", &Z::ProveriVideoReklame);
    t.Add("PustiVideoReklame", &Z::PustiVideoReklame);
    t.Add("RazneFunkcije", &Z::RazneFunkcije);
    t.Add("Reklame", &Z::Reklame);
  }
  void ProveriVideoReklame(std::string) {}
  void PustiVideoReklame(std::string p) { pozivi.push_back("PustiVideoReklame(" + p + ")"); }
  void RazneFunkcije(std::string f) { pozivi.push_back("RazneFunkcije(" + f + ")"); }
  void Reklame(std::string) {}
};

}  // namespace

class SleepTajmerTest : public test::KucaTest {
 protected:
  // Every lookup is dereferenced at once, so the scene must already hold an object of each name
  // used here.
  SleepTajmerTest() {
    bridge = engine.Find("Komunikacija")->AddComponent<MostZapisnik>();
    energija = Objekat(KontrolaEnergija::kObjectName)->GetComponent<KontrolaEnergija>();
    tajmer = Objekat("KontrolaTajmeraSpavanje")->GetComponent<KontrolaTajmeraSpavanje>();
    soba = Objekat("3SobaSpavaca2d")->GetComponent<SpavacaSoba>();
    normal = Objekat("5.SleepTajmerDijalogNormal")->GetComponent<SleepTajmerNormal>();
    bez = Objekat("6.SleepTajmerBezDijamanata")->GetComponent<SleepTajmerBezDijamanata>();
  }
  // The flag is static and outlives the fixture; clearing it here keeps a test that quits the game
  // from leaving it set for the next one.
  ~SleepTajmerTest() override { KontrolaEnergija::ubioIgru = false; }

  void Sekunde(double s) {
    // Adding 0.5 rounds to the nearest frame, since the division can land just under a whole
    // number and the cast would then drop a frame: 3.2 s gives 192 steps.
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) engine.Step(kFrame);
  }
  // The pet put to bed with the lamp, with the sleep meter at 50 (the price is 2 diamonds).
  void Uspavaj(int dijamanti) {
    Konstante::brojDijamanata = dijamanti;
    energija->energijaSpavacaSoba = 50;
    hub->UpaliSobuSpavacu();
    engine.Step(kFrame);
    soba->KlikNa3DObjekat(SpavacaSoba::kLampa);
    engine.Step(kFrame);
    // A fatal assertion leaves only this helper, not the test that called it, so a test that
    // depends on the sleep still checks the dialog itself.
    ASSERT_TRUE(Konstante::spavaAvatar);
  }
  std::string Lazno(const char* dijalog) const {
    return Objekat(std::string(dijalog) + ".LaznoVremeText")->GetComponent<TextMesh>()->text;
  }
  Vec2 Ekran(const char* ime) const {
    // A queued pointer event takes screen coordinates, so the object's world position goes through
    // the interface camera and the depth is dropped.
    Vec3 p = Objekat("InterfaceKamera")->GetComponent<Camera>()->WorldToScreenPoint(Objekat(ime)->transform().position());
    return {p.x, p.y};
  }

  MostZapisnik* bridge = nullptr;
  KontrolaEnergija* energija = nullptr;
  KontrolaTajmeraSpavanje* tajmer = nullptr;
  SpavacaSoba* soba = nullptr;
  SleepTajmerNormal* normal = nullptr;
  SleepTajmerBezDijamanata* bez = nullptr;
};

// ---------------------------------------------------------------- the diamond wake

struct SkipSlucaj {
  float ostalo;        // seconds of sleep left
  const char* prvi;    // the time shown when the skip starts
};
class SleepTajmerSkip : public SleepTajmerTest, public ::testing::WithParamInterface<SkipSlucaj> {};

TEST_P(SleepTajmerSkip, TheTimeRunsDownToZeroInThreeSecondsAndThePetWakes) {
  Uspavaj(2);
  ASSERT_TRUE(Vidi("5.SleepTajmerDijalogNormal"));
  // The extra frame is there for the step below to use up, so the tap finds the case's own time:
  // 7500 s is 2 h and 5 min, shown as 02:05:00.
  tajmer->vremePunjenjaSec = GetParam().ostalo + float(kFrame);
  engine.Step(kFrame);
  normal->KlikNa2DObjekat("DijamantDugme");
  EXPECT_EQ(Konstante::brojDijamanata, 0);  // exactly the price
  EXPECT_EQ(Lazno("5"), GetParam().prvi);
  EXPECT_TRUE(Vidi("5.LaznoVreme"));
  EXPECT_FALSE(Vidi("5.CeoEkran"));
  // The stored key changes at the tap itself, not when the three seconds are over.
  EXPECT_EQ(KeyStore::GetString(SpavacaSoba::kKljuc, ""), "ne");

  // Never back up, and once under an hour never the three-field form again.
  std::vector<std::string> prikazano{Lazno("5")};
  // Three seconds are 180 frames; one more is allowed, and the loop ends early once the running
  // time is hidden.
  for (int i = 0; i < 181 && Vidi("5.LaznoVreme"); ++i) {
    engine.Step(kFrame);
    prikazano.push_back(Lazno("5"));
  }
  EXPECT_EQ(prikazano.back(), "00:00");
  // The list starts with one entry, so 170 entries mean at least 169 frames, about 2.8 s: a time
  // that jumped straight to zero would fail here.
  EXPECT_GE(prikazano.size(), 170u);
  for (size_t i = 1; i < prikazano.size(); ++i) {
    // HH:MM:SS has eight characters and MM:SS five, so a length that never grows means the hours
    // never come back.
    EXPECT_LE(prikazano[i].size(), prikazano[i - 1].size()) << prikazano[i - 1] << " -> " << prikazano[i];
    if (prikazano[i].size() == prikazano[i - 1].size()) {
      // Zero-padded times of equal length sort as text in the same order as in time, so no parsing
      // is needed: "01:59:59" comes before "02:00:00".
      EXPECT_LE(prikazano[i], prikazano[i - 1]);
    }
  }
  engine.Step(kFrame);
  EXPECT_FALSE(Konstante::spavaAvatar);
  EXPECT_EQ(energija->VratiEnergijuSpavaca(), 100);
  EXPECT_FALSE(Vidi("5.SleepTajmerDijalogNormal"));
  EXPECT_FALSE(soba->UgasenoSvetlo);
}

// One case well over an hour, one exactly on it, which still shows three fields, and one under a
// minute, which starts with two.
INSTANTIATE_TEST_SUITE_P(Slucajevi, SleepTajmerSkip,
                         ::testing::Values(SkipSlucaj{7500, "02:05:00"}, SkipSlucaj{3600, "01:00:00"},
                                           SkipSlucaj{59, "00:59"}));

TEST_F(SleepTajmerTest, ABalanceShortOfThePriceAtTheTapPaysNothing) {
  Uspavaj(2);
  // The dialog was opened with enough diamonds and the balance drops afterwards, so the price has
  // to be checked again at the tap.
  Konstante::brojDijamanata = 1;
  normal->KlikNa2DObjekat("DijamantDugme");
  // Longer than the 3 s run-down: had one started, the pet would be awake by now.
  Sekunde(3.2);
  EXPECT_EQ(Konstante::brojDijamanata, 1);
  EXPECT_TRUE(Konstante::spavaAvatar);
  EXPECT_TRUE(Vidi("5.SleepTajmerDijalogNormal"));
  EXPECT_FALSE(normal->upaliTajmer);
}

TEST_F(SleepTajmerTest, ASkipCutShortByTheLampLeavesTheDialogWhole) {
  Uspavaj(0);
  Sekunde(4);
  bez->OdgledaoVideoSkipSleep();
  // One second into the three, so the lamp interrupts a run-down that is still on the screen.
  Sekunde(1);
  ASSERT_TRUE(Vidi("6.LaznoVreme"));
  soba->KlikNa3DObjekat(SpavacaSoba::kLampa);
  engine.Step(kFrame);
  ASSERT_FALSE(Konstante::spavaAvatar);
  Sekunde(4);  // the waking reaction holds taps
  // A full meter would only darken the room; at 50 the lamp puts the pet to bed again.
  energija->energijaSpavacaSoba = 50;
  soba->KlikNa3DObjekat(SpavacaSoba::kLampa);  // asleep again, dialog 6 again
  engine.Step(kFrame);
  ASSERT_TRUE(Vidi("6.SleepTajmerBezDijamanata"));
  EXPECT_TRUE(Vidi("6.CeoEkran"));
  EXPECT_TRUE(Vidi("6.SleepTajmerVreme"));
  EXPECT_FALSE(Vidi("6.LaznoVreme"));
  EXPECT_FALSE(Vidi("6.SkipEfekat"));
}

// ---------------------------------------------------------------- shop and video

struct ShopSlucaj {
  // The balance has to agree with the dialog named in the same row: 5 diamonds bring up dialog 5,
  // none brings up dialog 6.
  int dijamanti;
  const char* dijalog;
  const char* dugme;
};
class SleepTajmerShop : public SleepTajmerTest, public ::testing::WithParamInterface<ShopSlucaj> {};

// The diamond-shop request opens nothing in the house: the dialog closes and the flag waits for a
// later closing of the shop to bring the player back to the sleep dialog.
TEST_P(SleepTajmerShop, TheShopButtonsCloseTheDialogAndRememberToComeBack) {
  Uspavaj(GetParam().dijamanti);
  ASSERT_TRUE(Vidi(GetParam().dijalog));
  // The two dialogs are different classes, so the tap is sent by name and one test body serves
  // both.
  Objekat(GetParam().dijalog)->SendMessage("KlikNa2DObjekat", std::string(GetParam().dugme));
  engine.Step(kFrame);
  EXPECT_TRUE(Konstante::vratiMeNaDijalogSpavanja);
  EXPECT_FALSE(Vidi(GetParam().dijalog));
  EXPECT_FALSE(Vidi("6.ShopZaCoinsEkran"));
  EXPECT_TRUE(Konstante::spavaAvatar);
}

// Woken with the lamp after the shop button, the pet no longer asks for its dialog: opening and
// closing the chest shop in the living room then leads back to the living room with its counters
// and room bar, not to a sleep dialog over it.
TEST_F(SleepTajmerTest, WakingThePetForgetsTheSleepDialogTheShopWouldReopen) {
  Uspavaj(5);
  normal->KlikNa2DObjekat("ShopDugme");
  engine.Step(kFrame);
  ASSERT_TRUE(Konstante::vratiMeNaDijalogSpavanja);
  Konstante::zabranaKlika = false;  // no reaction of the pet holds the lamp back
  soba->KlikNa3DObjekat(SpavacaSoba::kLampa);
  engine.Step(kFrame);
  ASSERT_FALSE(Konstante::spavaAvatar);
  EXPECT_FALSE(Konstante::vratiMeNaDijalogSpavanja);
  hub->UpaliSobuDnevnu();
  hub->UpaliShopZaPremium();
  Sekunde(0.2);
  ASSERT_TRUE(Vidi("6.ShopZaCoinsEkran"));
  // The button's name is matched as text, so its spelling here must stay the same as in the shop.
  Objekat("6.ShopZaCoinsEkran")->GetComponent<ShopZaCoinsEkran>()->KlikNa2DObjekat("CloseDuggme");
  Sekunde(0.2);
  EXPECT_FALSE(Vidi("5.SleepTajmerDijalogNormal"));
  EXPECT_FALSE(Vidi("6.SleepTajmerBezDijamanata"));
  EXPECT_TRUE(Vidi("0DnevnaSoba2d"));
  EXPECT_TRUE(Vidi("ZajednickoZaSobe"));
  EXPECT_TRUE(Vidi("KoiniBrojTekst"));
}

// In dialog 6 the inactive diamond button leads to the shop just as the shop button does.
INSTANTIATE_TEST_SUITE_P(Slucajevi, SleepTajmerShop,
                         ::testing::Values(ShopSlucaj{5, "5.SleepTajmerDijalogNormal", "ShopDugme"},
                                           ShopSlucaj{0, "6.SleepTajmerBezDijamanata", "ShopDugme"},
                                           ShopSlucaj{0, "6.SleepTajmerBezDijamanata", "DijamantDugmeNeaktivno"}));

struct VideoSlucaj {
  bool video, net;
  std::vector<std::string> pozivi;
};
class SleepTajmerVideo : public SleepTajmerTest, public ::testing::WithParamInterface<VideoSlucaj> {};

TEST_P(SleepTajmerVideo, TheVideoButtonAsksForTheVideoOrSaysThereIsNoNetwork) {
  Uspavaj(0);
  // Both flags change while the dialog is already open, and more than a second passes before its
  // buttons are checked against them.
  Konstante::imaVideoReklame = GetParam().video;
  Konstante::ImaNet = GetParam().net;
  Sekunde(1.1);
  EXPECT_EQ(Vidi("WatchVideoToSkipSleepDugme"), GetParam().video);
  EXPECT_EQ(Vidi("ShopDugme"), !GetParam().video);
  // Calls made while the pet fell asleep are dropped, so the comparison sees only what the tap
  // asked for.
  bridge->pozivi.clear();
  bez->KlikNa2DObjekat("WatchVideoToSkipSleepDugme");
  EXPECT_EQ(bridge->pozivi, GetParam().pozivi);
}

// With the network up but no video ready, the tap asks for nothing at all.
INSTANTIATE_TEST_SUITE_P(Slucajevi, SleepTajmerVideo,
                         ::testing::Values(VideoSlucaj{true, true, {"PustiVideoReklame(skipSleep)"}},
                                           VideoSlucaj{false, false, {"RazneFunkcije(NemaNetToast)"}},
                                           VideoSlucaj{false, true, {}}));

TEST_F(SleepTajmerTest, AWatchedVideoWakesThePetLikeDiamonds) {
  Uspavaj(0);
  Objekat("6.SleepTajmerBezDijamanata")->SendMessage("OdgledaoVideoSkipSleep");
  Sekunde(3.2);
  EXPECT_FALSE(Konstante::spavaAvatar);
  EXPECT_EQ(energija->VratiEnergijuSpavaca(), 100);
  EXPECT_EQ(Konstante::brojDijamanata, 0);
}

TEST_F(SleepTajmerTest, TheVideoBoxMovesInWhileDialogSixIsShown) {
  GameObject* kutija = Objekat("6.KutijaVideo");
  const Vec3 pre = kutija->transform().localPosition();
  Uspavaj(0);
  const Vec3 mesto = kutija->transform().localPosition();
  EXPECT_NEAR(mesto.x, 0.0691f, 1e-6);
  EXPECT_NEAR(mesto.y, 0.1278f, 1e-6);
  EXPECT_NEAR(mesto.z, -0.062f, 1e-6);
  hub->UgasiSveDijaloge();
  // The comparison is exact, so the old position has to be kept and put back; adding and then
  // subtracting an offset could differ in the last bits.
  EXPECT_EQ(kutija->transform().localPosition(), pre);
}

// ---------------------------------------------------------------- Back and the reopening timer

TEST_F(SleepTajmerTest, BackQuitsSafelyWithThePetLeftAsleep) {
  Uspavaj(5);
  // The key is made to disagree with the sleeping pet, so a "da" afterwards can only have been
  // written while handling Back.
  KeyStore::SetString(SpavacaSoba::kKljuc, "ne");
  Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
  engine.Step(kFrame);
  EXPECT_TRUE(engine.hasQuit());
  EXPECT_EQ(KeyStore::GetString(SpavacaSoba::kKljuc, ""), "da");
}

TEST_F(SleepTajmerTest, BackUnderAnAdvertOnlyAsksTheBridgeToTakeItAway) {
  Uspavaj(5);
  Konstante::Chartboost = true;
  Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
  engine.Step(kFrame);
  EXPECT_FALSE(engine.quitRequested());
  EXPECT_GE(most->Broj("SkloniChartboost"), 1);
}

TEST_F(SleepTajmerTest, TheLittleTimerBringsBackAClosedSleepDialog) {
  Uspavaj(5);
  normal->KlikNa2DObjekat("CoinsHolderDugme");
  engine.Step(kFrame);
  ASSERT_FALSE(Vidi("5.SleepTajmerDijalogNormal"));
  ASSERT_TRUE(Vidi(SpavacaSoba::kTajmerDugme));
  // The position is read while the button is shown, and the same point serves for press and
  // release, which go into separate frames to make a tap.
  const Vec2 p = Ekran(SpavacaSoba::kTajmerDugme);
  Input::Of(engine).QueuePointerDown(p);
  engine.Step(kFrame);
  Input::Of(engine).QueuePointerUp(p);
  engine.Step(kFrame);
  engine.Step(kFrame);
  EXPECT_TRUE(Vidi("5.SleepTajmerDijalogNormal"));
  EXPECT_FALSE(Vidi(SpavacaSoba::kTajmerDugme));
}

}  // namespace bamboo
