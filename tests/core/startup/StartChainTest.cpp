// The entry scene's start chain: the gate, the maker-logo intro, the entry loader and the loader
// toward the tutorial, on the real scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/EntrySceneFixture.h"
#include "core/startup/ForcedUpdateController.h"
#include "core/state/KeyStore.h"
#include "core/startup/LoaderUlaz.h"
#include "core/startup/LoaderZaTutorijal.h"
#include "core/startup/LogoVornhald.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"

namespace bamboo::test {
namespace {

using StartChain = EntrySceneTest;

// The first frame reaches two checks: the gate sets startGame and gameStarted and activates the
// bridge object, but the bridge's own start runs a frame later, so its message to the host is
// counted only after the second Frame. Active returns null for an object that is switched off,
// while Named still finds it.
TEST_F(StartChain, TheGateSwitchesTheBridgeOnInItsFirstFrameAndOnlyOnce) {
  LoadEntryScene();
  EXPECT_EQ(Active("Komunikacija"), nullptr) << "the bridge waits for the gate";
  Frame();
  ASSERT_NE(Active("Komunikacija"), nullptr);
  auto* gate = Named("ForcedUpdateController")->GetComponent<ForcedUpdateController>();
  EXPECT_TRUE(gate->startGame);
  EXPECT_TRUE(gate->gameStarted);
  Frame();
  EXPECT_EQ(host->Count("PokrenutTavrelZaPaljenjeIgre"), 1u) << "the bridge started on the next frame";

  // Switched off again, the bridge stays off: the gate acts once.
  Named("Komunikacija")->SetActive(false);
  Run(0.5);
  EXPECT_EQ(Active("Komunikacija"), nullptr);
  // Guards the test's own premise: two frames plus 0.5 s stay below the first 2 s wait, so no step
  // of the intro can have touched the objects checked above.
  EXPECT_LT(engine.time().time(), 2.0) << "all before the intro's first wait ends";
}

TEST_F(StartChain, AForcedUpdateHoldsTheBridgeBack) {
  LoadEntryScene();
  // The flag has to be set before any frame runs, since the gate acts in its first one. The 0.2 s
  // that follow are about twelve frames, where an open gate needs one.
  Named("ForcedUpdateController")->GetComponent<ForcedUpdateController>()->forcedUpdateShown = true;
  Run(0.2);
  EXPECT_EQ(Active("Komunikacija"), nullptr);
}

// When each step of the timeline happens, from the waits 2, 1, 0.5, 0.5, 7 x 0.166, 0.25, 0.75
// and 0.9 s. The timeline starts on the intro's first frame (1/60 s), and a wait ends on the first
// frame at or after its time, so each step may come up to a frame late for every wait before it.
TEST_F(StartChain, TheIntroTimelineRunsItsStepsAtTheirTimes) {
  LoadEntryScene();
  auto* logo = Named("LogoVornhald")->GetComponent<LogoVornhald>();
  struct Seen {
    int stanje;
    double at;
  };
  std::vector<Seen> changes;
  // -1 stands for "not seen yet". The mark lambda fills a slot once, so each slot ends up holding
  // the first frame at which its condition held, even if the clip stops or the object is hidden
  // later.
  double klip1 = -1, klip2 = -1, kockica = -1, narHide = -1, sakrij = -1, bela = -1, kraj = -1, linije = -1;
  auto* k1 = Named("Klip1")->GetComponent<AudioSource>();
  auto* k2 = Named("Klip2")->GetComponent<AudioSource>();
  int last = logo->stanje;
  EXPECT_EQ(last, -1);
  // The last step is due at 7.062 s and may come 15 frames (0.25 s) late, at 7.312 s, so 7.5 s
  // covers the whole timeline.
  while (engine.time().time() < 7.5) {
    Frame();
    double t = engine.time().time();
    // The assignment inside the initializer moves last along with the record, so each state is
    // noted once, with the time of the frame that first showed it. Two changes within one frame
    // would leave a single record and fail the size check below.
    if (logo->stanje != last) changes.push_back({last = logo->stanje, t});
    auto mark = [t](double& slot, bool now) {
      if (slot < 0 && now) slot = t;
    };
    mark(klip1, k1->isPlaying());
    mark(klip2, k2->isPlaying());
    mark(kockica, Named("Kockica")->GetComponent<Animation>()->IsPlaying("Kockica"));
    mark(narHide, Named("NarandzastaPoz")->GetComponent<Animation>()->IsPlaying("narHide"));
    mark(sakrij, Named("Prekriveno")->GetComponent<Animation>()->IsPlaying("sakrij"));
    mark(bela, Named("BelaPozadina")->activeSelf() && Named("Finalna")->activeSelf());
    mark(linije, Named("Linije")->activeSelf() && Named("Prekriveno")->activeSelf());
    mark(kraj, !Named("VornhaldAnimacija")->activeSelf() && Named("GodineIPolEkran")->activeSelf());
    if (t < 0.1) {
      EXPECT_TRUE(Named("VornhaldAnimacija")->activeSelf());
      EXPECT_FALSE(Named("GodineIPolEkran")->activeSelf());
    }
  }

  // Running sums of the waits: 2, 2 + 1 = 3, 3.5, 4, then seven steps of 0.166 up to 5.162, then
  // 5.412, 6.162 and 7.062. The step arguments below are indexes into this array, so a changed
  // wait shifts every later entry.
  const double steps[] = {2, 3, 3.5, 4, 4.166, 4.332, 4.498, 4.664, 4.83, 4.996, 5.162, 5.412, 6.162, 7.062};
  auto expectAt = [&](double seen, int step, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_GE(seen, steps[step] - 1e-6);
    // Step n has n + 1 waits behind it, each up to a frame late, plus the frame on which the
    // timeline starts. Step 0 may therefore fall between 2 and 2.033 s, and step 13 between 7.062
    // and 7.312 s. The 1e-6 absorbs rounding in the summed frame times.
    EXPECT_LE(seen, steps[step] + (step + 2) * kFrame + 1e-6);
  };
  // An ASSERT, because the loop below uses the same index for stepOfState, which has exactly ten
  // entries.
  ASSERT_EQ(changes.size(), 10u);
  // Which step brings each state. Step 2 (3.5 s) plays the first sound and changes no state, so
  // state 2 belongs to step 3. States 2 to 8 then follow 0.166 s apart, steps 10 and 11 change no
  // state either, and state 9 comes with step 12 at 6.162 s.
  const int stepOfState[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 12};
  for (size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].stanje, static_cast<int>(i));
    expectAt(changes[i].at, stepOfState[i], "state change");
  }
  expectAt(linije, 0, "lines and cover on");
  expectAt(klip1, 2, "first sound");
  expectAt(bela, 3, "white background and final logo on");
  expectAt(kockica, 3, "cube clip");
  expectAt(narHide, 10, "orange hides");
  expectAt(sakrij, 10, "cover hides");
  expectAt(klip2, 11, "second sound");
  expectAt(kraj, 13, "intro off, age screen on");
}

