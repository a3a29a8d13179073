// Particles that fly, fall and tell the colliders they hit, stepped on a hand-driven clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Physics.h"
#include "engine/kernel/Engine.h"
#include "engine/particles/ParticleSystem.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;

class Meta : public Component {
  BAMBOO_COMPONENT(Meta)
 public:
  std::vector<std::string> od;
  static void RegisterMethods(auto& t) { t.Add("OnParticleCollision", &Meta::OnParticleCollision); }
  void OnParticleCollision(std::string ko) { od.push_back(ko); }
};

// A spout at the top that pours straight down onto whatever stands below it.
struct Tus {
  Engine engine;
  GameObject* drzac = engine.CreateObject("Drzac");
  ParticleSystem* voda = nullptr;

  explicit Tus(bool ubij = true) {
    GameObject* o = engine.CreateObject("Voda");
    o->SetActive(false);
    o->transform().setPosition({0, 5, 0});
    voda = o->AddComponent<ParticleSystem>();
    voda->emissionRate = 60;
    voda->startSpeed = {4, 4};
    voda->spreadAngle = 0;
    voda->gravity = {0, 0};
    voda->startLifetime = 3;
    voda->collidesWith = drzac;
    voda->killOnCollision = ubij;
    o->SetActive(true);
  }
  Meta* Krug(const char* ime, Vec3 gde, float r, GameObject* roditelj) {
    GameObject* o = engine.CreateObject(ime, roditelj);
    o->transform().setPosition(gde);
    o->AddComponent<CircleCollider2D>()->radius = r;
    return o->AddComponent<Meta>();
  }
  void Sekunde(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(kFrame);
  }
};

TEST(ParticleSystemTest, DropsReportTheCollidersTheyHit) {
  struct Slucaj {
    const char* opis;
    Vec3 gde;
    bool podDrzacem, aktivan;
    int sloj;
    bool pogodjen;
  };
  const Slucaj slucajevi[] = {
      {"under the spout", {0, 0, 0}, true, true, 0, true},
      {"beside the spout", {3, 0, 0}, true, true, 0, false},
      {"not under the holder", {0, 0, 0}, false, true, 0, false},
      {"hidden", {0, 0, 0}, true, false, 0, false},
      {"on a layer the drops ignore", {0, 0, 0}, true, true, 4, false},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    Tus t;
    t.voda->collisionMask = ~(1 << 4);
    Meta* m = t.Krug("Pena", s.gde, 0.5f, s.podDrzacem ? t.drzac : nullptr);
    m->gameObject()->setLayer(s.sloj);
    m->gameObject()->SetActive(s.aktivan);
    t.Sekunde(2);
    EXPECT_EQ(!m->od.empty(), s.pogodjen);
    if (s.pogodjen) {
      EXPECT_EQ(m->od.front(), "Voda");
      // Every drop that hit ended there: none is below the blob.
      for (const auto& p : t.voda->particles()) EXPECT_GT(p.position.y, 0.4f);
    }
  }
}

TEST(ParticleSystemTest, AColliderStandsForTheObjectsUnderIt) {
  Tus t;
  // A blob beside the spout whose drawn part hangs under the spout with a collider of its own:
  // the drops pass that part by, as they pass the blob's drawing.
  Meta* blob = t.Krug("Pena", {3, 0, 0}, 0.5f, t.drzac);
  Meta* deo = t.Krug("Deo", {0, 0, 0}, 0.5f, blob->gameObject());
  t.Sekunde(2);
  EXPECT_TRUE(blob->od.empty());
  EXPECT_TRUE(deo->od.empty());
}

TEST(ParticleSystemTest, AThroughGoingDropReportsOncePerEntry) {
  Tus t(false);
  t.voda->Stop();
  Meta* m = t.Krug("Pena", {0, 2, 0}, 0.5f, t.drzac);
  t.voda->Emit(1);
  t.Sekunde(1.5);
  EXPECT_EQ(m->od.size(), 1u);
  ASSERT_EQ(t.voda->particles().size(), 1u);
  EXPECT_LT(t.voda->particles().front().position.y, 0);
}

