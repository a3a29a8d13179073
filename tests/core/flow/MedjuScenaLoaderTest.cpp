// The loader scene (the real resources/scenes/01.json), the transition scenes and the mini-game
// exit loader: targets, splash, logo, bars and the log lines of finished loads.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "core/CoreTest.h"
#include "core/state/KeyStore.h"
#include "core/flow/MedjuScenaLoader.h"
#include "core/flow/MedjuScenaLoaderKaMalom.h"
#include "core/flow/LoaderMiniIgre.h"
#include "core/startup/SetApropriateLogo.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/ui/Interface.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/render/Renderer.h"
#include "engine/services/Resources.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {
namespace {

// Stand-ins for the mini-games' long-lived objects, which the loader knows only by type name.
class HudKontrola : public Component {
  // The loader looks these objects up by type name, so the name given here must stay the same as
  // the one it asks for.
  BAMBOO_COMPONENT(HudKontrola)
};
// No test here adds this component to an object; it stands for the case in which the loader looks
// for a type and finds nothing.
class AudioSources : public Component {
  BAMBOO_COMPONENT(AudioSources)
};
class DataManager : public Component {
  BAMBOO_COMPONENT(DataManager)
};

// Resources without files: counts the unloads the loader asks for.
class CountingResources : public Resources {
 public:
  // Nothing can be loaded through this service, so no picture ever arrives. The splash tests do
  // not need one: they compare the sprite's name, which is plain text.
  std::optional<std::string> LoadText(std::string_view) override { return std::nullopt; }
  std::shared_ptr<const Image> LoadPicture(std::string_view) override { return nullptr; }
  std::optional<std::string> LoadData(std::string_view) override { return std::nullopt; }
  bool Exists(std::string_view) const override { return false; }
  void UnloadUnused() override { ++unloads; }
  int unloads = 0;
};

// The loader keeps its target, splash number and first-run flag in statics, which outlive the
// engine. They are therefore reset before and after each test, and every test begins as a fresh
// launch.
class LoaderTest : public test::CoreTest {
 protected:
  // The engine takes ownership of the service, and the reference is kept to read the counter
  // later. The cast is valid because the object was created as CountingResources in the same
  // expression.
  LoaderTest()
      : resources(static_cast<CountingResources&>(*engine.SetService<Resources>(std::make_unique<CountingResources>()))) {
    MedjuScenaLoader::ResetLaunchState();
    EXPECT_TRUE(engine.scenes().LoadBuildTable()) << engine.scenes().lastError();
  }
  ~LoaderTest() override { MedjuScenaLoader::ResetLaunchState(); }

  // A failed load returns from this helper but not from the calling test, which goes on after the
  // failure is recorded.
  void LoadNow(int index) { ASSERT_TRUE(engine.scenes().LoadSceneNow(index)) << engine.scenes().lastError(); }
  // Steps frames until the scene is no longer `index` (at most two seconds).
  void StepUntilLeft(int index) {
    // 120 frames of 1/60 second make the two seconds. Running out of time is not reported here, so
    // callers check the active scene afterwards. An index of -1 waits for the first scene of an
    // engine that has none loaded yet.
    for (int i = 0; i < 120 && engine.scenes().activeIndex() == index; ++i) engine.Step(1.0 / 60);
  }
  MedjuScenaLoader* Loader() {
    GameObject* o = engine.Find("MedjuScena");
    return o ? o->GetComponent<MedjuScenaLoader>() : nullptr;
  }
  // The placeholder text makes a comparison fail with a readable message when the object is
  // absent, instead of following a null pointer.
  std::string SplashSprite() {
    GameObject* s = engine.Find("MedjuScena/splash 1");
    return s ? s->GetComponent<SpriteRenderer>()->sprite : "<no splash>";
  }
  // The one active variant of the logo, -1 when none or more than one is active.
  int ActiveLogoVariant() {
    GameObject* logo = engine.Find("MedjuScena/Logo");
    if (!logo) return -1;
    int found = -1;
    // A variant is known by its position among the logo's children, so changing their order in the
    // scene changes what the numbers in the language test mean.
    for (size_t i = 0; i < logo->children().size(); ++i)
      if (logo->children()[i]->activeSelf()) {
        if (found != -1) return -1;
        found = int(i);
      }
    return found;
  }

