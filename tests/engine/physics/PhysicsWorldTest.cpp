#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "BambooPaths.h"

namespace bamboo {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(BAMBOO_TEST_DIR) / "engine" / "fixtures";

// Writes down the trigger contacts its object hears, with the other object's name.
class ContactLog : public Component {
  BAMBOO_COMPONENT(ContactLog)
 public:
  std::vector<std::string> seen;
  bool destroyOtherOnEnter = false;
  void OnTriggerEnter2D(Collider2D& other) override {
    seen.push_back("enter " + other.name());
    if (destroyOtherOnEnter) engine().DestroyImmediate(other.gameObject());
  }
  void OnTriggerExit2D(Collider2D& other) override { seen.push_back("exit " + other.name()); }
  void OnTriggerEnter(Collider& other) override { seen.push_back("enter3d " + other.name()); }
  void OnTriggerExit(Collider& other) override { seen.push_back("exit3d " + other.name()); }
};

class SetsGravityOnAwake : public Component {
  BAMBOO_COMPONENT(SetsGravityOnAwake)
 public:
  void Awake() override { PhysicsWorld::Of(engine()).setGravity({0, -20, 0}); }
};
BAMBOO_REGISTER_COMPONENT(SetsGravityOnAwake);

// One second of the game: 60 frames, 50 fixed steps.
void RunOneSecond(Engine& engine) {
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
}

TEST(PhysicsWorldTest, BodiesMoveAsTheFixedStepIntegrationGives) {
  // Falling from rest for n steps of dt: velocity k * g * dt after step k, so the drop is
  // g * dt^2 * n (n + 1) / 2 = 9.81 * 0.0004 * 1275 after 50 steps.
  const struct {
    const char* what;
    RigidbodyType2D type;
    float gravityScale;
    Vec2 velocity;
    Vec2 expected;
  } cases[] = {
      {"dynamic, gravity scale 1", RigidbodyType2D::Dynamic, 1, {0, 0}, {0, -5.0031f}},
      {"dynamic, gravity scale 0.5", RigidbodyType2D::Dynamic, 0.5f, {0, 0}, {0, -2.50155f}},
      {"kinematic: its velocity only", RigidbodyType2D::Kinematic, 1, {2, 0}, {2, 0}},
      {"static: stays", RigidbodyType2D::Static, 1, {2, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    Engine engine;
    auto* body = engine.CreateObject("Tegla")->AddComponent<Rigidbody2D>();
    body->bodyType = c.type;
    body->gravityScale = c.gravityScale;
    body->velocity = c.velocity;
    RunOneSecond(engine);
    EXPECT_NEAR(body->position().x, c.expected.x, 1e-3f) << c.what;
    EXPECT_NEAR(body->position().y, c.expected.y, 1e-3f) << c.what;
  }

  // A 3D body falls under the 3D gravity, which a scene may change.
  Engine engine;
  auto* body = engine.CreateObject("Trkac")->AddComponent<Rigidbody>();
  PhysicsWorld::Of(engine).setGravity({0, -20, 0});
  RunOneSecond(engine);
  EXPECT_NEAR(body->position().y, -10.2f, 1e-3f);  // 20 * 0.0004 * 1275
}

TEST(PhysicsWorldTest, ARelativeForceTurnsWithTheBody) {
  Engine engine;
  GameObject* o = engine.CreateObject("Tegla");
  o->transform().setLocalEulerAngles({0, 0, 90});
  auto* body = o->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  body->mass = 2;
  // A push along the body's own x goes up the world's y once the body is turned a quarter.
  body->AddRelativeForce({4, 0}, ForceMode::Impulse);
  EXPECT_NEAR(body->velocity.x, 0, 1e-5f);
  EXPECT_NEAR(body->velocity.y, 2, 1e-5f);
  // A force acts over the next fixed step: 10 / 2 units/s^2 for 0.02 s.
  body->velocity = {};
  body->AddRelativeForce({10, 0});
  engine.Step(0.02);
  EXPECT_NEAR(body->velocity.y, 0.1f, 1e-5f);
  engine.Step(0.02);
  EXPECT_NEAR(body->velocity.y, 0.1f, 1e-5f);  // spent: forces last one step
  // Kinematic bodies take no forces.
  body->setKinematic(true);
  body->AddForce({100, 100});
  EXPECT_NEAR(body->velocity.y, 0.1f, 1e-5f);
}

// A projectile flies right at 5 units/s through a border trigger 2 units away.
class TriggerScene : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* shot = engine.CreateObject("Metak");
  GameObject* border = engine.CreateObject("KolGranicaDesno");
  ContactLog* shotLog = shot->AddComponent<ContactLog>();
  ContactLog* borderLog = border->AddComponent<ContactLog>();
  void SetUp() override {
    shot->AddComponent<CircleCollider2D>()->radius = 0.25f;
    auto* body = shot->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->velocity = {5, 0};
    border->transform().setLocalPosition({2, 0, 0});
    auto* box = border->AddComponent<BoxCollider2D>();
    box->size = {1, 4};
    box->isTrigger = true;
  }
};

TEST_F(TriggerScene, EnterAndExitComeOnceEachWithTheOtherObject) {
  RunOneSecond(engine);
  EXPECT_EQ(shotLog->seen, (std::vector<std::string>{"enter KolGranicaDesno", "exit KolGranicaDesno"}));
  EXPECT_EQ(borderLog->seen, (std::vector<std::string>{"enter Metak", "exit Metak"}));
}

TEST_F(TriggerScene, ContactsNeedATriggerAndABody) {
  border->GetComponent<BoxCollider2D>()->isTrigger = false;
  RunOneSecond(engine);
  EXPECT_TRUE(shotLog->seen.empty());

  // Two triggers that overlap without a body to either are scenery: no contact.
  GameObject* a = engine.CreateObject("A");
  GameObject* b = engine.CreateObject("B");
  auto* logA = a->AddComponent<ContactLog>();
  a->AddComponent<CircleCollider2D>()->isTrigger = true;
  b->AddComponent<CircleCollider2D>()->isTrigger = true;
  RunOneSecond(engine);
  EXPECT_TRUE(logA->seen.empty());
}

TEST_F(TriggerScene, ACollidersBodyAboveItAlsoHearsAndAColliderSwitchedOffLeavesWithoutExit) {
  // The shot's collider on a child: the child and the body's object both hear the contact.
  shot->GetComponent<CircleCollider2D>()->setEnabled(false);
  GameObject* tip = engine.CreateObject("Vrh", shot);
  tip->AddComponent<CircleCollider2D>()->radius = 0.25f;
  auto* tipLog = tip->AddComponent<ContactLog>();
  for (int i = 0; i < 21; ++i) engine.Step(1.0 / 60);  // 17 steps: the tip is at 1.7, inside
  EXPECT_EQ(tipLog->seen, (std::vector<std::string>{"enter KolGranicaDesno"}));
  EXPECT_EQ(shotLog->seen, (std::vector<std::string>{"enter KolGranicaDesno"}));
  EXPECT_EQ(borderLog->seen, (std::vector<std::string>{"enter Vrh"}));
  tip->SetActive(false);
  RunOneSecond(engine);
  EXPECT_EQ(borderLog->seen, (std::vector<std::string>{"enter Vrh"}));
}

TEST_F(TriggerScene, AReceiverMayDestroyTheOtherAtOnce) {
  borderLog->destroyOtherOnEnter = true;
  RunOneSecond(engine);
  EXPECT_EQ(borderLog->seen, (std::vector<std::string>{"enter Metak"}));
  EXPECT_EQ(engine.Find("Metak"), nullptr);
}

TEST(PhysicsWorldTest, TriggersIn3D) {
  Engine engine;
  GameObject* small = engine.CreateObject("TriggerMali");
  small->AddComponent<SphereCollider>()->isTrigger = true;
  auto* body = small->AddComponent<Rigidbody>();
  body->isKinematic = true;
  body->velocity = {0, 0, 5};
  auto* log = small->AddComponent<ContactLog>();
  // A turned box in its path.
  GameObject* big = engine.CreateObject("Veliki");
  big->transform().setLocalPosition({0, 0, 2});
  big->transform().setLocalEulerAngles({0, 45, 0});
  big->AddComponent<BoxCollider>();
  RunOneSecond(engine);
  EXPECT_EQ(log->seen, (std::vector<std::string>{"enter3d Veliki", "exit3d Veliki"}));
}

TEST(PhysicsWorldTest, EverySceneLoadPutsGravityBackBeforeTheNewSceneWakes) {
  Engine engine{kFixtures};
  ASSERT_TRUE(engine.scenes().LoadBuildTable());
  PhysicsWorld& world = PhysicsWorld::Of(engine);
  world.setGravity({0, -20, 0});
  world.setGravity2D({0, -1});
  ASSERT_TRUE(engine.scenes().LoadSceneNow(0));
  EXPECT_EQ(world.gravity(), (Vec3{0, -9.81f, 0}));
  EXPECT_EQ(world.gravity2D(), (Vec2{0, -9.81f}));
  // A scene that sets its own gravity as it wakes keeps it.
  ASSERT_TRUE(engine.scenes().LoadSceneFile((kFixtures / "scenes" / "gravity.json").string()));
  EXPECT_EQ(world.gravity(), (Vec3{0, -20, 0}));
  engine.scenes().LoadScene(0);
  engine.Step(1.0 / 60);
  EXPECT_EQ(world.gravity(), (Vec3{0, -9.81f, 0}));
}

}  // namespace
}  // namespace bamboo
