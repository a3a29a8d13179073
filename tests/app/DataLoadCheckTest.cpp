// Every scene of the build table and every prefab of the game's resources builds without an error.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/state/Konstante.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// Puts each error on its own indented line after a leading line break, so the list hangs below the
// scene or prefab it belongs to; no errors give an empty string.
std::string Lines(const std::vector<std::string>& errors) {
  std::string out;
  for (const auto& e : errors) out += "\n  " + e;
  return out;
}

TEST(DataLoadCheck, EverySceneOfTheBuildTableAndEveryPrefabBuilds) {
  // Reset here and again at the end, because these values belong to the class and outlive the
  // engine.
  Konstante::ResetToDefaults();
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadBuildTable()) << engine.scenes().lastError();
  // An empty table would let the loop below pass without checking a single scene.
  ASSERT_FALSE(engine.scenes().buildTable().empty());
  for (const SceneInfo& s : engine.scenes().buildTable()) {
    auto errors = engine.scenes().CheckSceneFile((engine.resourceRoot() / "scenes" / s.file).string());
    EXPECT_TRUE(errors.empty()) << "scene " << s.index << " " << s.name << ":" << Lines(errors);
  }

  const fs::path prefabs = engine.resourceRoot() / "prefabs";
  int checked = 0;
  for (const auto& e : fs::recursive_directory_iterator(prefabs)) {
    if (e.path().extension() != ".json") continue;
    // The prefab's name is its path below the folder, without extension and with forward slashes:
    // prefabs/a/b.json becomes a/b.
    std::string prefab = fs::relative(e.path(), prefabs).replace_extension().generic_string();
    auto errors = engine.scenes().CheckPrefab(prefab);
    EXPECT_TRUE(errors.empty()) << "prefab " << prefab << ":" << Lines(errors);
    ++checked;
  }
  EXPECT_GT(checked, 0);
  Konstante::ResetToDefaults();
}

}  // namespace
}  // namespace bamboo