  CountingResources& resources;
};

// The limit lies between 3 and 4: target 2 with a stored size of 3 stays 2, and with 4 it becomes
// 18. Without a stored size it stays 2, and target 13 is left alone at any size.
TEST_F(LoaderTest, TargetTwoBecomesTheBigPetHouseForABigModelAndOtherTargetsStay) {
  const struct {
    int target;
    std::optional<int> velicina;
    int loaded;
  } cases[] = {
      {2, std::nullopt, 2}, {2, 1, 2},  {2, 2, 2},  {2, 3, 2},  {2, 4, 18},
      {2, 5, 18},           {2, 6, 18}, {13, 4, 13}, {13, std::nullopt, 13}, {13, 6, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target << ", velicinaModela "
                                    << (c.velicina ? std::to_string(*c.velicina) : "none"));
    // The key is removed first, or a case without a size would run with the value left by the case
    // before it.
    KeyStore::DeleteKey("velicinaModela");
    if (c.velicina) KeyStore::SetInt("velicinaModela", *c.velicina);
    // Set before the scene is loaded, as the loader takes its target from this static.
    MedjuScenaLoader::sceneForLoadMedjuscena = c.target;
    LoadNow(1);
    LogCapture log;
    StepUntilLeft(1);
    EXPECT_EQ(engine.scenes().activeIndex(), c.loaded);
    // The substitution is written back to the static, so whoever reads the target later sees the
    // house that was really loaded.
    EXPECT_EQ(MedjuScenaLoader::sceneForLoadMedjuscena, c.loaded);
    EXPECT_EQ(log.Count("Loading complete"), 1u);
    EXPECT_FALSE(MedjuScenaLoader::firstLoader);
  }
}

TEST_F(LoaderTest, FirstLoaderOfALaunchShowsSplashOneWithTheLogoInItsPlaceAndUnloadsFirst) {
  // The fixture's reset provides this state; the rest of the test means nothing without it.
  ASSERT_TRUE(MedjuScenaLoader::firstLoader);
  LoadNow(1);
  // One frame is enough for the loader to place the logo, clear the first-run flag and ask for the
  // unload. The checks below are made before the target scene takes over.
  engine.Step(1.0 / 60);
  EXPECT_EQ(SplashSprite(), "Splash/1");
  GameObject* logo = engine.Find("MedjuScena/Logo");
  ASSERT_NE(logo, nullptr);
  Vec3 p = logo->transform().localPosition();
  EXPECT_FLOAT_EQ(p.x, 1.47f);
  EXPECT_FLOAT_EQ(p.y, 6.85f);
  EXPECT_FLOAT_EQ(p.z, 10.94087f);
  EXPECT_FALSE(MedjuScenaLoader::firstLoader);
  // Exactly one request: neither skipped nor repeated within the first frame.
  EXPECT_EQ(resources.unloads, 1);
}

TEST_F(LoaderTest, LaterSplashesMoveTheLogoToTheirFreeCorner) {
  const struct {
    int splash;
    Vec3 position;
  } cases[] = {{2, {-2.013f, 6.027f, 10.94087f}}, {3, {0.06f, 7.29f, 10.94087f}}, {1, {1.47f, 6.85f, 10.94087f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.splash);
    // The first case runs while the first-run flag is still set and yet shows splash 2, so in this
    // scene the number decides the picture, not the flag.
    MedjuScenaLoader::numberForSplash = c.splash;
    LoadNow(1);
    engine.Step(1.0 / 60);
    EXPECT_EQ(SplashSprite(), "Splash/" + std::to_string(c.splash));
    Vec3 p = engine.Find("MedjuScena/Logo")->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, c.position.x);
    EXPECT_FLOAT_EQ(p.y, c.position.y);
    EXPECT_FLOAT_EQ(p.z, c.position.z);
  }
}

// Eleven variants, 0 to 10, each need to be the single active one for their language. Languages
// without a variant, such as Srpski, unknown names and an empty string all fall back to 0, as does
// an absent key.
TEST_F(LoaderTest, LogoShowsTheVariantOfTheStoredLanguageAndTheDefaultForAnyOther) {
  const struct {
    std::optional<std::string> jezik;
    int variant;
  } cases[] = {
      {std::nullopt, 0},    {"Engleski", 0},    {"Arapski", 1},     {"Nemacki", 2},  {"Spanski", 3},
      {"Francuski", 4},     {"Indonezanski", 5}, {"Portugalski", 6}, {"Rumunski", 7}, {"Ruski", 8},
      {"Turski", 9},        {"Kineski", 10},    {"Srpski", 0},      {"Japanski", 0}, {"Klingonski", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jezik ? *c.jezik : "no key");
    KeyStore::DeleteKey("jezik");
    if (c.jezik) KeyStore::SetString("jezik", *c.jezik);
    LoadNow(1);
    EXPECT_EQ(engine.Find("MedjuScena/Logo")->children().size(), 11u);
    // No frame is stepped after the load, so the right variant must already be chosen when loading
    // returns.
    EXPECT_EQ(ActiveLogoVariant(), c.variant);
  }
}

TEST_F(LoaderTest, FakeBarFillsToThreeInSixSecondsAndTheRealBarFollowsTheLoad) {
  LoadNow(1);
  MedjuScenaLoader* loader = Loader();
  ASSERT_NE(loader, nullptr);
  ASSERT_NE(loader->loader_bar, nullptr);
  ASSERT_NE(loader->loader_bar_lazni, nullptr);
  // The bars keep their height and depth whatever their length.
  loader->loader_bar->transform().setLocalScale({0, 2, 3});
  // The heights and depths differ between the two bars and from 1, so code that overwrites them or
  // mixes up the bars is noticed.
  loader->loader_bar_lazni->transform().setLocalScale({0, 4, 5});
  engine.Step(0.1);
  // The load operation exists only after the loader's first frame, so it cannot be held any
  // earlier.
  ASSERT_NE(loader->async, nullptr);
  // Held at its end, the load waits at 0.9 and the loader scene stays.
  loader->async->allowSceneActivation = false;

  const struct {
    double until;
    // The fake bar grows by 0.5 a second whatever the load does: 0.05 after 0.1 seconds, 2 after
    // four, 3 after six, and it stays at 3 from then on.
    float fake;
  } checkpoints[] = {{0.1, 0.05f}, {1.0, 0.5f}, {4.0, 2.0f}, {6.0, 3.0f}, {9.0, 3.0f}};
  double t = 0.1;
  for (const auto& c : checkpoints) {
    // The small margin absorbs rounding: ten additions of 0.1 give slightly less than 1.0, and
    // without it an eleventh step would put the fake bar at 0.55 instead of 0.5.
    while (t < c.until - 1e-9) {
      engine.Step(0.1);
      t += 0.1;
    }
    SCOPED_TRACE(c.until);
    EXPECT_NEAR(loader->procenat_lazni, c.fake, 1e-4);
    Vec3 fake = loader->loader_bar_lazni->transform().localScale();
    EXPECT_NEAR(fake.x, c.fake, 1e-4);
    EXPECT_FLOAT_EQ(fake.y, 4);
    EXPECT_FLOAT_EQ(fake.z, 5);
    Vec3 real = loader->loader_bar->transform().localScale();
    EXPECT_NEAR(real.x, loader->procenat, 1e-6);
    EXPECT_FLOAT_EQ(real.y, 2);
    EXPECT_FLOAT_EQ(real.z, 3);
  }
  // 0.9 times 4 is 3.6, so a held real bar ends up longer than the full fake one.
  EXPECT_NEAR(loader->procenat, 0.9f * 4, 1e-5) << "a held load stands at 0.9";
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
}

TEST_F(LoaderTest, RealBarGrowsFrameByFrameWithTheLoadProgress) {
  LoadNow(1);
  MedjuScenaLoader* loader = Loader();
  std::vector<float> lengths;
  for (int frame = 0; frame < 5; ++frame) {
    engine.Step(1.0 / 60);
    // Held, so that the loader scene stays to be looked at once the load could finish.
    loader->async->allowSceneActivation = false;
    lengths.push_back(loader->loader_bar->transform().localScale().x);
  }
  // Each frame shows the progress the load had reached when the frame began, times 4: the load
  // moves 0.3 a frame up to 0.9, where it waits for activation.
  std::vector<float> want{0, 1.2f, 2.4f, 3.6f, 3.6f};
  ASSERT_EQ(lengths.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(lengths[i], want[i], 1e-5) << i;
  // Releasing the load lets it finish. The test sets no target, so scene 2 is the one left by the
  // fixture's reset.
  loader->async->allowSceneActivation = true;
  StepUntilLeft(1);
  EXPECT_EQ(engine.scenes().activeIndex(), 2);
}

// The target is stored in each transition scene, so it is checked twice: as the field's value and
// as the scene that is really reached.
TEST_F(LoaderTest, TransitionScenesLoadTheirHouse) {
  const struct {
    int scene, target;
  } cases[] = {{16, 2}, {17, 18}, {19, 18}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    LoadNow(c.scene);
    auto* loader = engine.FindObjectOfType<MedjuScenaLoaderKaMalom>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->kojaScena, c.target);
    LogCapture log;
    StepUntilLeft(c.scene);
    EXPECT_EQ(engine.scenes().activeIndex(), c.target);
    EXPECT_EQ(log.Count("Loading complete"), 1u);
  }
}

// The fake image fills by 0.25 a second and stops at 0.7. The real one shows the progress as it
// is, without the factor 4 of the loader scene's bar, so a held load leaves it at 0.9.
TEST_F(LoaderTest, TransitionLoaderFillsItsFakeImageToSevenTenthsAndItsRealOneWithTheLoad) {
  LoadNow(16);
  auto* loader = engine.FindObjectOfType<MedjuScenaLoaderKaMalom>();
  ASSERT_NE(loader, nullptr);
  ASSERT_NE(loader->fillImage, nullptr);
  ASSERT_NE(loader->fillImageFake, nullptr);
  engine.Step(0.1);
  ASSERT_NE(loader->async, nullptr);
  loader->async->allowSceneActivation = false;
  EXPECT_NEAR(loader->fillImageFake->fillAmount, 0.025f, 1e-5);
  const struct {
    int steps;
    // The steps add up on top of the first 0.1 seconds: 9 more make 1.0 second and 0.25, 18 more
    // make 2.8 seconds and 0.7, and the last 30 show that it goes no further.
    float fake;
  } checkpoints[] = {{9, 0.25f}, {18, 0.7f}, {30, 0.7f}};
  for (const auto& c : checkpoints) {
    for (int i = 0; i < c.steps; ++i) engine.Step(0.1);
    EXPECT_NEAR(loader->fillImageFake->fillAmount, c.fake, 1e-4);
    EXPECT_NEAR(loader->fillImage->fillAmount, loader->async->progress(), 1e-6);
  }
  EXPECT_NEAR(loader->fillImage->fillAmount, 0.9f, 1e-6);
}

// The exit loader in a mini-game scene of its own, with long-lived objects kept across loads.
class LoaderMiniIgreTest : public LoaderTest {
 protected:
  // The exit loader's object (switched off, as the scene has it until the mini-game ends).
  GameObject* BuildMiniGameScene(bool withUgasi) {
    GameObject* loaderObject = engine.CreateObject("Loader");
    // Switched off before the loader component is added, so the exit does not begin until a test
    // activates the object, by which time Ugasi and the splash are in place.
    loaderObject->SetActive(false);
    GameObject* splash = engine.CreateObject("splash 1", loaderObject);
    splash->AddComponent<SpriteRenderer>()->sprite = "Splash/1";
    auto* loader = loaderObject->AddComponent<LoaderMiniIgre>();
    // Tests that pass false cover a loader that has been given no object to switch off.
    if (withUgasi) {
      ugasi = engine.CreateObject("MiniIgraHud");
      loader->Ugasi = ugasi;
    }
    return loaderObject;
  }
  std::string Splash(GameObject* loaderObject) {
    return loaderObject->Find("splash 1")->GetComponent<SpriteRenderer>()->sprite;
  }

