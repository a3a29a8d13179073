#include "bridge/GPlaySkripta.h"

#include <gtest/gtest.h>

#include "../core/CoreTest.h"
#include "bridge/Binder.h"
#include "bridge/Komunikacija.h"
#include "core/state/SaveLoadControll.h"
#include "engine/kernel/Log.h"
#include "engine/services/GameServices.h"
#include "engine/services/RecordingHost.h"

namespace bamboo::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Game services whose sign-in answers the test gives, and which record what they were asked.
class FakeGameServices : public GameServices {
 public:
  bool IsSignedIn() const override { return signedIn; }
  void SignIn(std::function<void(bool)> done) override { pendingSignIn = std::move(done); }
  void ReportScore(std::string_view leaderboard, int64_t score, std::function<void(bool)> done) override {
    scores.push_back(std::string(leaderboard) + "=" + std::to_string(score));
    done(true);
  }
  void HasCloudSave(std::function<void(bool)> done) override { done(cloudHasSave); }
  void SaveToCloud(std::vector<uint8_t> bytes, std::function<void(bool)> done) override {
    cloudSaves.push_back(std::move(bytes));
    done(true);
  }
  void LoadFromCloud(std::function<void(std::vector<uint8_t>)> done) override {
    ++loads;
    done({});
  }

  // The services answer the pending sign-in.
  void Answer(bool ok) {
    signedIn = ok;
    auto done = std::move(pendingSignIn);
    pendingSignIn = nullptr;
    done(ok);
  }

  bool signedIn = false;
  bool cloudHasSave = false;
  std::function<void(bool)> pendingSignIn;
  std::vector<std::string> scores;
  std::vector<std::vector<uint8_t>> cloudSaves;
  int loads = 0;
};

// The settings screen, as far as the game services talk to it.
class SettingsSnimac : public Component {
  BAMBOO_COMPONENT(SettingsSnimac)
 public:
  static void RegisterMethods(auto& t) { t.Add("ProverioGoogle", &SettingsSnimac::ProverioGoogle); }
  void ProverioGoogle(std::string arg) { odgovori.push_back(arg); }
  std::vector<std::string> odgovori;
};

class GPlaySkriptaTest : public CoreTest {
 protected:
  GPlaySkriptaTest() {
    services = static_cast<FakeGameServices*>(engine.SetService<GameServices>(std::make_unique<FakeGameServices>()));
    host = static_cast<RecordingHost*>(engine.SetService<Host>(std::make_unique<RecordingHost>()));
    SaveLoadControll::control = nullptr;
    GameObject* bridge = engine.CreateObject("Komunikacija");
    kom = bridge->AddComponent<Komunikacija>();
    bridge->AddComponent<SaveLoadControll>();
    settings = engine.CreateObject("0SettingsEkran")->AddComponent<SettingsSnimac>();
    gplay = engine.CreateObject("GooglePlay")->AddComponent<GPlaySkripta>();
    gplay->kom = kom;
    gplay->LeaderBoardIds = {"lb-match3", "lb-lines", "lb-watch", "lb-monkeys", "lb-color"};
  }
  ~GPlaySkriptaTest() override {
    SaveLoadControll::control = nullptr;
    Komunikacija::ResetProcessState();
  }
  void Run(double seconds) {
    for (long i = std::lround(seconds / kFrame); i > 0; --i) engine.Step(kFrame);
  }

  FakeGameServices* services = nullptr;
  RecordingHost* host = nullptr;
  Komunikacija* kom = nullptr;
  SettingsSnimac* settings = nullptr;
  GPlaySkripta* gplay = nullptr;
};

TEST_F(GPlaySkriptaTest, ScoresGoOutOnlyWhileSignedIn) {
  LogCapture log;
  kom->ScoreZaMajmune(40);
  EXPECT_TRUE(log.Contains("GP Publish Score id:3 Score:40"));
  EXPECT_TRUE(services->scores.empty());
  EXPECT_TRUE(Konstante::odigraoMiniIgricu);

  Konstante::prijavljenNaGoogle = true;
  kom->ScoreZaTapTheColor(7);
  gplay->PublishScore(9, 1);  // no such leaderboard
  EXPECT_EQ(services->scores, (std::vector<std::string>{"lb-color=7"}));
  EXPECT_TRUE(log.Contains("-------Logovan Sam i saljem skor success: True"));
  EXPECT_TRUE(log.Contains("there is no leaderboard 9"));
}