TEST_F(StartChain, StarsComeFirstAndEachLineFoldsAtItsOwnSpeed) {
  LoadEntryScene();
  auto* logo = Named("LogoVornhald")->GetComponent<LogoVornhald>();
  auto scaleY = [this](int line) { return Named("Linija" + std::to_string(line))->transform().localScale().y; };
  while (logo->stanje < 0) Frame();
  Frame();
  EXPECT_TRUE(Named("zvezdica1")->activeSelf());
  EXPECT_FALSE(Named("zvezdica2")->activeSelf());
  while (logo->stanje < 1) Frame();
  Frame();
  EXPECT_TRUE(Named("zvezdica2")->activeSelf());
  for (int line = 1; line <= 7; ++line) EXPECT_FLOAT_EQ(scaleY(line), 1) << "the stars' states move no line";

  for (int line = 1; line <= 7; ++line) {
    SCOPED_TRACE("line " + std::to_string(line));
    while (logo->stanje < line + 1) Frame();
    // The state changes after the updates of its frame; the line moves from the next frame on.
    Frame();
    float speed = LogoVornhald::kBrzineLinija[static_cast<size_t>(line - 1)];
    // One frame takes speed / 60 off the height. At 7.0 that leaves 0.8833 and at 6.77 it leaves
    // 0.8872, so a tolerance of 1e-4 still tells neighbouring speeds apart. The width has to stay
    // at 1.
    EXPECT_NEAR(scaleY(line), 1 - speed * kFrame, 1e-4);
    EXPECT_FLOAT_EQ(Named("Linija" + std::to_string(line))->transform().localScale().x, 1);
    if (line < 7) {
      EXPECT_FLOAT_EQ(scaleY(line + 1), 1) << "the next line waits for its state";
    }
  }
  EXPECT_FLOAT_EQ(LogoVornhald::kBrzineLinija[2], 6.77f);
  EXPECT_FLOAT_EQ(LogoVornhald::kBrzineLinija[6], 7.0f);
  while (logo->stanje < 9) Frame();
  // Exactly 0 also means that the fold stops there: ten frames at speed 7 would take off 1.17,
  // which without a stop would turn the line upside down.
  EXPECT_FLOAT_EQ(scaleY(1), 0) << "a line folds all the way within its 0.166 s";
}

