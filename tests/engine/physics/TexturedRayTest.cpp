#include <gtest/gtest.h>

#include "engine/input/Physics.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {
namespace {

// Rays straight along +z from z = -10 onto a 4 x 2 quad at z = 0, centred on (1, 1).
TEST(TexturedRayTest, AQuadGivesTheTextureCoordinateAtItsCornersAndCentre) {
  Engine engine;
  GameObject* o = engine.CreateObject("Stranica");
  o->transform().setLocalPosition({1, 1, 0});
  o->AddComponent<QuadCollider>()->size = {4, 2};
  const struct {
    float x, y;
    bool hits;
    float u, v;
  } cases[] = {
      {-1, 0, true, 0, 0},  {3, 0, true, 1, 0},  {-1, 2, true, 0, 1}, {3, 2, true, 1, 1},
      {1, 1, true, 0.5f, 0.5f}, {2, 0.5f, true, 0.75f, 0.25f},
      {3.01f, 1, false, 0, 0},  {1, -0.01f, false, 0, 0},
  };
  for (const auto& c : cases) {
    RaycastHit hit;
    EXPECT_EQ(Physics::Raycast(engine, {{c.x, c.y, -10}, {0, 0, 1}}, hit), c.hits) << c.x << "," << c.y;
    if (!c.hits) continue;
    EXPECT_NEAR(hit.textureCoord.x, c.u, 1e-5f) << c.x << "," << c.y;
    EXPECT_NEAR(hit.textureCoord.y, c.v, 1e-5f) << c.x << "," << c.y;
    EXPECT_NEAR(hit.distance, 10, 1e-4f);
  }
  RaycastHit hit;
  // Limited length: 9.9 falls short of the quad; from behind it is hit too.
  EXPECT_FALSE(Physics::Raycast(engine, {{1, 1, -10}, {0, 0, 1}}, hit, 9.9f));
  ASSERT_TRUE(Physics::Raycast(engine, {{2, 0.5f, 5}, {0, 0, -1}}, hit, 5.1f));
  EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-5f);
  EXPECT_NEAR(hit.distance, 5, 1e-4f);
  // Turned and scaled with its object: half a turn about y mirrors u.
  o->transform().setLocalEulerAngles({0, 180, 0});
  o->transform().setLocalScale({2, 1, 1});
  ASSERT_TRUE(Physics::Raycast(engine, {{-2, 0, -10}, {0, 0, 1}}, hit));
  EXPECT_NEAR(hit.textureCoord.x, 0.875f, 1e-4f);
  EXPECT_NEAR(hit.textureCoord.y, 0, 1e-4f);
}

// Two triangles make a unit square at z = 2 whose picture is upside down; a third triangle names
// a vertex that does not exist.
TEST(TexturedRayTest, AMeshInterpolatesTheCoordinatesOfTheTriangleItHits) {
  Engine engine;
  GameObject* o = engine.CreateObject("Nokat");
  auto* mesh = o->AddComponent<MeshCollider>();
  mesh->vertices = {{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}};
  mesh->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  mesh->triangles = {0, 1, 2, 0, 2, 3, 0, 2, 9};
  const struct {
    float x, y, u, v;
  } cases[] = {{0.75f, 0.25f, 0.75f, 0.75f}, {0.25f, 0.75f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 1, 0}};
  LogCapture log;
  for (const auto& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine, {{c.x, c.y, 0}, {0, 0, 1}}, hit)) << c.x << "," << c.y;
    EXPECT_NEAR(hit.textureCoord.x, c.u, 1e-5f);
    EXPECT_NEAR(hit.textureCoord.y, c.v, 1e-5f);
    EXPECT_NEAR(hit.distance, 2, 1e-5f);
    EXPECT_EQ(hit.name(), "Nokat");
  }
  EXPECT_EQ(log.Count("names a vertex it does not have"), 1u);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(engine, {{1.2f, 0.5f, 0}, {0, 0, 1}}, hit));
  EXPECT_FALSE(Physics::Raycast(engine, {{0.5f, 0.5f, 0}, {0, 0, 1}}, hit, 1.5f));
  // The nearer of two surfaces wins, whichever collider type it is.
  GameObject* front = engine.CreateObject("Ispred");
  front->transform().setLocalPosition({0.5f, 0.5f, 1});
  front->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
  ASSERT_TRUE(Physics::Raycast(engine, {{0.5f, 0.5f, 0}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.name(), "Ispred");
  EXPECT_EQ(hit.textureCoord.x, 0);
  auto all = Physics::RaycastAll(engine, {{0.5f, 0.5f, 0}, {0, 0, 1}});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NEAR(all[1].textureCoord.y, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace bamboo
