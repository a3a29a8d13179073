/*
 * Builds a small model hierarchy with a poser and checks which pose lands on it for each room,
 * stored size and toilet or teeth scene. Pose tables are generated so that the resulting x names
 * both the table and the size, which lets one number show that the right entry was used. The size
 * normally comes from the key velicinaModela at the moment of the call, so tests write the key
 * first and then call the pose method. Slider changes and the smooth size change need engine
 * frames before their result can be read.
 */
#include "pet/pose/PodesavanjeModela.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/CoreTest.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {
namespace {

// Every pose of size n stands at x = 10 * room + n; the teeth pose at x = 99.
nlohmann::json Sto(int soba) {
  // The rotation repeats the table number and the scale repeats the size, so each part of a pose
  // can be checked separately. Entry 0 belongs to size 1.
  auto t = nlohmann::json::array();
  for (int n = 1; n <= 5; ++n)
    t.push_back({{"position", {10 * soba + n, 0, 0}}, {"rotation", {0, 0, soba}}, {"scale", {n, n, 1}}});
  return t;
}

class PodesavanjeModelaTest : public test::CoreTest {
 protected:
  void SetUp() override {
    nlohmann::json poser = {{"type", "PodesavanjeModela"},
                            {"pozicijaModela", "Poz"},
                            {"velicinaModela", "Poz/Vel"},
                            {"rotacijaModela", "Poz/Vel/Rot"},
                            {"dnevnaPodesavanja", Sto(0)},
                            {"kuhinjaPodesavanja", Sto(1)},
                            {"kupatiloPodesavanja", Sto(2)},
                            {"spavacaPodesavanja", Sto(3)},
                            {"dressUpPodesavanja", Sto(7)},
                            {"pishanjePodesavanja", Sto(4)},
                            {"sranjePodesavanja", Sto(5)},
                            {"posleNuzdePodesavanja", Sto(6)},
                            {"tushiranjePodesavanja", Sto(8)},
                            {"pranjeZubaPodesavanja", {{"position", {99, 0, 0}}, {"scale", {2, 2, 1}}}}};
    // Position, scale and rotation go to three nested objects, Poz, Vel and Rot, and the names
    // must match the paths given to the poser above.
    nlohmann::json root = {
        {"name", "Model"},
        {"children",
         {{{"name", "Poz"},
           {"children", {{{"name", "Vel"}, {"children", {{{"name", "Rot"}, {"children", {{{"name", "MainModelParrent"}}}}}}}}}}},
          {{"name", "Poser"}, {"components", {poser}}}}}};
    GameObject* o = engine.scenes().Instantiate(root);
    ASSERT_NE(o, nullptr);
    p = o->Find("Poser")->GetComponent<PodesavanjeModela>();
    ASSERT_NE(p, nullptr);
  }
  float X() const { return p->pozicijaModela->transform().localPosition().x; }
  float S() const { return p->velicinaModela->transform().localScale().x; }

