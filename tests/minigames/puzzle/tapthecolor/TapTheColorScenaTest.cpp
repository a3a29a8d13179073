// The tap-the-color scene of the real resources: the first board and its clear by a tap, the run's
// end and its payout, nothing moving after the end, the pause holding the clock, and frog names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../core/CoreTest.h"
#include "BambooPaths.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/services/Resources.h"
#include "minigames/puzzle/tapthecolor/PodesiNaPocetkuTapTheColor.h"
#include "minigames/puzzle/tapthecolor/StanjeElementa.h"
#include "minigames/puzzle/tapthecolor/TapTheColorKontroler.h"
#include "platform/FileResources.h"

namespace bamboo::test {
namespace {

class MostTapTheColor : public Component {
  BAMBOO_COMPONENT(MostTapTheColor)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) { t.Add("ScoreZaTapTheColor", &MostTapTheColor::Score); }
  void Score(int s) { pozivi.push_back("ScoreZaTapTheColor(" + std::to_string(s) + ")"); }
};

class TapTheColorScena : public CoreTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  TapTheColorScena() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    EXPECT_TRUE(engine.scenes().LoadBuildTable());
  }
  ~TapTheColorScena() override { PodesiNaPocetkuTapTheColor::prikazaoTut = false; }

  void Udji(bool preskociUputstvo = true) {
    PodesiNaPocetkuTapTheColor::prikazaoTut = preskociUputstvo;
    GameRandom(engine).Seed(3);
    KeyStore::SetInt("brojKoina", 100);
    ASSERT_TRUE(engine.scenes().LoadSceneNow(8)) << engine.scenes().lastError();
    GameObject* m = engine.CreateObject("Komunikacija");
    engine.DontDestroyOnLoad(m);
    most = m->AddComponent<MostTapTheColor>();
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  void Sekunde(double s) {
    for (long i = std::lround(s / kFrame); i > 0; --i) engine.Step(kFrame);
  }
  TapTheColorKontroler* K() { return engine.FindObjectOfType<TapTheColorKontroler>(); }
  std::vector<StanjeElementa*> Zabe() {
    std::vector<StanjeElementa*> v;
    for (StanjeElementa* z : K()->holder)
      if (z->gameObject()->activeSelf()) v.push_back(z);
    return v;
  }
  bool Vidi(const std::string& ime) const { return engine.Find(ime) != nullptr; }
  void Tapni(GameObject* o) {
    Vec3 p = Camera::Main(engine)->WorldToScreenPoint(o->transform().position());
    Input& in = Input::Of(engine);
    in.QueuePointerMove({p.x, p.y});
    in.QueuePointerDown({p.x, p.y});
    engine.Step(kFrame);
    in.QueuePointerUp({p.x, p.y});
    engine.Step(kFrame);
  }
  void Tapni(const std::string& ime) { Tapni(engine.Find(ime)); }
  void Nazad() {
    Input& in = Input::Of(engine);
    in.QueueKeyDown(std::string(Input::kBackKey));
    in.QueueKeyUp(std::string(Input::kBackKey));
    engine.Step(kFrame);
    engine.Step(kFrame);
  }

  MostTapTheColor* most = nullptr;
};

TEST_F(TapTheColorScena, TheFirstBoardIsTwoFrogsOfTwoColoursAndOneTapClearsIt) {
  Udji();
  std::vector<StanjeElementa*> zabe = Zabe();
  ASSERT_EQ(zabe.size(), 2u);
  EXPECT_NE(zabe[0]->VratiAktivnoStanjeElementa(), zabe[1]->VratiAktivnoStanjeElementa());
  EXPECT_EQ(K()->igra().tezina, 1);
  K()->igra().timer = 9.5f;
  Tapni(zabe[0]->gameObject());
  EXPECT_EQ(K()->igra().score, 4);
  Sekunde(0.4);
  // The second board, of difficulty 2: two columns, its 3 coins and a second back on the clock.
  EXPECT_EQ(K()->igra().tezina, 2);
  EXPECT_EQ(K()->sirina, 2);
  EXPECT_EQ(K()->igra().brojNovcica, 3);
  EXPECT_EQ(static_cast<int>(Zabe().size()), K()->sirina * K()->visina);
  EXPECT_GT(K()->igra().timer, 9.5f);
  EXPECT_LE(K()->igra().timer, 10.0f);
}

