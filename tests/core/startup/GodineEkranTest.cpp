// The age and gender screen on the real entry scene: confirming, the gender toggle, the arrows,
// the snapping list and its rows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "core/EntrySceneFixture.h"
#include "core/startup/ForcedUpdateController.h"
#include "core/startup/GodineEkran.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/Jezici.h"
#include "core/startup/SnapujSlider.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/Log.h"
#include "engine/ui/ScrollRect.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

// Where the gender knob stops on either side of its track, and the track's height.
constexpr float kKrajToggla = 0.791f, kVisinaToggla = 1.744f;

// The helpers pass this name on to Tap, Screen and ScreenOf, which turn places in the scene into
// pointer positions as this camera sees them.
constexpr const char* kKamera = "GodineKamera";

// Every helper looks its object up by name at the moment it is called. Some tests load the scene
// again inside a loop, and a pointer kept from the previous load would then refer to an object of
// the old scene.
class AgeScreen : public EntrySceneTest {
 protected:
  // The fixed default clock is what the literal years in the tests rest on: 2026 less the default
  // age 21 gives 2005, and age 0 gives 2026.
  explicit AgeScreen(const char* clock = "2026-06-01T10:00:00") : EntrySceneTest(clock) {}

  GodineEkran& ekran() { return *Named("GodineIPolEkran")->GetComponent<GodineEkran>(); }
  SnapujSlider& lista() { return *Named("ListaGodina")->GetComponent<SnapujSlider>(); }
  ScrollRect& scroll() { return *Named("ListaGodina")->GetComponent<ScrollRect>(); }
  // One row is 75 units of content, so position n rests at n * 75: age 21 lies at 1575.
  float SadrzajY() { return Named("Sadrzaj")->transform().localPosition().y; }
  float KnobX() { return Named("TogglePol")->transform().localPosition().x; }
  // True only while the clip is still playing, so ask right after the tap and before any longer
  // Settle.
  bool Zvuk() { return Named("DugmeZvuk")->GetComponent<AudioSource>()->isPlaying(); }
  // The screen point of a world point on the toggle's line.
  Vec2 NaToglu(float x) { return Screen({x, kVisinaToggla, 0}, kKamera); }
  // An arrow or a drag sets the target at once, but the content and the knob glide there over
  // later frames. Positions are compared only after this wait.
  void Settle(double seconds = 1) { Run(seconds); }
  // Null when no such call was recorded, which is how tests check that nothing was confirmed.
  // Argument 0 is the year of birth, argument 1 the gender.
  const RecordingHost::CallRecord* PodesiGodineIPol() { return host->Last("PodesiGodineIPol"); }
};

// Confirming at once sends the default age (21) and gender (2); the year counts from the device
// clock's year. OK sounds, X and Back do not.
TEST_F(AgeScreen, ConfirmingAtOnceStoresAndSendsTheDefaultYearAndGender) {
  // `how` is the name of the button to tap, or "back" for the Back key.
  struct Case {
    const char* how;
    bool sound;
  };
  for (Case c : {Case{"OkDugme", true}, Case{"xDugme", false}, Case{"back", false}}) {
    SCOPED_TRACE(c.how);
    // Wipe what the previous case left behind. Without this the 2005 stored by OK would satisfy
    // the check for X even if X stored nothing, and the launch would no longer count as a first
    // start.
    host->calls.clear();
    KeyStore::DeleteKey("GodishteIgraca");
    KeyStore::DeleteKey("OdgledaoIntroIGodine");
    MedjuScenaLoader::ResetLaunchState();
    LoadWithAgeScreen();
    Run(0.1);
    LogCapture log;
    if (std::string(c.how) == "back") Key(std::string(Input::kBackKey));
    else Tap(c.how, kKamera);
    EXPECT_EQ(store.GetInt("GodishteIgraca"), 2005);
    EXPECT_TRUE(log.Contains("godishte: 2005"));
    EXPECT_TRUE(log.Contains("pol: 2"));
    const auto* call = PodesiGodineIPol();
    // These are ASSERTs because the lines after them dereference the call and read its variants: a
    // null call would crash, and std::get throws on the wrong type.
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->args.size(), 2u);
    ASSERT_TRUE(std::holds_alternative<int>(call->args[0])) << "the year goes as an int";
    ASSERT_TRUE(std::holds_alternative<int>(call->args[1])) << "the gender goes as an int";
    EXPECT_EQ(std::get<int>(call->args[0]), 2005);
    EXPECT_EQ(std::get<int>(call->args[1]), 2);
    EXPECT_TRUE(log.Contains("LogujFlurryDogadjaj: PLAYER_GENDER_FEMALE"));
    EXPECT_TRUE(log.Contains("LogujFlurryDogadjaj: PLAYER_AGE_18_TO_24"));
    EXPECT_EQ(Zvuk(), c.sound);
    EXPECT_TRUE(Named("LoaderUlaz")->activeSelf());
    EXPECT_TRUE(RunUntilScene(1));
    // Read between the two scene changes: scene 1 is the loader, and this value names the scene it
    // opens next.
    EXPECT_EQ(MedjuScenaLoader::sceneForLoadMedjuscena, 13);
    EXPECT_TRUE(RunUntilScene(13)) << "the loader scene hands over before the next case";
  }
}

