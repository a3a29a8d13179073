// The level-up window in the real house: what it shows and pays, its timings and sounds, the close
// lock of its animation, the video button, the colliders on every camera and what closing clears.
#include "pet/levelup/NoviLevelUp.h"

#include <gtest/gtest.h>

#include "../../core/KucaTest.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/render/Text.h"
#include "pet/level/LevelKontroler.h"
#include "platform/PresentationVerbs.h"

namespace bamboo::test {
namespace {

// The bridge calls that Snimac does not record.
class MostVideo : public Component {
  BAMBOO_COMPONENT(MostVideo)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("ProveriVideoReklame", &MostVideo::Proveri);
    t.Add("RazneFunkcije", &MostVideo::Razne);
    t.Add("Reklame", &MostVideo::Reklame);
  }
  void Proveri(std::string p) { pozivi.push_back("ProveriVideoReklame(" + p + ")"); }
  void Razne(std::string p) { pozivi.push_back("RazneFunkcije(" + p + ")"); }
  void Reklame(std::string p) { pozivi.push_back("Reklame(" + p + ")"); }
};

class NoviLevelUpTest : public KucaTest {
 protected:
  NoviLevelUpTest() {
    // Added to the object that already carries the other bridge recorder, so a message sent to
    // that object can reach either one, and the calls end up in two separate lists.
    mostVideo = most->gameObject()->AddComponent<MostVideo>();
    // The living room's gift box asks the bridge after videos too; only the window's calls count here.
    Objekat("KutijaVideoDnevna")->SetActive(false);
  }

  void Sekundi(double s) {
    for (long i = std::lround(s * 60); i > 0; --i) engine.Step(1.0 / 60);
  }
  // Opens the window as the level system does, at a level.
  void Otvori(int level) {
    Konstante::level = level;
    Konstante::levelUpAktivan = true;
    Pozovi("UpaliLevelUp");
    engine.Step(1.0 / 60);
  }
  void Tapni(const std::string& ime) {
    auto p = TapPoint(engine, ime);
    // Without a point to tap, the assertion ends only this helper and the calling test runs on.
    // Otherwise move, press and release are queued together and three frames are stepped to let
    // them take effect.
    ASSERT_TRUE(p) << ime;
    Input& in = Input::Of(engine);
    in.QueuePointerMove(*p);
    in.QueuePointerDown(*p);
    in.QueuePointerUp(*p);
    Sekundi(3.0 / 60);
  }
  void Nazad() {
    Input& in = Input::Of(engine);
    in.QueueKeyDown(std::string(Input::kBackKey));
    in.QueueKeyUp(std::string(Input::kBackKey));
    Sekundi(3.0 / 60);
  }
  std::string Tekst(const char* ime) const { return Objekat(ime)->GetComponent<TextMesh>()->text; }
  int KolajderaNaKamerama() {
    int n = 0;
    for (Camera* c : Camera::AllCameras(engine))
      for (BoxCollider* b : c->gameObject()->GetComponents<BoxCollider>()) n += b->isActiveAndEnabled() && !b->destroyed();
    return n;
  }

