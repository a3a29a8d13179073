#include "platform/LocalGameServices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/services/Host.h"
#include "platform/FileDataFolder.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// What the host's answers would reach: the bridge object's methods, by name.
class BridgeAnswers : public Component {
  BAMBOO_COMPONENT(BridgeAnswers)
 public:
  static void RegisterMethods(auto& t) {
    t.Add("UspesnoSnimljenoNaClaud", &BridgeAnswers::Uspesno);
    t.Add("NijeDostupanClaud", &BridgeAnswers::Nedostupan);
  }
  void Uspesno(std::string) { answers.push_back("UspesnoSnimljenoNaClaud"); }
  void Nedostupan(std::string) { answers.push_back("NijeDostupanClaud"); }
  std::vector<std::string> answers;
};

TEST(LocalGameServices, TheLocalPlayersCloudSaveIsAFileInTheDataFolder) {
  const fs::path dir = fs::temp_directory_path() / ("bamboo-cloud-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  Engine engine;
  FileDataFolder folder(dir);
  HostCallbacks& callbacks = InstallHostCallbacks(engine);
  auto* bridge = engine.CreateObject("Komunikacija")->AddComponent<BridgeAnswers>();
  LocalGameServices services(folder, callbacks);

  // Every answer the account gives, in order, so that an answer never given fails the test too.
  std::vector<std::string> said;
  auto answer = [&said](std::string what) { return [&said, what](bool ok) { said.push_back(what + (ok ? " yes" : " no")); }; };

  // Signed out, the cloud cannot be reached.
  bool answered = false;
  services.LoadFromCloud([&](std::vector<uint8_t>) { answered = true; });
  services.SaveToCloud({1, 2}, answer("save"));
  EXPECT_FALSE(answered);
  EXPECT_FALSE(folder.Exists(LocalGameServices::kCloudFile));

  // A refusing account, then the local player.
  ASSERT_TRUE(services.Command("sign-in-fails"));
  services.SignIn(answer("sign-in"));
  ASSERT_TRUE(services.Command("sign-in-works"));
  services.SignIn(answer("sign-in"));
  EXPECT_TRUE(services.IsSignedIn());
  EXPECT_FALSE(services.Command("dance"));

  std::vector<uint8_t> loaded = {9};
  services.LoadFromCloud([&](std::vector<uint8_t> b) { loaded = std::move(b); });
  EXPECT_TRUE(loaded.empty());  // no cloud save yet
  services.SaveToCloud({1, 2, 3}, answer("save"));
  services.HasCloudSave(answer("has"));
  services.LoadFromCloud([&](std::vector<uint8_t> b) { loaded = std::move(b); });
  EXPECT_EQ(loaded, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(said, (std::vector<std::string>{"save no", "sign-in no", "sign-in yes", "save yes", "has yes"}));

  engine.Step(1.0 / 60);
  EXPECT_EQ(bridge->answers, (std::vector<std::string>{"NijeDostupanClaud", "NijeDostupanClaud", "UspesnoSnimljenoNaClaud"}));
  fs::remove_all(dir);
}

// The account is the desktop's: signed in once, it is signed in at the next start, until it signs
// out.
TEST(LocalGameServices, TheAccountStaysSignedInFromOneStartToTheNext) {
  const fs::path dir = fs::temp_directory_path() / ("bamboo-account-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  Engine engine;
  FileDataFolder folder(dir);
  HostCallbacks& callbacks = InstallHostCallbacks(engine);
  {
    LocalGameServices prvi(folder, callbacks);
    EXPECT_FALSE(prvi.IsSignedIn());
    prvi.SignIn([](bool ok) { EXPECT_TRUE(ok); });
  }
  {
    LocalGameServices drugi(folder, callbacks);
    EXPECT_TRUE(drugi.IsSignedIn());
    drugi.SaveToCloud({7}, [](bool ok) { EXPECT_TRUE(ok); });
    ASSERT_TRUE(drugi.Command("sign-out"));
  }
  LocalGameServices treci(folder, callbacks);
  EXPECT_FALSE(treci.IsSignedIn());
  EXPECT_TRUE(folder.Exists(LocalGameServices::kCloudFile)) << "signing out keeps the cloud save";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace bamboo