  // Stays null unless the scene was built with withUgasi set to true.
  GameObject* ugasi = nullptr;
};

TEST_F(LoaderMiniIgreTest, OnTheFirstLoaderTheSplashStaysOneAndTheHouseComesThroughTheLoaderScene) {
  ASSERT_TRUE(MedjuScenaLoader::firstLoader);
  // A target other than 2, so that the later check proves the exit loader overwrites it.
  MedjuScenaLoader::sceneForLoadMedjuscena = 13;
  GameObject* loaderObject = BuildMiniGameScene(true);
  LogCapture log;
  loaderObject->SetActive(true);
  engine.Step(1.0 / 60);
  EXPECT_EQ(Splash(loaderObject), "Splash/1");
  EXPECT_EQ(MedjuScenaLoader::numberForSplash, 1);
  EXPECT_FALSE(ugasi->activeSelf());
  EXPECT_EQ(MedjuScenaLoader::sceneForLoadMedjuscena, 2);

  // The objects were created straight in the engine with no scene loaded, so the active index is
  // -1 until the loader scene arrives.
  StepUntilLeft(-1);
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
  EXPECT_EQ(log.Count("Loading complete MedjuScena"), 1u);
  EXPECT_EQ(SplashSprite(), "Splash/1");
  StepUntilLeft(1);
  EXPECT_EQ(engine.scenes().activeIndex(), 2);
  // The shorter text also matches the exit loader's longer line, which is why the count is 2 here.
  EXPECT_EQ(log.Count("Loading complete"), 2u) << "the exit loader's line and the loader scene's";
}

TEST_F(LoaderMiniIgreTest, LaterExitsDrawEachOfTheThreeSplashesAndTheLoaderSceneShowsTheSameOne) {
  // On a first run the splash stays 1, so the flag has to be cleared before a draw can happen.
  MedjuScenaLoader::firstLoader = false;
  std::set<int> drawn;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    // A launch of its own for each draw.
    Engine launch;
    // Seeded before the loader runs its first frame. Fixed seeds make the draws the same on each
    // run, so the check that all three numbers appear cannot fail by chance.
    GameRandom(launch).Seed(seed);
    GameObject* loaderObject = launch.CreateObject("Loader");
    GameObject* splash = launch.CreateObject("splash 1", loaderObject);
    splash->AddComponent<SpriteRenderer>()->sprite = "Splash/1";
    loaderObject->AddComponent<LoaderMiniIgre>();
    launch.Step(1.0 / 60);
    int n = MedjuScenaLoader::numberForSplash;
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 3);
    EXPECT_EQ(Splash(loaderObject), "Splash/" + std::to_string(n));
    drawn.insert(n);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));

  GameObject* loaderObject = BuildMiniGameScene(false);
  loaderObject->SetActive(true);
  engine.Step(1.0 / 60);
  // The number is a static that outlives the change of scene; it is noted here to compare with
  // what the loader scene shows afterwards.
  int n = MedjuScenaLoader::numberForSplash;
  StepUntilLeft(-1);
  ASSERT_EQ(engine.scenes().activeIndex(), 1);
  engine.Step(1.0 / 60);
  EXPECT_EQ(SplashSprite(), "Splash/" + std::to_string(n)) << "the loader scene shows the drawn picture";
}