TEST_F(StartChain, TheLastStateDarkensTheLightAndTheNextSceneGetsItBack) {
  LoadEntryScene();
  auto* logo = Named("LogoVornhald")->GetComponent<LogoVornhald>();
  Presentation& p = Presentation::Of(engine);
  // The check inside the loop includes the frame that switches to state 9. The light is still full
  // there, because the state changes after that frame's updates.
  while (logo->stanje < 9) {
    Frame();
    EXPECT_EQ(p.ambientLight, (Color{1, 1, 1, 1}));
  }
  Frame();
  // Each frame keeps 1 - 4/60 = 0.9333 of the light, so it fades by a factor and not by a fixed
  // amount: 0.9333 after one frame, 0.8711 after two.
  EXPECT_NEAR(p.ambientLight.r, 1 - 4 * kFrame, 1e-5);
  EXPECT_NEAR(p.ambientLight.b, 1 - 4 * kFrame, 1e-5);
  float before = p.ambientLight.g;
  Frame();
  EXPECT_NEAR(p.ambientLight.g, before * (1 - 4 * kFrame), 1e-5);
  while (Named("VornhaldAnimacija")->activeSelf()) Frame();
  // The intro goes off 0.9 s after state 9, about 54 frames: 0.9333 to the power 54 is about
  // 0.024. Alpha takes no part in the fade.
  EXPECT_LT(p.ambientLight.r, 0.03f);
  EXPECT_FLOAT_EQ(p.ambientLight.a, 1);
  EXPECT_TRUE(Named("IntroKamera")->GetComponent<Camera>()->applyAmbientLight);
  EXPECT_FALSE(Named("GodineKamera")->GetComponent<Camera>()->applyAmbientLight) << "the age screen is not dark";

  // The dimmed light lives in the engine's Presentation and not in the scene, so it would carry
  // over into the next scene if loading did not restore it.
  ASSERT_TRUE(engine.scenes().LoadSceneNow(1));
  EXPECT_EQ(p.ambientLight, (Color{1, 1, 1, 1}));
}

