// The monkeys scene of the real resources: the first cake at the standing monkey, a shot stopped
// by a stray trigger that does not block the launcher, the pause holding the launcher, and the end
// screen that comes 2 s after the end and pays the game once though it is shown twice.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../../core/CoreTest.h"
#include "BambooPaths.h"
#include "core/state/KeyStore.h"
#include "engine/input/Physics.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Resources.h"
#include "minigames/arcade/monkeys/KretanjeBanana.h"
#include "minigames/arcade/monkeys/kontrolaEkrana.h"
#include "minigames/arcade/monkeys/kontrolaMajmuni.h"
#include "platform/FileResources.h"

namespace bamboo::test {
namespace {

class MostMajmuni : public Component {
  BAMBOO_COMPONENT(MostMajmuni)
 public:
  std::vector<int> rekordi;
  static void RegisterMethods(auto& t) { t.Add("ScoreZaMajmune", &MostMajmuni::Score); }
  void Score(int s) { rekordi.push_back(s); }
};

class MajmuniScena : public CoreTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  MajmuniScena() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    EXPECT_TRUE(engine.scenes().LoadBuildTable());
  }
  ~MajmuniScena() override { kontrolaMajmuni::restart = false; }

  // Straight into play, as after a restart.
  void Udji() {
    kontrolaMajmuni::restart = true;
    GameRandom(engine).Seed(3);
    KeyStore::SetInt("brojKoina", 100);
    KeyStore::SetInt("ScoreMajmuni", 1);
    ASSERT_TRUE(engine.scenes().LoadSceneNow(7)) << engine.scenes().lastError();
    GameObject* m = engine.CreateObject("Komunikacija");
    engine.DontDestroyOnLoad(m);
    most = m->AddComponent<MostMajmuni>();
    engine.Step(kFrame);
  }
  void Sekunde(double s) {
    for (long i = std::lround(s / kFrame); i > 0; --i) engine.Step(kFrame);
  }
  bool Aktivan(const char* ime) {
    GameObject* o = engine.Find(ime);
    return o && o->activeInHierarchy();
  }
  kontrolaMajmuni* K() { return engine.FindObjectOfType<kontrolaMajmuni>(); }
  float Ugao() { return engine.Find("Lanser")->transform().localEulerAngles().z; }

  MostMajmuni* most = nullptr;
};

TEST_F(MajmuniScena, TheFirstCakeHitsTheStandingMonkeyAndAStrayTriggerLeavesShootingFree) {
  Udji();
  ASSERT_TRUE(Aktivan("IgraEkran"));
  EXPECT_FALSE(Aktivan("TutorijalEkran"));
  // The launcher points up: the cake meets the upper monkey.
  engine.Find("Lanser")->transform().setLocalEulerAngles({0, 0, 90});
  K()->Pucaj();
  EXPECT_TRUE(kontrolaMajmuni::igra.blokirajPucanje);
  Sekunde(0.8);
  EXPECT_EQ(kontrolaMajmuni::igra.coinsBroj, 1);
  EXPECT_FALSE(kontrolaMajmuni::igra.blokirajPucanje);
  EXPECT_FALSE(Aktivan("Metak"));

  // A trigger of something else in the way: the shot stops there as a miss.
  GameObject* kamen = engine.CreateObject("Kamen");
  kamen->transform().setPosition({0, -2, 0});
  kamen->AddComponent<BoxCollider2D>()->isTrigger = true;
  engine.Find("Lanser")->transform().setLocalEulerAngles({0, 0, 270});
  kontrolaMajmuni::igra.aktivnaBomba = kontrolaMajmuni::igra.aktivnoSmanjivanje = false;
  K()->Pucaj();
  Sekunde(0.6);
  EXPECT_FALSE(kontrolaMajmuni::igra.blokirajPucanje);
  EXPECT_FALSE(Aktivan("Metak"));
  EXPECT_FALSE(kontrolaMajmuni::igra.krajIgre);
  EXPECT_EQ(kontrolaMajmuni::igra.coinsBroj, 1);
  EXPECT_EQ(kontrolaMajmuni::igra.scoreBroj, 2);
}

TEST_F(MajmuniScena, ThePauseHoldsTheLauncherAndClosingItBringsThePlayBack) {
  Udji();
  K()->UpaliPauzu();
  engine.Step(kFrame);
  ASSERT_TRUE(Aktivan("PauzaEkran"));
  EXPECT_FALSE(Aktivan("IgraEkran"));
  EXPECT_TRUE(kontrolaMajmuni::pauza);
  engine.Find("PauzaEkran")->SetActive(false);
  engine.Step(kFrame);
  EXPECT_FALSE(kontrolaMajmuni::pauza);
  EXPECT_TRUE(Aktivan("IgraEkran"));
  const float pre = Ugao();
  Sekunde(0.5);
  EXPECT_GT(std::fabs(Ugao() - pre), 30);
}

TEST_F(MajmuniScena, TheEndScreenComesTwoSecondsAfterTheEndAndPaysTheGameOnce) {
  Udji();
  kontrolaMajmuni::igra.coinsBroj = 5;
  kontrolaMajmuni::igra.scoreBroj = 3;
  auto* ekrani = engine.FindObjectOfType<kontrolaEkrana>();
  ekrani->UpaliNoviEkran(1);
  ekrani->UpaliNoviEkran(1);  // a second end call changes nothing
  Sekunde(1.9);
  EXPECT_FALSE(Aktivan("KrajEkran"));
  Sekunde(0.2);
  ASSERT_TRUE(Aktivan("KrajEkran"));
  EXPECT_EQ(KeyStore::GetInt("brojKoina", 0), 105);
  EXPECT_EQ(KeyStore::GetInt("ScoreMajmuni", 0), 3);
  EXPECT_EQ(most->rekordi, std::vector<int>{3});
  // Shown again (as by the video's callback): nothing more is paid.
  ekrani->UpaliEkran(kontrolaEkrana::kIgra);
  engine.Step(kFrame);
  ekrani->UpaliEkran(kontrolaEkrana::kKraj);
  engine.Step(kFrame);
  EXPECT_EQ(KeyStore::GetInt("brojKoina", 0), 105);
  EXPECT_EQ(most->rekordi.size(), 1u);
}

}  // namespace
}  // namespace bamboo