  MostVideo* mostVideo = nullptr;
};

TEST_F(NoviLevelUpTest, ItShowsTheLevelAndPaysItWhenItOpens) {
  // The wallet has to be read before the window opens, because opening is what pays. Level 4 adds
  // 80 coins and 10 diamonds, the same amounts the window shows.
  const int koini = Konstante::brojKoina, dijamanti = Konstante::brojDijamanata;
  Otvori(4);
  EXPECT_TRUE(Vidi(NoviLevelUp::kObjectName));
  EXPECT_TRUE(Konstante::Chartboost);
  EXPECT_EQ(Tekst("NoviLevelUpBroj"), "4");
  EXPECT_EQ(Tekst("NoviLevelUpKoini"), "80");
  EXPECT_EQ(Tekst("NoviLevelUpDijamanti"), "10");
  EXPECT_EQ(Konstante::brojKoina, koini + 80);
  EXPECT_EQ(Konstante::brojDijamanata, dijamanti + 10);
  EXPECT_EQ(mostVideo->pozivi, (std::vector<std::string>{"ProveriVideoReklame(ostalo)"}));
}

TEST_F(NoviLevelUpTest, TheStarFliesInThenTheCardAndTheSoundsFollowInTheirOrder) {
  Otvori(2);
  struct Trenutak {
    double posle;  // seconds since the previous check
    bool leteca, kartica, zvezda;
  };
  double t = 0;
  // The waits add up: the checks fall at 0.5, 1.7 and 3.4 s after Otvori. First only the flying
  // star is visible, then the card without its star, and last the card with it.
  for (Trenutak s : {Trenutak{0.5, true, false, false}, {1.2, false, true, false}, {1.7, false, true, true}}) {
    Sekundi(s.posle);
    t += s.posle;
    SCOPED_TRACE("at " + std::to_string(t) + " s");
    EXPECT_EQ(Vidi("NoviLevelUpLeteciZvezda"), s.leteca);
    EXPECT_EQ(Vidi("LevelUpDijalogAnim"), s.kartica);
    EXPECT_EQ(Vidi("NoviLevelUpZvezda"), s.zvezda);
  }
  Sekundi(2);
  std::vector<std::string> zvuci;
  // Other sound messages may lie between these, so only the PustiZvuk calls are kept before the
  // order is compared.
  for (const std::string& z : zvuk.pozivi())
    if (z.rfind("PustiZvuk(", 0) == 0) zvuci.push_back(z);
  EXPECT_EQ(zvuci, (std::vector<std::string>{"PustiZvuk(18)", "PustiZvuk(13)", "PustiZvuk(14)", "PustiZvuk(15)",
                                             "PustiZvuk(16)"}));
}

TEST_F(NoviLevelUpTest, CloseAndBackDoNothingDuringTheFirstSixPointSixSeconds) {
  struct Slucaj {
    bool nazad;  // the Back key, else the close button
  };
  for (Slucaj s : {Slucaj{false}, Slucaj{true}}) {
    SCOPED_TRACE(s.nazad ? "Back" : "close button");
    Otvori(3);
    // Opening has already asked the bridge about videos; clearing that call lets the list prove
    // that the refused attempts sent nothing.
    mostVideo->pozivi.clear();
    auto zatvori = [&] { s.nazad ? Nazad() : Tapni(NoviLevelUp::kZatvoriDugme); };
    Sekundi(2);
    zatvori();
    Sekundi(4.3);  // 6.35 s after opening
    zatvori();
    EXPECT_TRUE(Vidi(NoviLevelUp::kObjectName));
    EXPECT_TRUE(mostVideo->pozivi.empty());
    // The second refused attempt took three frames, 0.05 s, so this wait brings the time to about
    // 6.7 s, just past the lock of 6.6 s.
    Sekundi(0.3);
    zatvori();
    EXPECT_FALSE(Vidi(NoviLevelUp::kObjectName));
    EXPECT_EQ(mostVideo->pozivi, (std::vector<std::string>{"Reklame(level_up)"}));
    // Closing lets every screen have its taps again and the level rise again.
    EXPECT_FALSE(Konstante::Chartboost);
    EXPECT_FALSE(Konstante::levelUpAktivan);
    EXPECT_TRUE(engine.Find(LevelKontroler::kObjectName)->GetComponent<LevelKontroler>()->dozvoljenoPovecanjeLevela);
    EXPECT_EQ(KolajderaNaKamerama(), 0);
  }
}

TEST_F(NoviLevelUpTest, TheVideoButtonWorksAtOnceAndMarksTheDoubledRewardAsPending) {
  struct Slucaj {
    bool imaNet;
    const char* poziv;
    bool naCekanju;
  };
  // With a connection the tap starts the reward video and sets the pending flag. Without one it
  // only shows a message, and the flag must stay off, as no video will come to pay for it.
  for (Slucaj s : {Slucaj{true, "PustiVideoReklame(reward)", true}, {false, "RazneFunkcije(NemaNetToast)", false}}) {
    SCOPED_TRACE(s.poziv);
    Konstante::ImaNet = s.imaNet;
    Konstante::pustenVideoZaDoubleReward = false;
    Otvori(5);
    most->pozivi.clear();
    mostVideo->pozivi.clear();
    Sekundi(2);  // the card is up, the close button still locked
    Tapni(NoviLevelUp::kVideoDugme);
    // The two possible calls land in different recorders, so both lists are joined. Comparing the
    // joined list shows that exactly one call was made, whichever way it went.
    std::vector<std::string> sve = most->pozivi;
    sve.insert(sve.end(), mostVideo->pozivi.begin(), mostVideo->pozivi.end());
    EXPECT_EQ(sve, (std::vector<std::string>{s.poziv}));
    EXPECT_EQ(Konstante::pustenVideoZaDoubleReward, s.naCekanju);
    EXPECT_TRUE(Vidi(NoviLevelUp::kObjectName));
    // The video button leaves the window open, so it is switched off by hand for the next row to
    // open it afresh.
    Objekat(NoviLevelUp::kObjectName)->SetActive(false);
  }
}

TEST_F(NoviLevelUpTest, AWatchedVideoPaysTheLevelAgainClosesTheWindowAndShowsTheDoubledAmounts) {
  Otvori(4);
  // Read after opening, when the level has been paid once, so the differences below are the second
  // payment alone: 80 and 10. The dialog shows both payments together, 160 and 20.
  const int koini = Konstante::brojKoina, dijamanti = Konstante::brojDijamanata;
  // What the rewarded-video dispatcher does with the window's pending flag.
  engine.Find("ItemsContoller")->SendMessage("DoubleReward");
  engine.Find(NoviLevelUp::kObjectName)->SendMessage("OdgledaoVideoReward");
  Sekundi(0.1);
  EXPECT_FALSE(Vidi(NoviLevelUp::kObjectName));
  EXPECT_EQ(Konstante::brojKoina, koini + 80);
  EXPECT_EQ(Konstante::brojDijamanata, dijamanti + 10);
  EXPECT_TRUE(Vidi("32.RewardDoubledDijalog"));
  EXPECT_EQ(Tekst("RewardDoubledKoini"), "160");
  EXPECT_EQ(Tekst("RewardDoubledDijamanti"), "20");
  EXPECT_TRUE(Konstante::dialogActive);
  Tapni("OKDugme");
  EXPECT_FALSE(Vidi("32.RewardDoubledDijalog"));
  EXPECT_FALSE(Konstante::dialogActive);
}

TEST_F(NoviLevelUpTest, EveryCameraCarriesAColliderWhileTheWindowIsOpenAsCamerasComeAndGo) {
  Otvori(2);
  // The expected number is taken from the cameras the house has, not fixed, so each camera must
  // carry exactly one collider on average, and the new camera must raise the count by one within a
  // frame.
  const int kamera = static_cast<int>(Camera::AllCameras(engine).size());
  EXPECT_EQ(KolajderaNaKamerama(), kamera);
  GameObject* nova = engine.CreateObject("NovaKamera");
  nova->AddComponent<Camera>();
  engine.Step(1.0 / 60);
  EXPECT_EQ(KolajderaNaKamerama(), kamera + 1);
  for (BoxCollider* b : nova->GetComponents<BoxCollider>()) {
    EXPECT_FLOAT_EQ(b->size.x, 20);
    EXPECT_FLOAT_EQ(b->center.z, 0.2f);
  }
  // The collider goes with its camera, and the others keep theirs: the count returns to the
  // starting number, not to zero.
  engine.Destroy(nova);
  engine.Step(1.0 / 60);
  engine.Step(1.0 / 60);
  EXPECT_EQ(KolajderaNaKamerama(), kamera);
}

}  // namespace
}  // namespace bamboo::test
