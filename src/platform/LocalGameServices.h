#pragma once
// The game services of a desktop: a local player account. Signing in makes the desktop's user the
// signed-in player (unless the account is told to refuse, for tests), and the account stays signed
// in from one start to the next ("cloud/account" in the data folder) until it signs out; scores go
// to the log; the cloud save is one file in the data folder, "cloud/playerData.dat", written
// whole. Cloud answers
// reach the bridge as the host's would ("UspesnoSnimljenoNaClaud", "GreskaUSnimanju",
// "NijeDostupanClaud").
#include <string>

#include "engine/services/GameServices.h"

namespace bamboo {

class DataFolder;
class HostCallbacks;

class LocalGameServices : public GameServices {
 public:
  static constexpr const char* kCloudFile = "cloud/playerData.dat";
  static constexpr const char* kAccountFile = "cloud/account";

  LocalGameServices(DataFolder& folder, HostCallbacks& callbacks);

  bool IsSignedIn() const override { return signedIn_; }
  void SignIn(std::function<void(bool)> done) override;
  void ReportScore(std::string_view leaderboard, int64_t score, std::function<void(bool)> done) override;
  void HasCloudSave(std::function<void(bool)> done) override;
  void SaveToCloud(std::vector<uint8_t> bytes, std::function<void(bool)> done) override;
  void LoadFromCloud(std::function<void(std::vector<uint8_t>)> done) override;

  // What the runner's `host GameServices WORD` tells the account: "sign-in-fails" (every sign-in
  // is refused), "sign-in-works" (the default), "sign-out" (the player is signed out), "sign-in"
  // (the player signs in outside the game). False for another word.
  bool Command(const std::string& word);

 private:
  // Signed in or out, and remembered for the next start.
  void Prijavljen(bool da);

  DataFolder& folder_;
  HostCallbacks& callbacks_;
  bool signedIn_ = false;
  bool refuse_ = false;
};

}  // namespace bamboo
