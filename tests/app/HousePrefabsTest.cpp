// The two house scenes are composed from the same prefabs: an edit of a room prefab reaches both.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/state/Konstante.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Read(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, true, true);
}

TEST(HousePrefabs, AFieldChangedInARoomPrefabShowsInBothHouseScenes) {
  // The game's resources, with a copy of the prefabs to edit.
  test::TempDir dir("house-prefabs");
  const fs::path resources = BAMBOO_RESOURCE_DIR;
  for (const auto& e : fs::directory_iterator(resources))
    if (e.path().filename() != "prefabs") fs::create_symlink(e.path(), dir / e.path().filename().string());
  fs::copy(resources / "prefabs", dir / "prefabs", fs::copy_options::recursive);

  const fs::path room = dir / "prefabs" / "rooms" / "Kuhinja3d.json";
  json doc = Read(room);
  json& wall = doc["objects"][0]["children"][0];
  ASSERT_EQ(wall["name"], "1Kuhinja3dZid");
  wall["components"][0]["color"] = "#123456";
  std::ofstream(room) << doc.dump(1);

  for (int scene : {2, 18}) {
    SCOPED_TRACE(scene);
    Konstante::ResetToDefaults();
    Engine engine{dir.path()};
    ASSERT_TRUE(engine.scenes().LoadBuildTable());
    ASSERT_TRUE(engine.scenes().LoadSceneNow(scene)) << engine.scenes().lastError();
    GameObject* rooms = engine.Find("Sobe3D");
    ASSERT_NE(rooms, nullptr);
    GameObject* zid = rooms->Find("1Kuhinja3d/1Kuhinja3dZid");
    ASSERT_NE(zid, nullptr);
    EXPECT_EQ(zid->GetComponent<SpriteRenderer>()->color, (Color{0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1}));
  }
  Konstante::ResetToDefaults();
}

TEST(HousePrefabs, TheHouseScenesDefineNoObjectsOfTheirOwn) {
  // Everything in scenes 2 and 18 is a prefab instance: neither file repeats an object of the other.
  for (const char* file : {"02.json", "18.json"}) {
    json doc = Read(fs::path(BAMBOO_RESOURCE_DIR) / "scenes" / file);
    for (const json& o : doc["objects"]) EXPECT_TRUE(o.contains("prefab")) << file << ": " << o.dump().substr(0, 80);
  }
}

}  // namespace
}  // namespace bamboo