TEST_F(GPlaySkriptaTest, SignInForASaveIsFollowedByTheCloudSave) {
  // Signed out: the save waits for the sign-in's answer.
  gplay->LogujSe(true);
  EXPECT_TRUE(services->cloudSaves.empty());
  services->cloudHasSave = true;
  services->Answer(true);
  EXPECT_TRUE(Konstante::prijavljenNaGoogle);
  EXPECT_TRUE(gplay->Logovan);
  EXPECT_EQ(KeyStore::GetString("LogovanSaGoogle"), "aaa");
  EXPECT_TRUE(Konstante::imaSaveGame);
  ASSERT_EQ(services->cloudSaves.size(), 1u);
  EXPECT_EQ(host->Count("OnemoguciResume"), 1u);
  EXPECT_FALSE(Konstante::moguNotifikacije);
  // The bytes are the record the slots hold.
  const std::vector<uint8_t> record = SaveLoadControll::control->GetPlayerData();
  EXPECT_EQ(services->cloudSaves[0].size(), record.size());

  // Already signed in: it follows at once; without a save flag it does not.
  gplay->LogujSe(true);
  EXPECT_EQ(services->cloudSaves.size(), 2u);
  gplay->LogujSe(false);
  EXPECT_EQ(services->cloudSaves.size(), 2u);
}

TEST_F(GPlaySkriptaTest, AFailedSignInPollsAndALateSignInSavesNothing) {
  gplay->LogujSe(true);
  LogCapture log;
  services->Answer(false);
  EXPECT_TRUE(log.Contains("greska u logovanju"));
  EXPECT_FALSE(Konstante::prijavljenNaGoogle);
  EXPECT_TRUE(Konstante::podrzanoSnimanje);
  // The failure's own signed-out handling and the poll's first check, at once; then one check
  // every 0.5 s.
  EXPECT_EQ(settings->odgovori, (std::vector<std::string>{"nijelogovan", "nijelogovan"}));
  Run(1.1);
  EXPECT_EQ(settings->odgovori.size(), 4u);
  services->signedIn = true;  // the player signs in while the poll runs
  Run(0.5);
  EXPECT_TRUE(Konstante::prijavljenNaGoogle);
  EXPECT_TRUE(services->cloudSaves.empty());

  // A poll that never finds the player signed in ends after ten checks.
  services->signedIn = false;
  gplay->LogujSe(false);
  services->Answer(false);
  EXPECT_TRUE(gplay->IsRoutineRunning("ProveravajPrijavu"));
  const size_t before = settings->odgovori.size();
  Run(5);
  EXPECT_EQ(settings->odgovori.size(), before + 9);
  EXPECT_FALSE(gplay->IsRoutineRunning("ProveravajPrijavu"));
}

// Load while signed out signs in and then reads the cloud; it never saves over the cloud first.
TEST_F(GPlaySkriptaTest, LoadingFromTheCloudSignsInWithoutSavingFirst) {
  gplay->_LoadFromCloud();
  EXPECT_EQ(services->loads, 0);
  ASSERT_TRUE(services->pendingSignIn);
  services->Answer(true);
  EXPECT_TRUE(Konstante::prijavljenNaGoogle);
  EXPECT_EQ(services->loads, 1);
  EXPECT_TRUE(services->cloudSaves.empty());
  // Signed in already, it reads at once.
  gplay->_LoadFromCloud();
  EXPECT_EQ(services->loads, 2);
  // A refused sign-in reads nothing.
  services->signedIn = false;
  gplay->_LoadFromCloud();
  services->Answer(false);
  EXPECT_EQ(services->loads, 2);
  EXPECT_TRUE(services->cloudSaves.empty());
}

TEST_F(GPlaySkriptaTest, CloudRequestsNeedTheBridge) {
  gplay->kom = nullptr;
  Konstante::prijavljenNaGoogle = services->signedIn = true;
  gplay->_SaveToCloud();
  gplay->_LoadFromCloud();
  EXPECT_TRUE(services->cloudSaves.empty());
  EXPECT_EQ(host->Count("OnemoguciResume"), 0u);
  LogCapture log;
  gplay->kom = kom;
  gplay->_LoadFromCloud();
  EXPECT_TRUE(log.Contains("Loading game progress from the cloud."));
  EXPECT_TRUE(log.Contains("No data saved to the cloud yet..."));
}

TEST(GPlaySkriptaBytes, Utf16LittleEndian) {
  struct Case {
    std::string text;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"", {}},
      {"Ab", {0x41, 0, 0x62, 0}},
      {"Đ€", {0x10, 0x01, 0xAC, 0x20}},
      {"\xF0\x9F\x90\xBC", {0x3D, 0xD8, 0x3C, 0xDC}},  // beyond 16 bits: a surrogate pair
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GPlaySkripta::GetBytes(c.text), c.bytes) << c.text;
    EXPECT_EQ(GPlaySkripta::GetString(c.bytes), c.text) << c.text;
  }
  // A lone surrogate and an odd last byte read as U+FFFD.
  EXPECT_EQ(GPlaySkripta::GetString(std::vector<uint8_t>{0x00, 0xD8, 0x41, 0x00, 0x42}), "\uFFFDA\uFFFD");
}

TEST(Binder, AnswersFalse) {
  EXPECT_FALSE(Binder::CheckIfExternalGameInstalled("com.example"));
  EXPECT_FALSE(Binder::StanjeClauda("sss"));
  Binder::PodesiBadgeNewStuff("3");
}

}  // namespace
}  // namespace bamboo::test
