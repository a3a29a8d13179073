/*
 * Checks that layer names become numbers and bit masks, and that scene loading and point queries
 * use the same names. Each test builds its own engine on the fixture folder, so the layer table
 * read from that game's data decides the results. Unknown names are followed through three paths:
 * a mask, a query and a scene load.
 */
#include <gtest/gtest.h>

#include "engine/input/Physics.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Layers.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "BambooPaths.h"

namespace bamboo {
namespace {

const std::filesystem::path kGame = std::filesystem::path(BAMBOO_TEST_DIR) / "engine" / "fixtures" / "layers";

TEST(LayersTest, TheTableComesFromDataAndNamesMasks) {
  Engine engine{kGame};
  const Layers& layers = Layers::Of(engine);
  EXPECT_EQ(layers.NameToLayer("Item"), 10);
  EXPECT_EQ(layers.NameToLayer("Water"), -1);  // the game's table does not name it
  EXPECT_EQ(layers.LayerToName(12), "Zid");
  EXPECT_EQ(layers.LayerToName(40), "");
  // Layer n is bit n: Default is 0 and Item is 10, so the mask is 1 + 1024 = 1025.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Item"}), 1 | 1 << 10);
  LogCapture log;
  // An unknown name adds no bit and is logged, while the known names still count.
  EXPECT_EQ(LayerMask::GetMask({"Item", "Nowhere"}), 1 << 10);
  EXPECT_TRUE(log.Contains("Nowhere"));

  // Without a table of its own a game has the first five layers.
  Engine plain{kGame / "none"};
  EXPECT_EQ(Layers::Of(plain).NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::Of(plain).NameToLayer("Ignore Raycast"), 2);
}

TEST(LayersTest, SceneDataNamesLayersAndPointQueriesTakeOneByName) {
  Engine engine{kGame};
  ASSERT_TRUE(engine.scenes().LoadSceneFile((kGame / "named.json").string())) << engine.scenes().lastError();
  EXPECT_EQ(engine.Find("Vocka")->layer(), 10);
  EXPECT_EQ(engine.Find("Broj")->layer(), 12);
  EXPECT_EQ(engine.Find("Kamera")->GetComponent<Camera>()->cullingMask, 1 | 1 << 10);

  // The wall lies in front of the fruit; on the layer "Item" only the fruit is seen.
  EXPECT_EQ(Physics2D::OverlapPoint(engine, {0.5f, 0})->name(), "Zid");
  Collider2D* fruit = Physics2D::OverlapPoint(engine, {0.5f, 0}, "Item");
  ASSERT_NE(fruit, nullptr);
  EXPECT_EQ(fruit->name(), "Vocka");
  EXPECT_EQ(Physics2D::OverlapPoint(engine, {1.5f, 1.5f}, "Item"), nullptr);
  LogCapture log;
  // A query with an unknown layer name finds nothing, though the same point hits two colliders; it
  // does not fall back to searching every layer.
  EXPECT_EQ(Physics2D::OverlapPoint(engine, {0.5f, 0}, "Voce"), nullptr);
  EXPECT_TRUE(log.Contains("Voce"));
}

TEST(LayersTest, AnUnknownLayerNameInSceneDataIsALoadError) {
  Engine engine{kGame};
  LogCapture log;
  EXPECT_FALSE(engine.scenes().LoadSceneFile((kGame / "unknown.json").string()));
  const std::string& error = engine.scenes().lastError();
  // Both messages must be in the one error text, so loading cannot stop at the first bad name.
  EXPECT_NE(error.find("object 'Vocka': no layer named 'Voce'"), std::string::npos) << error;
  EXPECT_NE(error.find("field 'cullingMask': no layer named 'Nista'"), std::string::npos) << error;
}

}  // namespace
}  // namespace bamboo
