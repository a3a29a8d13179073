/*
 * Loads scene files and build tables through the engine's scene manager and checks the resulting
 * objects, fields, references and error texts. The fixture reads the build table from the fixtures
 * folder first, since the tests ask for scenes by build index. Immediate loads are complete on
 * return, while queued and asynchronous ones need engine steps to take effect. The failure tests
 * load a good scene first, so that they can show it still runs after a refused load. The build
 * table test works apart from the fixture, writing its own broken tables to a temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/TestComponents.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "support/CaseName.h"
#include "support/TempDir.h"
#include "BambooPaths.h"

namespace bamboo::test {
namespace {

// Serves both as the engine's root and as the base for scene paths that the tests put together
// themselves.
const std::filesystem::path kFixtures = std::filesystem::path(BAMBOO_TEST_DIR) / "engine" / "fixtures";

// gtest constructs a new fixture for each test, so loaded scenes, kept objects and failure counts
// do not carry over. A fatal failure in SetUp skips the test body, so no test runs without a build
// table.
class SceneTest : public ::testing::Test {
 protected:
  Engine engine{kFixtures};
  void SetUp() override { ASSERT_TRUE(engine.scenes().LoadBuildTable()); }
};

TEST_F(SceneTest, LoadsObjectsFieldsAndReferences) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow(0));
  EXPECT_EQ(engine.scenes().activeIndex(), 0);
  EXPECT_EQ(engine.scenes().activeName(), "First");
  GameObject* root = engine.Find("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform().localPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(engine.Find("Child"), nullptr);  // inactive
  // Searching from the parent reaches the inactive child that the engine-wide search just passed
  // over.
  GameObject* child = root->Find("Child");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->layer(), 5);

  auto* f = engine.Find("Holder")->GetComponent<Fields>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->count, 3);
  EXPECT_FLOAT_EQ(f->speed, 1.5f);
  EXPECT_TRUE(f->flag);
  EXPECT_EQ(f->text, "zdravo");
  EXPECT_EQ(f->offset, Vec3(1, 2, 0));
  // An alpha of 128 out of 255 is about 0.50196; the tight tolerance tells it from a plain 0.5.
  EXPECT_NEAR(f->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(f->numbers, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(f->entries.size(), 2u);
  // References resolve to the live instances, so pointers are compared. The target here is an
  // inactive object, which a reference can still reach. An entry without a target does not fail
  // the load.
  EXPECT_EQ(f->entries[0].target, child);
  EXPECT_EQ(f->entries[1].target, nullptr);
  EXPECT_EQ(f->other, engine.Find("Keeper"));
  EXPECT_EQ(f->recorder, child->GetComponent<Recorder>());
}

TEST_F(SceneTest, KeptObjectSurvivesALoadAndTheRestIsGone) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow(0));
  GameObject* keeper = engine.Find("Keeper");
  engine.DontDestroyOnLoad(keeper);
  std::vector<std::string> loaded;
  // Added after the first load, so the list holds the second load alone: index 1 joined to its
  // name gives "1Second". A single entry also shows that the hook ran once.
  engine.scenes().AddSceneLoadedHook([&](int i, const std::string& n) { loaded.push_back(std::to_string(i) + n); });

  engine.scenes().LoadScene(1);
  EXPECT_NE(engine.Find("Root"), nullptr);  // a synchronous load completes at the end of the frame
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.Find("Root"), nullptr);
  // Pointer equality shows that the same object lived on, rather than a new one of the same name.
  EXPECT_EQ(engine.Find("Keeper"), keeper);
  EXPECT_EQ(engine.scenes().activeName(), "Second");
  EXPECT_EQ(loaded, (std::vector<std::string>{"1Second"}));
  // The new scene's references may point at kept objects.
  EXPECT_EQ(engine.Find("SecondRoot")->GetComponent<Fields>()->other, keeper);
}

TEST_F(SceneTest, AsyncLoadReportsRisingProgressAndEndsInTheNewScene) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow(0));
  engine.DontDestroyOnLoad(engine.Find("Keeper"));  // the second scene refers to it
  auto op = engine.scenes().LoadSceneAsync(1);
  // Must be set before the first step, or the new scene could take over while the progress is
  // still being sampled.
  op->allowSceneActivation = false;
  std::vector<float> progress;
  // Six frames are enough for loading to reach the point where it waits for permission.
  for (int i = 0; i < 6; ++i) {
    engine.Step(1.0 / 60);
    progress.push_back(op->progress());
  }
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine.scenes().activeIndex(), 0);
  // Equal neighbours are allowed because progress stands still at 0.9 while activation is held
  // back.
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  EXPECT_GT(progress.front(), 0.0f);
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);
  // One step after permission is given, the operation is done and progress goes from 0.9 to 1.
  op->allowSceneActivation = true;
  engine.Step(1.0 / 60);
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine.scenes().activeName(), "Second");
}

// A scene file in the scenes folder and a fragment that its error must contain; the fragment need
// not be the whole message.
struct BadScene {
  const char* file;
  const char* expected;
};
// gtest finds this through the namespace of BadScene, so it has to stay beside the struct. Without
// it, a failing parameter would be printed as raw bytes.
void PrintTo(const BadScene& c, std::ostream* os) { *os << c.file; }

class BadSceneTest : public SceneTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, FailsNamingFileAndObjectAndKeepsTheRunningScene) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow(0));
  // Created after the good load, so what it captures comes from the failing one.
  LogCapture log;
  std::string file = (kFixtures / "scenes" / GetParam().file).string();
  EXPECT_FALSE(engine.scenes().LoadSceneFile(file));
  const std::string& err = engine.scenes().lastError();
  EXPECT_NE(err.find(GetParam().file), std::string::npos) << err;
  EXPECT_NE(err.find(GetParam().expected), std::string::npos) << err;
  // The failed load must leave the old scene both named as active and still populated.
  EXPECT_EQ(engine.scenes().activeName(), "First");
  EXPECT_NE(engine.Find("Root"), nullptr);
  EXPECT_TRUE(log.Contains(GetParam().file));
}

// Errors inside a prefab give the chain of files joined by " > ", then the object's path within
// the prefab, as in 'Shelf/Box/Inner'.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSceneTest,
    ::testing::Values(BadScene{"broken-reference.json", "object 'Dialog/xDugme': component 'Fields': field 'other': no object 'NoSuchObject'"},
                      BadScene{"unknown-type.json", "object 'Bridge': unknown component type 'NoSuchComponent'"},
                      BadScene{"unknown-field.json", "object 'Holder': component 'Fields': unknown field 'cuont'"},
                      BadScene{"wrong-shape.json", "object 'Holder': component 'Fields': field 'count': expected an integer"},
                      BadScene{"not-json.json", "not valid JSON"},
                      BadScene{"prefab-unknown-field.json",
                               "prefab-unknown-field.json > prefabs/bad/UnknownField.json: object 'Shelf/Box/Inner': "
                               "component 'Fields': unknown field 'cuont'"},
                      BadScene{"prefab-missing.json", "object 'Ghost': no prefab 'bad/Nowhere'"},
                      BadScene{"prefab-loop.json", "> prefabs/bad/Loop.json: object 'Loop/(bad/Loop)': prefab 'bad/Loop' contains itself"},
                      BadScene{"prefab-bad-path.json", "object 'Lamp': override 'Nope': no object 'Nope' in prefab 'kit/Lamp'"},
                      BadScene{"prefab-bad-key.json", "object 'Lamp': override 'Bulb': unknown key 'actve'"},
                      BadScene{"prefab-bad-reference.json",
                               "object 'Room/LeftLamp/Bulb': component 'Fields': field 'other': no object 'Nowhere'"},
                      BadScene{"prefab-outside.json", "'../scenes/first' is not a prefab path"},
                      BadScene{"missing.json", "scene file not found"},
                      BadScene{"number-beyond-double.json", "not valid JSON"},
                      BadScene{"number-beyond-float.json", "field 'speed': expected a number within its type's range"},
                      BadScene{"integer-beyond-int.json", "field 'count': expected an integer within its type's range"},
                      BadScene{"raw-wrong-kind.json", "object 'Holder': component 'RawReader': "},
                      BadScene{"prefab-beyond-double.json", "prefabs/bad/BeyondDouble.json is not valid JSON"}),
    [](const ::testing::TestParamInfo<BadScene>& info) {
      // Cuts at the first dot, so "not-json.json" passes on "not-json". gtest needs test names
      // that are unique and free of dashes and dots, so two files may not differ in extension
      // alone.
      std::string_view file = info.param.file;
      return CaseName(file.substr(0, file.find('.')));
    });

TEST_F(SceneTest, UnknownIndexOrNameIsAnError) {
  LogCapture log;
  engine.scenes().LoadScene(10);
  engine.scenes().LoadScene("Nowhere");
  // Both failures are counted without an engine step, so a bad request is refused at the call and
  // not at the end of the frame.
  EXPECT_EQ(engine.scenes().failedLoads(), 2);
  EXPECT_TRUE(log.Contains("build index 10"));
}

TEST_F(SceneTest, InstantiateBuildsUnderAParentAndWakesIt) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow(0));
  std::vector<std::string> j;
  GameObject* root = engine.Find("Root");
  GameObject* made = engine.scenes().Instantiate(
      nlohmann::json::parse(R"({"name": "Made", "components": [{"type": "Recorder", "label": "m"}]})"), root);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), root);
  // The search takes a path and passes over inactive objects, so finding the new object also shows
  // that it is active.
  EXPECT_EQ(engine.Find("Root/Made"), made);
}


// A damaged build table is refused with a message that names it; nothing is thrown out of the load.
TEST(BuildTableTest, DamagedTableIsRefusedNamingTheFile) {
  // The index 4294967296 is 2^32: it parses as an integer but would become 0 if cut to 32 bits,
  // hence the range check. By contrast 1e999 exceeds a double and fails in parsing, while 1e308
  // fits one and fails because it is no list of scenes.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"scenes": [{"index": 1e999, "name": "First", "file": "first.json"}]})", "not valid JSON"},
      {R"({"scenes": [{"index": 0, "name": "First", "file": "first.json", "weight": -1e999}]})", "not valid JSON"},
      {R"({"scenes": [{"index": 4294967296, "name": "First", "file": "first.json"}]})", "out of range"},
      {R"({"scenes": [{"index": 0, "name": 7, "file": "first.json"}]})", "every scene needs"},
      {R"({"scenes": 1e308})", "expected {\"scenes\""},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    // Declared before the engine, so it is destroyed after it and the folder outlives its user.
    TempDir dir("build-table");
    std::filesystem::create_directories(dir / "scenes");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine reads it.
    std::ofstream(dir / "scenes/build.json") << text;
    Engine engine(dir.path());
    LogCapture log;
    EXPECT_FALSE(engine.scenes().LoadBuildTable());
    const std::string& err = engine.scenes().lastError();
    EXPECT_NE(err.find((dir / "scenes/build.json").string()), std::string::npos) << err;
    EXPECT_NE(err.find(expected), std::string::npos) << err;
    // A refused table leaves no entries behind.
    EXPECT_TRUE(engine.scenes().buildTable().empty());
  }
}

}  // namespace
}  // namespace bamboo::test