// The device clock's date and the year of birth confirmed at once (age 21).
class AgeScreenAt : public AgeScreen, public ::testing::WithParamInterface<std::pair<const char*, int>> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so the clock can already be handed
  // to the base constructor here.
  AgeScreenAt() : AgeScreen(GetParam().first) {}
};

// The year is the reference year less 21, with the reference held between 2017 and 2117. 2031 is
// in range and gives 2010; year 1 counts as 2017 and gives 1996; 9999 counts as 2117 and gives
// 2096.
TEST_P(AgeScreenAt, TheYearOfBirthFollowsTheDeviceClockWithinTheGamesYears) {
  LoadWithAgeScreen();
  Tap("OkDugme", kKamera);
  EXPECT_EQ(store.GetInt("GodishteIgraca"), GetParam().second);
  EXPECT_EQ(std::get<int>(PodesiGodineIPol()->args[0]), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Clocks, AgeScreenAt,
                         ::testing::Values(std::pair{"2031-01-01T00:00:05", 2010}, std::pair{"0001-01-01T00:00:05", 1996},
                                           std::pair{"9999-12-31T23:59:00", 2096}));

// A device clock far from today: ages count from a year within the game's range, with a log line.
TEST(ReferentnaGodina, TheDeviceYearIsKeptInTheGamesRange) {
  // Both ends are included: 2016 is the last year raised to 2017, while 2117 itself is kept as it
  // is.
  const std::pair<const char*, int> cases[] = {{"0001-01-01T00:00:00", 2017}, {"2016-12-31T23:59:59", 2017},
                                               {"2026-06-01T10:00:00", 2026}, {"2117-12-31T00:00:00", 2117},
                                               {"9999-12-31T23:59:59", 2117}};
  for (auto [clock, year] : cases) {
    LogCapture log;
    EXPECT_EQ(SnapujSlider::ReferentnaGodina(*DateTime::ParseIso(clock)), year) << clock;
    // The clock text starts with the expected year exactly when nothing was changed, and then no
    // line may be logged. "2016-12-31" does not start with "2017", so one line is due.
    EXPECT_EQ(log.Count("ages are counted from"), std::string(clock).starts_with(std::to_string(year)) ? 0u : 1u)
        << clock;
  }
}

// What the bridge is asked while an advert is up.
class SvedokReklame : public Component {
  BAMBOO_COMPONENT(SvedokReklame)
 public:
  int sklonjena = 0;
  // Registering the method under this name lets a call made by name on the object reach the
  // counter.
  static void RegisterMethods(auto& t) { t.Add("SkloniChartboost", &SvedokReklame::SkloniChartboost); }
  void SkloniChartboost() { ++sklonjena; }
};

TEST_F(AgeScreen, BackOverAnInterstitialOnlyDismissesIt) {
  LoadWithAgeScreen();
  // The counter sits on the bridge's own object, because that is where the screen sends its
  // request.
  auto* svedok = Active("Komunikacija")->AddComponent<SvedokReklame>();
  Konstante::Chartboost = true;
  Key(std::string(Input::kBackKey));
  EXPECT_EQ(svedok->sklonjena, 1) << "the bridge is asked to take the advert down";
  // Confirming would leave three traces: a stored year, a host call and an active loader. All
  // three must be absent.
  EXPECT_FALSE(KeyStore::HasKey("GodishteIgraca"));
  EXPECT_EQ(PodesiGodineIPol(), nullptr);
  EXPECT_FALSE(Named("LoaderUlaz")->activeSelf());
}

TEST_F(AgeScreen, WithoutTheBridgeConfirmingStillStoresAndStartsTheLoader) {
  LoadEntryScene();
  // Must be set before the first frame runs. It keeps the Komunikacija object from becoming
  // active, which the ASSERT below confirms before the test relies on it.
  Named("ForcedUpdateController")->GetComponent<ForcedUpdateController>()->forcedUpdateShown = true;
  Named("LogoVornhald")->SetActive(false);
  Named("GodineIPolEkran")->SetActive(true);
  Frame();
  ASSERT_EQ(Active("Komunikacija"), nullptr);
  Tap("PrivacyPolicyDugme", kKamera);
  EXPECT_TRUE(Zvuk()) << "the privacy button only sounds";
  Tap("OkDugme", kKamera);
  EXPECT_EQ(store.GetInt("GodishteIgraca"), 2005);
  EXPECT_TRUE(host->calls.empty());
  EXPECT_TRUE(Named("LoaderUlaz")->activeSelf());
}

TEST_F(AgeScreen, ThePrivacyButtonAsksTheHostForThePrivacyPolicy) {
  LoadWithAgeScreen();
  Frame();
  Tap("PrivacyPolicyDugme", kKamera);
  const auto* call = host->Last("RazneFunkcije");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(std::get<std::string>(call->args[0]), "PrivacyPolicy");
  EXPECT_TRUE(Zvuk());
  // Both buttons are tapped, so a change made by either one would show in the gender or in the
  // picture.
  Tap("DugmeMuskiPol", kKamera);
  Tap("DugmeZenskiPol", kKamera);
  Settle(0.3);
  EXPECT_EQ(ekran().trenutniPol, 2) << "the gender buttons do not change the gender";
  // The neutral picture stays until the toggle is first used, although the gender already reads 2.
  EXPECT_TRUE(Named("AktivanNeutralni")->activeSelf());
}

// A tap is shorter than the 0.15 s hold, so it flips the value wherever the knob stands. The knob
// starts in the middle with gender 2, so the first tap gives 1 on the left and the second gives 2
// on the right.
TEST_F(AgeScreen, AQuickTapOnTheToggleFlipsTheGender) {
  LoadWithAgeScreen();
  EXPECT_FLOAT_EQ(KnobX(), 0);
  Tap("TogglePol", kKamera);
  EXPECT_TRUE(Zvuk());
  Settle(0.3);
  EXPECT_EQ(ekran().trenutniPol, 1);
  EXPECT_FLOAT_EQ(KnobX(), -kKrajToggla);
  EXPECT_TRUE(Named("AktivanMuski")->activeSelf());
  EXPECT_FALSE(Named("AktivanZenski")->activeSelf());
  EXPECT_FALSE(Named("AktivanNeutralni")->activeSelf());

  Tap("TogglePol", kKamera);
  Settle(0.3);
  EXPECT_EQ(ekran().trenutniPol, 2);
  EXPECT_FLOAT_EQ(KnobX(), kKrajToggla);
  EXPECT_TRUE(Named("AktivanZenski")->activeSelf());
  EXPECT_FALSE(Named("AktivanMuski")->activeSelf());

  Tap("OkDugme", kKamera);
  EXPECT_EQ(std::get<int>(PodesiGodineIPol()->args[1]), 2);
}

// A press held 0.15 s or longer lets the knob go to the side it was let go on; the middle counts
// as left. The knob follows the finger within the track meanwhile and glides at most 0.2 a frame.
TEST_F(AgeScreen, AHeldKnobGoesToTheSideItIsLetGoOn) {
  struct Case {
    float x;
    int pol;
  };
  // 0.0 covers the middle, and 5.0 lies far beyond the track, where the knob has to stop at 0.791.
  for (Case c : {Case{0.1f, 2}, Case{0.0f, 1}, Case{-0.3f, 1}, Case{5.0f, 2}}) {
    SCOPED_TRACE("let go at " + std::to_string(c.x));
    LoadWithAgeScreen();
    Press(ScreenOf("TogglePol", kKamera));
    Move(NaToglu(c.x));
    // Longer than 0.15 s, so the release counts as letting go of a held knob and not as a tap.
    Run(0.2);
    EXPECT_NEAR(KnobX(), std::clamp(c.x, -kKrajToggla, kKrajToggla), 1e-3);
    EXPECT_NEAR(Named("TogglePol")->transform().localPosition().y, kVisinaToggla, 1e-6);
    Release(NaToglu(c.x));
    // Read before settling, to catch a jump: a knob let go at 0.1 may have reached 0.3 at most,
    // not 0.791 already.
    float after = KnobX();
    EXPECT_LE(std::fabs(after - std::clamp(c.x, -kKrajToggla, kKrajToggla)), 0.2f + 1e-5f);
    Settle(0.3);
    EXPECT_EQ(ekran().trenutniPol, c.pol);
    EXPECT_TRUE(Named(c.pol == 1 ? "AktivanMuski" : "AktivanZenski")->activeSelf());
  }
}

TEST_F(AgeScreen, TheArrowsStopAtZeroAndAt77) {
  LoadWithAgeScreen();
  // Setting the index directly saves stepping down from 21. The first tap then goes from 76 to 77
  // and the second must change nothing.
  lista().indexNajblizeg = 76;
  LogCapture log;
  Tap("StrelicaDoleDugme", kKamera);
  EXPECT_TRUE(Zvuk());
  EXPECT_EQ(lista().indexNajblizeg, 77);
  Tap("StrelicaDoleDugme", kKamera);
  EXPECT_EQ(lista().indexNajblizeg, 77);
  Settle(1);
  EXPECT_NEAR(SadrzajY(), 77 * 75, 0.01);
  EXPECT_FALSE(lista().pomerajSeKaPoziciji);
  EXPECT_GT(log.Count("OkiniSlider"), 0u) << "the list ticks as rows pass the middle";

  lista().indexNajblizeg = 1;
  Tap("StrelicaGoreDugme", kKamera);
  EXPECT_EQ(lista().indexNajblizeg, 0);
  Tap("StrelicaGoreDugme", kKamera);
  EXPECT_EQ(lista().indexNajblizeg, 0);
  Settle(1);
  EXPECT_NEAR(SadrzajY(), 0, 0.01);
  Tap("OkDugme", kKamera);
  EXPECT_EQ(store.GetInt("GodishteIgraca"), 2026);
}

TEST_F(AgeScreen, AnArrowOnAMovingListFirstStopsItOnTheNearestPosition) {
  LoadWithAgeScreen();
  Named("Sadrzaj")->transform().setLocalPosition({0, 30 * 75 + 20, 0});
  scroll().setVelocity({0, 400});
  // The handler is called directly, not tapped, so no frame moves the content first. 2270 is
  // nearest to position 30, at 2250, and one step up from there is 29.
  lista().KlikStrelicaGore();
  EXPECT_EQ(scroll().velocity().y, 0);
  EXPECT_EQ(lista().indexNajblizeg, 29);
  Settle(1);
  EXPECT_NEAR(SadrzajY(), 29 * 75, 0.01);
}

// Where the content rests -> the position it glides to: 1 to 79, or 0 when no position is nearer
// than one row; ties keep the lower one.
TEST_F(AgeScreen, TheNearestPositionRule) {
  LoadWithAgeScreen();
  struct Case {
    float y;
    int position;
  };
  // Position 0 is no candidate of its own. At 10, position 1 is 65 away, less than a row, so it
  // wins although 0 is closer. At 0 and at 6000 the nearest candidate is exactly 75 away, which is
  // not nearer than a row, so the result is 0. 112.5 lies midway between 1 and 2 and keeps 1.
  for (Case c : {Case{10, 1}, Case{0, 0}, Case{-50, 0}, Case{37.5f, 1}, Case{112.5f, 1}, Case{150, 2},
                 Case{79 * 75, 79}, Case{80 * 75, 0}, Case{80 * 75 - 10, 79}}) {
    SCOPED_TRACE(c.y);
    Named("Sadrzaj")->transform().setLocalPosition({0, c.y, 0});
    EXPECT_EQ(lista().NajblizaPozicija(), c.position);
  }
}

TEST_F(AgeScreen, AfterAFlingTheListWaitsUntilItIsSlowThenGlidesToTheNearestPosition) {
  LoadWithAgeScreen();
  LogCapture log;
  Named("Sadrzaj")->transform().setLocalPosition({0, 10, 0});
  lista().ZavrsioDrag();
  Frame();
  Settle(1);
  EXPECT_FALSE(lista().pomerajSeKaPoziciji);
  EXPECT_TRUE(log.Contains("krece se ka: 1")) << "resting at 10 goes to 1, not 0";
  EXPECT_NEAR(SadrzajY(), 75, 0.01);

  Named("Sadrzaj")->transform().setLocalPosition({0, 1000, 0});
  scroll().setVelocity({0, 900});
  lista().ZavrsioDrag();
  bool wasSlowWhenItTurned = false;
  // The limit of 600 frames ends the loop if the list never turns, and the ASSERT after it then
  // fails.
  for (int i = 0; i < 600 && !lista().pomerajSeKaPoziciji; ++i) {
    // Taken before the frame, because the frame that starts the glide also sets the velocity to
    // zero.
    float before = std::fabs(scroll().velocity().y);
    Frame();
    if (lista().pomerajSeKaPoziciji) wasSlowWhenItTurned = before <= 2 * SnapujSlider::kBrzinaSmirivanja;
    else EXPECT_GT(before, SnapujSlider::kBrzinaSmirivanja - 10) << "no glide while the list is fast";
  }
  ASSERT_TRUE(lista().pomerajSeKaPoziciji);
  EXPECT_TRUE(wasSlowWhenItTurned);
  EXPECT_EQ(scroll().velocity().y, 0);
  int target = lista().indexNajblizeg;
  // Integer division gives 13, so the target must be at least 14: the list has coasted on in the
  // direction of the fling.
  EXPECT_GT(target, 1000 / 75);
  Settle(1);
  EXPECT_NEAR(SadrzajY(), target * 75, 0.01);
}

// A real drag of the list with the finger: up by about two rows shows older ages.
TEST_F(AgeScreen, DraggingTheListMovesItAndItSnapsToARow) {
  LoadWithAgeScreen();
  Vec2 start = Screen({0, -1.49f, 0}, kKamera);
  Press(start);
  // A row is 0.75 world units high; measuring it on screen keeps the drag at two rows whatever the
  // resolution.
  float rowPixels = Screen({0, 0.75f, 0}, kKamera).y - Screen({0, 0, 0}, kKamera).y;
  for (int i = 1; i <= 8; ++i) Move({start.x, start.y + rowPixels * 2 * i / 8});
  Release({start.x, start.y + rowPixels * 2});
  Settle(4);
  // Two rows from 21 make 23, but the list may coast further after the release. The later checks
  // therefore use the index it really reached.
  EXPECT_GE(lista().indexNajblizeg, 23);
  EXPECT_NEAR(SadrzajY(), lista().indexNajblizeg * 75, 0.01);
  Tap("OkDugme", kKamera);
  EXPECT_EQ(store.GetInt("GodishteIgraca"), 2026 - lista().indexNajblizeg);
}

TEST_F(AgeScreen, RowsReadTheirAgesAndLookByTheirHeight) {
  LoadWithAgeScreen();
  Frame();
  auto text = [this](int age) { return Named("Red" + std::to_string(age))->Find("Broj")->GetComponent<Text>(); };
  EXPECT_EQ(text(0)->text, "0");
  EXPECT_EQ(text(21)->text, "21");
  EXPECT_EQ(text(80)->text, "80");
  auto* middle = Named("Red21")->GetComponent<Animator>();
  // The middle row lies at world height -1.49, the same point the drag test presses.
  EXPECT_NEAR(middle->GetFloat("Blend"), -1.49f, 1e-4) << "Blend is the row's world height";
  EXPECT_FLOAT_EQ(text(21)->color.a, 1);
  EXPECT_GT(text(20)->color.a, 0.3f);
  EXPECT_FLOAT_EQ(text(25)->color.a, 0) << "rows far from the middle are hidden";
  EXPECT_GT(Named("Red21")->transform().localScale().x, Named("Red22")->transform().localScale().x);
  EXPECT_EQ(text(21)->font, kSpecijalniFont) << "English: the rounded font";
}

TEST_F(AgeScreen, TheAgesTakeTheFontOfTheLanguage) {
  // Stored before the scene loads, so that the rows find the language when they start.
  store.SetString("jezik", "Tajlandski");
  LoadWithAgeScreen();
  EXPECT_EQ(Named("Red7")->Find("Broj")->GetComponent<Text>()->font, kThaiFont);
}

}  // namespace
}  // namespace bamboo::test