TEST_F(LoaderMiniIgreTest, DestroysTheMiniGamesLongLivedObjectsThatExistAndNothingElse) {
  // These objects would survive a change of scene by themselves, so one that disappears was
  // destroyed by the loader and not by the load.
  auto kept = [&](const char* name) {
    GameObject* o = engine.CreateObject(name);
    engine.DontDestroyOnLoad(o);
    return o;
  };
  GameObject* hud = kept("HudMiniIgre");
  hud->AddComponent<HudKontrola>();
  GameObject* data = kept("DataManager");
  data->AddComponent<DataManager>();
  GameObject* bridge = kept("Komunikacija");
  // No AudioSources object exists: it is skipped.
  GameObject* loaderObject = BuildMiniGameScene(false);
  loaderObject->SetActive(true);
  engine.Step(1.0 / 60);
  // Checked after one frame, before the loader scene has replaced anything.
  EXPECT_EQ(engine.Find("HudMiniIgre"), nullptr);
  EXPECT_EQ(engine.Find("DataManager"), nullptr);
  // Comparing the pointer shows that it is the same object, not a new one with the same name.
  EXPECT_EQ(engine.Find("Komunikacija"), bridge);
  (void)hud;
  (void)data;
  StepUntilLeft(-1);
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
  EXPECT_EQ(engine.Find("Komunikacija"), bridge) << "kept across the load";
}

}  // namespace
}  // namespace bamboo