TEST(ParticleSystemTest, TurnedBoxesAreHitWhereTheyAreDrawn) {
  Tus t;
  t.voda->transform().setPosition({1.5f, 5, 0});
  // Both boxes are turned a quarter: the upright one lies across the drops' way, the wide one
  // above it stands on end beside it.
  auto kutija = [&](const char* ime, Vec3 gde, Vec2 velicina) {
    GameObject* o = t.engine.CreateObject(ime, t.drzac);
    o->transform().setPosition(gde);
    o->transform().setLocalEulerAngles({0, 0, 90});
    o->AddComponent<BoxCollider2D>()->size = velicina;
    return o->AddComponent<Meta>();
  };
  Meta* lezi = kutija("Lezi", {0, 0, 0}, {0.2f, 4});
  Meta* stoji = kutija("Stoji", {0, 2.5f, 0}, {4, 0.2f});
  t.Sekunde(2);
  EXPECT_FALSE(lezi->od.empty());
  EXPECT_TRUE(stoji->od.empty());
}

TEST(ParticleSystemTest, TheSameSeedPoursTheSameDrops) {
  auto pusti = [](int seme) {
    Tus t;
    t.voda->gameObject()->SetActive(false);
    t.voda->spreadAngle = 30;
    t.voda->startSpeed = {2, 6};
    t.voda->emitterWidth = 1;
    t.voda->seed = seme;
    t.voda->gameObject()->SetActive(true);
    t.Sekunde(1);
    std::vector<float> xs;
    for (const auto& p : t.voda->particles()) xs.push_back(p.position.x);
    return xs;
  };
  EXPECT_EQ(pusti(3), pusti(3));
  EXPECT_NE(pusti(3), pusti(4));
}

TEST(ParticleSystemTest, HidingTheSpoutLeavesNoDropsBehind) {
  Tus t;
  t.Sekunde(0.5);
  ASSERT_FALSE(t.voda->particles().empty());
  t.voda->gameObject()->SetActive(false);
  EXPECT_TRUE(t.voda->particles().empty());
  t.voda->Stop();
  t.voda->gameObject()->SetActive(true);
  EXPECT_TRUE(t.voda->isEmitting());  // playOnEnable
}

TEST(ParticleSystemTest, TilesFromTheFrameOverTimeOrAtRandom) {
  Engine engine;
  auto* flower = engine.CreateObject("Cvet")->AddComponent<ParticleSystem>();
  flower->emissionRate = 0;
  flower->startLifetime = 5;
  flower->Emit(1);
  const ParticleSystem::Particle& p = flower->particles()[0];
  const struct {
    int across, down;
    float frame;
    int tile;
  } cases[] = {
      {6, 1, 0, 0}, {6, 1, 3.0f / 6, 3}, {6, 1, 5.0f / 6, 5}, {6, 1, 1, 5}, {6, 1, -1, 0}, {3, 2, 0.5f, 3}, {1, 1, 0.7f, 0},
  };
  for (const auto& c : cases) {
    flower->tilesX = c.across;
    flower->tilesY = c.down;
    flower->frameOverTime = c.frame;
    EXPECT_EQ(flower->TileOf(p), c.tile) << c.across << " x " << c.down << " at " << c.frame;
  }

  // Random tiles: each particle keeps the one it was born with, and all of them come up.
  flower->tilesX = 3;
  flower->tilesY = 2;
  flower->randomTile = true;
  flower->Clear();
  flower->Emit(60);
  std::vector<int> count(6, 0);
  for (const auto& q : flower->particles()) ++count[static_cast<size_t>(flower->TileOf(q))];
  for (int n : count) EXPECT_GT(n, 0);
}

TEST(ParticleSystemTest, BirthColourAndGravityModifier) {
  Engine engine;
  auto* flower = engine.CreateObject("Cvet")->AddComponent<ParticleSystem>();
  flower->emissionRate = 0;
  flower->startLifetime = 5;
  flower->startSpeed = {0, 0};
  flower->gravity = {0, -10};
  flower->startColor = {1, 0, 0, 1};
  flower->Emit(1);
  flower->startColor = {0, 1, 0, 1};
  flower->Emit(1);
  EXPECT_EQ(flower->particles()[0].color, (Color{1, 0, 0, 1}));  // a particle keeps its birth colour
  EXPECT_EQ(flower->particles()[1].color, (Color{0, 1, 0, 1}));

  const struct {
    float modifier, y;
  } cases[] = {{1, -10}, {0.1f, -1}, {0, 0}};
  for (const auto& c : cases) {
    flower->Clear();
    flower->gravityModifier = c.modifier;
    flower->Emit(1);
    flower->Simulate(1);  // one step of a second: velocity g, then position g
    EXPECT_NEAR(flower->particles()[0].position.y, c.y, 1e-5f) << c.modifier;
  }
}

}  // namespace
}  // namespace bamboo