  PodesavanjeModela* p = nullptr;
};

TEST_F(PodesavanjeModelaTest, EveryRoomTakesThePoseOfTheStoredSize) {
  using P = PodesavanjeModela;
  // The level-up row shares table 0 with the living room but remembers its own code, 4, so table
  // and code are checked separately.
  struct Case {
    std::function<void(P&)> op;
    int soba;  // the table (10 * table + size is the x of its poses)
    int kod;   // the room code remembered; -1 unchanged
  } cases[] = {{[](P& p) { p.PodesiModel(); }, 0, 0},           {[](P& p) { p.PodesiModelKuhinja(); }, 1, 1},
               {[](P& p) { p.PodesiModelKupatilo(); }, 2, 2},   {[](P& p) { p.PodesiModelSpavaca(); }, 3, 3},
               {[](P& p) { p.PodesiModelZaLevelUp(); }, 0, 4},  {[](P& p) { p.PodesiModelDressUp(); }, 7, 100},
               {[](P& p) { p.PodesiModelPosleNuzde(); }, 6, -1}, {[](P& p) { p.PodesiModelTusiranje(); }, 8, -1}};
  for (int size = 1; size <= 5; ++size) {
    KeyStore::SetInt("velicinaModela", size);
    for (const Case& c : cases) {
      // No pose method stores 55, so finding it afterwards proves that the call left the room code
      // alone.
      p->kojaSoba = 55;
      c.op(*p);
      EXPECT_FLOAT_EQ(X(), 10 * c.soba + size) << c.soba << " size " << size;
      EXPECT_FLOAT_EQ(S(), size);
      EXPECT_FLOAT_EQ(p->rotacijaModela->transform().localEulerAngles().z, c.soba);
      EXPECT_EQ(p->kojaSoba, c.kod < 0 ? 55 : c.kod);
    }
    // The argument differs from the stored size except at 3. With 2 stored, 4 is passed and x must
    // be 44; reading the key instead would give 42.
    p->PodesiModelNovine(6 - size);
    EXPECT_FLOAT_EQ(X(), 40 + 6 - size) << "the toilet poses take the size they are given";
    p->PodesiModelSranje(6 - size);
    EXPECT_FLOAT_EQ(X(), 50 + 6 - size);
    p->PodesiModelPranjeZuba();
    EXPECT_FLOAT_EQ(X(), 99) << "one teeth pose for every size";
    EXPECT_FLOAT_EQ(S(), 2);
  }
}

TEST_F(PodesavanjeModelaTest, ReapplyingAfterTheLevelUpStageUsesTheLivingRoomAndTheSliderWritesOnlyChanges) {
  KeyStore::SetInt("velicinaModela", 2);
  p->PodesiModelZaLevelUp();
  KeyStore::SetInt("velicinaModela", 3);
  // Room code 4 has no table of its own: the newly stored size 3 is looked up in table 0, giving x
  // = 3, and the code stays 4.
  p->PodesiModelRucno();
  EXPECT_FLOAT_EQ(X(), 3);
  EXPECT_EQ(p->kojaSoba, 4);

  // A slider value equal to the one last applied writes nothing.
  KeyStore::DeleteKey("velicinaModela");
  // The key was deleted just above, so its presence after a frame shows whether the slider wrote
  // anything.
  p->SliderPromenjen(1.7f);
  engine.Step(1.0 / 60);
  EXPECT_FALSE(KeyStore::HasKey("velicinaModela"));
  // The slider's fraction is dropped before storing: 4.2 is kept as 4, and the pose follows within
  // one frame.
  p->SliderPromenjen(4.2f);
  engine.Step(1.0 / 60);
  EXPECT_EQ(KeyStore::GetInt("velicinaModela"), 4);
  EXPECT_FLOAT_EQ(X(), 4);
}

TEST_F(PodesavanjeModelaTest, TheSmoothSizeChangeEndsNearItsTargetAndAStrangeSizeShowsTheFirstPose) {
  KeyStore::SetInt("velicinaModela", 1);
  p->PodesiModel();
  // Only the key changes here; the model still has scale 1, which gives the smooth change a
  // distance to cover.
  KeyStore::SetInt("velicinaModela", 3);
  p->LerpujVelicinuModela(0);
  engine.Step(1.0 / 60);
  EXPECT_GT(S(), 1);
  EXPECT_LT(S(), 3);
  // The limit of 120 frames, two seconds, keeps a change that never finishes from hanging the
  // test; the next check then fails.
  for (int i = 0; i < 120 && p->podesiVelicinu; ++i) engine.Step(1.0 / 60);
  EXPECT_FALSE(p->podesiVelicinu);
  EXPECT_NEAR(S(), 3, 0.001);

  // Sizes outside 1 to 5 fall back to the first entry, not the nearest one: 9 gives x = 11, not
  // 15.
  for (auto [stored, shown] : {std::pair{0, 1}, {9, 1}, {-3, 1}, {5, 5}}) {
    KeyStore::SetInt("velicinaModela", stored);
    p->PodesiModelKuhinja();
    EXPECT_FLOAT_EQ(X(), 10 + shown) << stored;
  }
}

}  // namespace
}  // namespace bamboo
