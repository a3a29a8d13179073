/*
 * Checks how queued input, camera mapping, ray and point queries, renderer properties and
 * interface data behave on a small engine without a window. Input and Presentation are reached
 * through the engine they belong to, so a test sets them up on the same engine that it then
 * queries. Queued input becomes visible in a step, whereas camera mapping and physics queries
 * answer at once from the current transforms.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "engine/input/Physics.h"
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(InputTest, PressAndReleaseQueuedTogetherAreSeenInTwoFrames) {
  Engine engine;
  Input& in = Input::Of(engine);
  in.QueuePointerDown({10, 20});
  in.QueuePointerUp({12, 22});

  // The first step takes the press and holds the release back, so a quick tap is not lost. The
  // position waits with its event: it is (10, 20) here, not yet (12, 22).
  engine.Step(1.0 / 60);
  EXPECT_TRUE(in.GetMouseButtonDown());
  EXPECT_TRUE(in.GetMouseButton());
  EXPECT_FALSE(in.GetMouseButtonUp());
  EXPECT_EQ(in.mousePosition(), Vec3(10, 20, 0));

  engine.Step(1.0 / 60);
  EXPECT_FALSE(in.GetMouseButtonDown());
  EXPECT_FALSE(in.GetMouseButton());
  EXPECT_TRUE(in.GetMouseButtonUp());
  EXPECT_EQ(in.mousePosition(), Vec3(12, 22, 0));

  engine.Step(1.0 / 60);
  EXPECT_FALSE(in.GetMouseButtonUp());

  // A release without a press changes nothing but the position.
  in.QueuePointerUp({5, 5});
  engine.Step(1.0 / 60);
  EXPECT_FALSE(in.GetMouseButtonUp());
  EXPECT_EQ(in.mousePosition(), Vec3(5, 5, 0));
}

TEST(InputTest, EventsKeepTheirOrderAcrossFrames) {
  Engine engine;
  Input& in = Input::Of(engine);
  in.QueueKeyDown("escape");
  in.QueueKeyUp("escape");
  in.QueueKeyDown("a");  // queued after the release, so seen with it, not before

  // The release of escape cannot share a frame with its press, and "a" waits behind it although it
  // is a different key.
  engine.Step(1.0 / 60);
  EXPECT_TRUE(in.BackPressed());
  EXPECT_TRUE(in.GetKey("escape"));
  EXPECT_FALSE(in.GetKeyDown("a"));

  // The release and the press of "a" concern different keys, so one frame takes both.
  engine.Step(1.0 / 60);
  EXPECT_FALSE(in.BackPressed());
  EXPECT_TRUE(in.GetKeyUp("escape"));
  EXPECT_TRUE(in.GetKeyDown("a"));

  engine.Step(1.0 / 60);
  EXPECT_FALSE(in.GetKeyUp("escape"));
  EXPECT_FALSE(in.GetKeyDown("a"));
  EXPECT_TRUE(in.GetKey("a"));
}

class CameraTest : public ::testing::Test {
 protected:
  Engine engine;
  Camera* cam = nullptr;
  void SetUp() override {
    // 1080 x 2340, letterboxed to 9:16 in the middle.
    Presentation::Of(engine).SetScreenSize(1080, 2340);
    GameObject* o = engine.CreateObject("Kamera");
    o->transform().setLocalPosition({1, 2, -10});
    cam = o->AddComponent<Camera>();
    cam->orthographicSize = 8;
    // Relative height of a 9:16 view on this screen: 0.4615 / 0.5625 is about 0.8205. Of 2340
    // pixels that is 1920, leaving a bar of 210 above and below.
    float a = (1080.0f / 2340) / 0.5625f;
    cam->rect = {0, (1 - a) / 2, 1, a};
  }
};

TEST_F(CameraTest, LetterboxedViewportMapsWorldToScreenAndBack) {
  Rect px = cam->pixelRect();
  EXPECT_NEAR(px.y, 210, 0.5);
  EXPECT_NEAR(px.height, 1920, 0.5);
  EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-4);
  IntRect dev = cam->deviceRect();
  EXPECT_EQ(dev.y, 210);
  EXPECT_EQ(dev.height, 1920);

  // The camera's own x and y land in the middle of the view: 540 across and 210 + 960 = 1170 up.
  // The third value is the depth in front of the camera, 0 - (-10) = 10.
  ExpectNear(cam->WorldToScreenPoint({1, 2, 0}), {540, 1170, 10});
  // The top edge of the view is orthographicSize above the camera.
  ExpectNear(cam->WorldToScreenPoint({1, 10, 0}), {540, 2130, 10});
  // Half the view's width is 8 * 0.5625 = 4.5 units, so this point lies on the left edge.
  ExpectNear(cam->WorldToScreenPoint({1 - 4.5f, 2, 0}), {0, 1170, 10});
  // The way back works because the screen point carries its depth; the two points lie at different
  // depths to show that.
  for (Vec3 p : {Vec3{3, -4, 2}, Vec3{-1.5f, 7, 0}}) ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);

  // The ray starts at the given depth, 4.71 units in front of the camera, rather than at the
  // camera itself.
  Ray r = cam->ScreenPointToRay({540, 1170, 4.71f});
  ExpectNear(r.origin, {1, 2, -10 + 4.71f});
  ExpectNear(r.direction, {0, 0, 1});
}

TEST_F(CameraTest, ATurnedCameraLooksAlongItsOwnForward) {
  cam->transform().setLocalPosition({0, 0, 0});
  cam->transform().setLocalEulerAngles({0, 90, 0});  // now looking along world +x
  ExpectNear(cam->forward(), {1, 0, 0});
  // Depth is measured along the camera's forward, so 5 units of world x become a depth of 5.
  ExpectNear(cam->WorldToScreenPoint({5, 0, 0}), {540, 1170, 5});
  ExpectNear(cam->ScreenToWorldPoint({540, 1170, 5}), {5, 0, 0});
}

class PhysicsTest : public ::testing::Test {
 protected:
  Engine engine;
  BoxCollider* Box(const char* name, Vec3 pos, Vec3 size, int layer = 0) {
    GameObject* o = engine.CreateObject(name);
    o->transform().setLocalPosition(pos);
    o->setLayer(layer);
    auto* b = o->AddComponent<BoxCollider>();
    b->size = size;
    return b;
  }
  // Casts along +z and gives the name of what was hit. A miss gives an empty string, which the
  // tests compare against.
  std::string Cast(Vec3 origin, float maxDistance = Physics::kInfinity, int mask = Physics::kDefaultRaycastLayers) {
    RaycastHit hit;
    Physics::Raycast(engine, {origin, {0, 0, 1}}, hit, maxDistance, mask);
    return hit.name();
  }
};

TEST_F(PhysicsTest, NearestHitWithinLengthAndMask) {
  Box("Far", {0, 0, 10}, {2, 2, 1});
  Box("Near", {0, 0, 5}, {2, 2, 1});
  Box("Other", {0, 0, 3}, {2, 2, 1}, 8);
  Box("Ignored", {0, 0, 2}, {2, 2, 1}, 2);  // "Ignore Raycast"

  // Mask 1 admits layer 0 alone, leaving Near and Far. The first case removes layer 8 from the
  // default mask, so Other no longer hides Near. The default mask itself leaves out layer 2, which
  // is why Ignored shows up with kAllLayers.
  const struct {
    Vec3 origin;
    float length;
    int mask;
    const char* want;
  } cases[] = {
      {{0, 0, 0}, Physics::kInfinity, ~(1 << 8) & Physics::kDefaultRaycastLayers, "Near"},
      {{0, 0, 0}, Physics::kInfinity, Physics::kDefaultRaycastLayers, "Other"},
      {{0, 0, 0}, Physics::kInfinity, Physics::kAllLayers, "Ignored"},
      {{0, 0, 0}, 4.4f, 1, ""},        // Near's face is at 4.5
      {{0, 0, 0}, 4.6f, 1, "Near"},
      {{0, 0, 5}, Physics::kInfinity, 1, "Far"},  // starting inside Near does not hit it
      {{1.5f, 0, 0}, Physics::kInfinity, 1, ""},  // beside every box
  };
  for (const auto& c : cases) EXPECT_EQ(Cast(c.origin, c.length, c.mask), c.want) << c.want << " " << c.length;

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(engine, {{0, 0, 0}, {0, 0, 1}}, hit, Physics::kInfinity, 1));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
  ExpectNear(hit.point, {0, 0, 4.5f});
  // Results come nearest first, although Far was created before Near.
  auto all = Physics::RaycastAll(engine, {{0, 0, 0}, {0, 0, 1}}, Physics::kInfinity, 1);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].name(), "Near");
  EXPECT_EQ(all[1].name(), "Far");
}

TEST_F(PhysicsTest, InactiveOrDisabledCollidersAreNotHit) {
  BoxCollider* a = Box("A", {0, 0, 5}, {2, 2, 1});
  Box("B", {0, 0, 8}, {2, 2, 1});
  // B stands behind A, so it is hit as soon as A drops out, whether through its collider or its
  // object.
  a->setEnabled(false);
  EXPECT_EQ(Cast({0, 0, 0}), "B");
  a->setEnabled(true);
  EXPECT_EQ(Cast({0, 0, 0}), "A");
  a->gameObject()->SetActive(false);
  EXPECT_EQ(Cast({0, 0, 0}), "B");
}

TEST_F(PhysicsTest, BoxesTurnAndScaleWithTheirObjectAndSpheresScale) {
  BoxCollider* b = Box("Turned", {0, 0, 5}, {4, 0.5f, 1});
  // The box reaches 2 units to either side in x but 0.25 in y, so the quarter turn below swaps
  // which of the two rays hits.
  EXPECT_EQ(Cast({1.5f, 0, 0}), "Turned");
  b->transform().setLocalEulerAngles({0, 0, 90});  // the long side now runs along y
  EXPECT_EQ(Cast({1.5f, 0, 0}), "");
  EXPECT_EQ(Cast({0, 1.5f, 0}), "Turned");
  b->transform().setLocalEulerAngles({0, 0, 0});
  // The height becomes 0.5 * 4 = 2, so the box now reaches y = 1 and takes a ray at 0.9.
  b->transform().setLocalScale({1, 4, 1});
  EXPECT_EQ(Cast({0, 0.9f, 0}), "Turned");

  GameObject* ball = engine.CreateObject("Ball");
  ball->transform().setLocalPosition({10, 0, 5});
  ball->AddComponent<SphereCollider>()->radius = 0.5f;
  // The ray passes 0.8 from the centre: outside a radius of 0.5, but inside the radius of 1 that
  // the doubled scale gives.
  EXPECT_EQ(Cast({10.8f, 0, 0}), "");
  ball->transform().setLocalScale({2, 2, 2});
  EXPECT_EQ(Cast({10.8f, 0, 0}), "Ball");
  RaycastHit hit;
  Physics::Raycast(engine, {{10, 0, 0}, {0, 0, 1}}, hit);
  // The centre is 5 away and the scaled radius is 1, so the surface is met at 4.
  EXPECT_NEAR(hit.distance, 4, 1e-4);
}

TEST_F(PhysicsTest, PointQueriesFindTheFrontmost2DCollider) {
  GameObject* back = engine.CreateObject("Back");
  back->transform().setLocalPosition({0, 0, 1});
  back->AddComponent<BoxCollider2D>()->size = {4, 4};
  GameObject* front = engine.CreateObject("Front");
  front->transform().setLocalPosition({1, 0, 0});
  front->AddComponent<CircleCollider2D>()->radius = 1;

  // The smaller z counts as in front. The point (1.9, 0.9) is about 1.27 from the circle's centre
  // at (1, 0), beyond its radius of 1, yet still within the square, which reaches 2 each way.
  const struct {
    Vec2 p;
    const char* want;
  } cases[] = {{{1.5f, 0}, "Front"}, {{-1.5f, 0}, "Back"}, {{1.9f, 0.9f}, "Back"}, {{5, 0}, ""}};
  for (auto c : cases) {
    Collider2D* hit = Physics2D::OverlapPoint(engine, c.p);
    EXPECT_EQ(hit ? hit->name() : "", c.want) << c.p.x << "," << c.p.y;
  }
  EXPECT_EQ(Physics2D::OverlapPointAll(engine, {1.5f, 0}).size(), 2u);
  // 3D casts do not see 2D colliders.
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(engine, {{1, 0, -5}, {0, 0, 1}}, hit));
}

TEST(RendererTest, AnimatedPropertiesAndSortingLayers) {
  Engine engine;
  auto* s = engine.CreateObject("S")->AddComponent<SpriteRenderer>();
  s->frames = {"A/1", "A/2"};
  EXPECT_TRUE(s->SetAnimatedFloat("color.a", 0.25f));
  EXPECT_FLOAT_EQ(s->color.a, 0.25f);
  // The value is an index into frames, counted from 0, so 1 picks the second name.
  EXPECT_TRUE(s->SetAnimatedFloat("sprite", 1));
  EXPECT_EQ(s->sprite, "A/2");
  EXPECT_TRUE(s->SetAnimatedFloat("material.color.g", 0.5f));
  EXPECT_FLOAT_EQ(s->material()->color.g, 0.5f);
  float v = 0;
  EXPECT_TRUE(s->GetAnimatedFloat("color.a", v));
  EXPECT_FLOAT_EQ(v, 0.25f);
  // Unknown property names are refused by the return value.
  EXPECT_FALSE(s->SetAnimatedFloat("color.x", 1));
  EXPECT_FALSE(s->SetAnimatedFloat("nothing", 1));

  Presentation& p = Presentation::Of(engine);
  p.SetSortingLayers({"Pozadina", "Default", "UI"});
  EXPECT_EQ(p.SortingLayerIndex("Pozadina"), 0);
  EXPECT_EQ(p.SortingLayerIndex("UI"), 2);
  EXPECT_EQ(p.SortingLayerIndex("Unknown"), 1);  // counts as Default
  // A list that leaves out Default gets it put at the front, so unknown names still have a layer
  // to fall back to.
  p.SetSortingLayers({"UI"});
  EXPECT_EQ(p.sortingLayers().front(), "Default");
}

TEST(InterfaceTest, FilledImageComesFromSceneData) {
  Engine engine;
  // In scene data "type" already names the component, so the image's own type field is filled from
  // "imageType". Its enum value is written by name.
  GameObject* o = engine.scenes().Instantiate(nlohmann::json::parse(R"({"name": "Traka", "components": [
      {"type": "RectTransform"},
      {"type": "UiImage", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.25}]})"));
  ASSERT_NE(o, nullptr);
  auto* image = o->GetComponent<UiImage>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->type, ImageType::Filled);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
}

}  // namespace
}  // namespace bamboo
