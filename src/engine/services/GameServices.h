#pragma once
// The platform's game services: the local player's sign-in, scores on leaderboards, and the
// account's cloud save (one saved game, as bytes). Answers come through the callbacks, on the main
// thread, at once or in a later frame; a caller that may be gone by then checks its own life.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace bamboo {

class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(std::function<void(bool signedIn)> done) = 0;
  virtual void ReportScore(std::string_view leaderboard, int64_t score, std::function<void(bool sent)> done) = 0;

  // Whether the account holds a cloud save.
  virtual void HasCloudSave(std::function<void(bool)> done) = 0;
  // Replaces the cloud save. The host's answer to the bridge ("UspesnoSnimljenoNaClaud",
  // "GreskaUSnimanju" or "NijeDostupanClaud") tells the player how it went.
  virtual void SaveToCloud(std::vector<uint8_t> bytes, std::function<void(bool saved)> done) = 0;
  // The cloud save; empty bytes when the account holds none. Without an answer (logged, and
  // "NijeDostupanClaud" to the bridge) when the cloud cannot be reached.
  virtual void LoadFromCloud(std::function<void(std::vector<uint8_t>)> done) = 0;
};

}  // namespace bamboo