// The entry loader's two ways: the very first start goes to the tutorial (and marks it), every
// later one to the house; either way through the loader scene, loaded asynchronously.
TEST_F(StartChain, TheEntryLoaderSendsTheFirstStartToTheTutorialAndLaterOnesToTheHouse) {
  struct Case {
    bool watched;
    int target;
  };
  for (Case c : {Case{false, 13}, Case{true, 2}}) {
    SCOPED_TRACE(c.watched ? "a later start" : "the first start");
    // The launch state is static and the stored key survives from round to round: the first case
    // itself leaves "aaa" behind. Both are cleared so that each case starts from its own
    // condition.
    MedjuScenaLoader::ResetLaunchState();
    KeyStore::DeleteKey("OdgledaoIntroIGodine");
    if (c.watched) KeyStore::SetString("OdgledaoIntroIGodine", "aaa");
    LogCapture log;
    LoadEntryScene();
    Frame();
    GameObject* loader = Named("LoaderUlaz");
    // Ugasi is set while the loader is still inactive, because the loader hides that object in the
    // first frame after it is switched on.
    loader->GetComponent<LoaderUlaz>()->Ugasi = Named("GodineIPolEkran");
    Named("GodineIPolEkran")->SetActive(true);
    loader->SetActive(true);
    Frame();
    EXPECT_FALSE(Named("GodineIPolEkran")->activeSelf()) << "Ugasi is hidden";
    EXPECT_EQ(MedjuScenaLoader::sceneForLoadMedjuscena, c.target);
    EXPECT_EQ(store.GetString("OdgledaoIntroIGodine"), "aaa");
    // The operation is taken from the loader while the entry scene still exists. Later checks go
    // through op, since the scene change removes the loader object.
    auto op = loader->GetComponent<LoaderUlaz>()->async;
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(engine.scenes().activeIndex(), 0) << "the load takes a few frames";
    EXPECT_FALSE(log.Contains("Loading complete MedjuScena"));
    // The bound makes a load that hangs end in a failed check instead of an endless loop. As long
    // as the old scene is active, progress must stay below 1.
    for (int i = 0; i < SceneManager::kAsyncFrames + 2 && engine.scenes().activeIndex() != 1; ++i) {
      EXPECT_LT(op->progress(), 1.0f);
      Frame();
    }
    EXPECT_EQ(engine.scenes().activeIndex(), 1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(log.Count("Loading complete MedjuScena"), 1u);
    EXPECT_EQ(MedjuScenaLoader::numberForSplash, 1) << "the entry loader does not pick a splash";
    EXPECT_TRUE(RunUntilScene(c.target == 2 ? 2 : 13)) << "the loader scene goes on to the target";
  }
}

TEST_F(StartChain, TheTutorialLoaderKeepsTheFirstSplashUntilTheLoaderSceneHasRun) {
  for (bool first : {true, false}) {
    SCOPED_TRACE(first ? "first load of the launch" : "a later load");
    MedjuScenaLoader::ResetLaunchState();
    // Set after the reset, so that the value of this round is the one the loader sees.
    MedjuScenaLoader::firstLoader = first;
    LogCapture log;
    LoadEntryScene();
    Frame();
    GameObject* loader = Named("LoaderZaTutorijal");
    loader->SetActive(true);
    Frame();
    EXPECT_EQ(MedjuScenaLoader::sceneForLoadMedjuscena, 13);
    auto* splash = loader->Find("splash 1")->GetComponent<SpriteRenderer>();
    int n = MedjuScenaLoader::numberForSplash;
    if (first) {
      EXPECT_EQ(n, 1);
      EXPECT_EQ(splash->sprite, "");
    } else {
      // 1 is also a valid pick, so the number alone does not show that a splash was chosen. The
      // sprite path does: a pick of 2 must give "Splash/2".
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 3);
      EXPECT_EQ(splash->sprite, "Splash/" + std::to_string(n));
    }
    EXPECT_TRUE(RunUntilScene(1));
    EXPECT_EQ(log.Count("Loading complete MedjuScena"), 1u);
    EXPECT_TRUE(RunUntilScene(13));
  }
}

// The bridge outlives the entry scene; answers of the host that come after it has gone find no
// prompt or loader to switch on, and the language is still stored.
TEST_F(StartChain, HostAnswersAfterTheEntrySceneHasGoneAreHarmless) {
  LoadEntryScene();
  Frame();
  // The first frame lets the gate switch the bridge on, the second runs the bridge's start, after
  // which its references to the scene's objects are set.
  Frame();
  auto* bridge = Active("Komunikacija")->GetComponent<Komunikacija>();
  EXPECT_EQ(bridge->xmlObjekat, Named("XmlObjekat"));
  EXPECT_EQ(bridge->loader, Named("LoaderUlaz"));
  Named("LoaderUlaz")->SetActive(true);
  ASSERT_TRUE(RunUntilScene(1));
  // The references read as null once their objects are gone with the scene, and this is what the
  // answers posted below have to cope with.
  EXPECT_EQ(bridge->loader, nullptr);
  EXPECT_EQ(bridge->xmlObjekat, nullptr);
  EXPECT_EQ(bridge->mikrofonEkranAndroid, nullptr);
  EXPECT_EQ(bridge->mikrofonEkranAndroid2, nullptr);
  HostCallbacks& callbacks = InstallHostCallbacks(engine);
  callbacks.Post("PrikaziPrviDijalog", "microphone");
  callbacks.Post("PrikaziDrugiDijalog", "microphone");
  callbacks.Post("ImaPermisiju", "microphone");
  callbacks.Post("PodesiJezik", "Srpski");
  // The language is checked after 3.5 s of frames, so the test does not depend on whether an
  // answer is handled at once or in a later frame.
  Run(3.5);
  EXPECT_EQ(store.GetString("jezik"), "Srpski");
}

}  // namespace
}  // namespace bamboo::test