TEST_F(TapTheColorScena, TheRunEndsOnTheEndScreenAndPaysItsCoinsOnceAndThenNothingMoves) {
  Udji();
  KeyStore::SetInt(TapTheColorKontroler::kKljucRekorda, 50);
  K()->igra().brojNovcica = 20;
  K()->igra().score = 7;
  K()->igra().timer = 0.05f;
  // A tap just before the end: its board check is still waiting when the clock runs out.
  StanjeElementa* zaba = Zabe()[0];
  Tapni(zaba->gameObject());
  Sekunde(0.5);
  EXPECT_TRUE(Vidi("KrajEkran"));
  EXPECT_FALSE(Vidi("TajmerGame"));
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 120);
  EXPECT_EQ(KeyStore::GetInt(TapTheColorKontroler::kKljucRekorda), 50);
  EXPECT_EQ(K()->igra().tezina, 1) << "no board set up under the end screen";
  EXPECT_EQ(most->pozivi, std::vector<std::string>{"ScoreZaTapTheColor(" + std::to_string(K()->igra().score) + ")"});
  const bool stanje = zaba->VratiAktivnoStanjeElementa();
  const int poeni = K()->igra().score;
  // Taps on the frogs change nothing now; the end is not processed again.
  engine.Find("KrajEkran")->SetActive(false);
  Tapni(zaba->gameObject());
  Sekunde(0.5);
  EXPECT_EQ(zaba->VratiAktivnoStanjeElementa(), stanje);
  EXPECT_EQ(K()->igra().score, poeni);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 120);
  // A late video reward (or the offer's "No") shows the end again without paying twice.
  K()->OdgledaoTapTheColorVideo();
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 120);
}

TEST_F(TapTheColorScena, ABetterScoreIsKeptAsTheBest) {
  Udji();
  K()->igra().score = 12;
  K()->igra().timer = 0.01f;
  Sekunde(0.1);
  EXPECT_EQ(KeyStore::GetInt(TapTheColorKontroler::kKljucRekorda), 12);
  EXPECT_EQ(engine.Find("KrajRekordBroj")->GetComponent<TextMesh>()->text, "12");
}

TEST_F(TapTheColorScena, ThePauseHoldsTheClockEvenThroughATimeBonus) {
  Udji();
  Tapni("PauzaDugme");
  EXPECT_TRUE(Vidi("PauseEkran"));
  EXPECT_FALSE(K()->radiTimer);
  // A board cleared right before the pause: its 0.2 s restart waits for the pause to close.
  K()->PovecajVreme(1);
  const float t = K()->igra().timer;
  Sekunde(1.0);
  EXPECT_FLOAT_EQ(K()->igra().timer, t);
  Tapni("ResumeDugme");
  EXPECT_FALSE(Vidi("PauseEkran"));
  EXPECT_TRUE(K()->radiTimer);
  Sekunde(0.5);
  EXPECT_LT(K()->igra().timer, t);
  // Back opens it too, and coming back from the background.
  Nazad();
  EXPECT_TRUE(Vidi("PauseEkran"));
  Nazad();
  EXPECT_FALSE(Vidi("PauseEkran"));
  K()->OnApplicationPause(false);
  EXPECT_TRUE(Vidi("PauseEkran"));
  EXPECT_FALSE(K()->radiTimer);
}

TEST_F(TapTheColorScena, TheHowToShowsOnTheFirstEntryOfAVisitUntilTheFingerLifts) {
  Udji(false);
  EXPECT_TRUE(Vidi("TutTapTheColor"));
  EXPECT_FALSE(Vidi("HolderTapTheColor"));
  Tapni("TutKartica");
  EXPECT_FALSE(Vidi("TutTapTheColor"));
  EXPECT_TRUE(Vidi("HolderTapTheColor"));
  EXPECT_TRUE(PodesiNaPocetkuTapTheColor::prikazaoTut);
}

TEST_F(TapTheColorScena, AFrogIsFoundOnlyByAWholeNumberOfItsList) {
  Udji();
  EXPECT_EQ(K()->BrojZabe("Zaba0"), 0);
  EXPECT_EQ(K()->BrojZabe("Zaba11"), 11);
  for (const char* los : {"Zaba12", "Zaba", "Zaba-1", "Zaba3a", "Zaba99999999999"}) EXPECT_EQ(K()->BrojZabe(los), -1) << los;
}

}  // namespace
}  // namespace bamboo::test
