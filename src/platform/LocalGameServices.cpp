/*
 * Plays the part of an online game service with a flag in memory and two files in the data folder.
 * Each change of sign-in goes through Prijavljen, which sets signedIn_ and then writes or deletes
 * the account file; the score and cloud methods answer by that flag. Where a done callback is
 * called, it runs before the method returns, so a caller must be ready for the answer inside its
 * own call.
 */
#include "platform/LocalGameServices.h"

#include "engine/kernel/Log.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Host.h"

namespace bamboo {

// Only the account file's existence counts; its text is not read back.
LocalGameServices::LocalGameServices(DataFolder& folder, HostCallbacks& callbacks)
    : folder_(folder), callbacks_(callbacks), signedIn_(folder.Exists(kAccountFile)) {}

void LocalGameServices::Prijavljen(bool da) {
  signedIn_ = da;
  // Signing out when no account file exists counts as success. If the file cannot be written or
  // deleted, signedIn_ keeps its new value and only the next start is affected.
  const bool zapamceno = da ? folder_.CreateFolder("cloud") && folder_.WriteAtomic(kAccountFile, "local player\n")
                            : !folder_.Exists(kAccountFile) || folder_.Delete(kAccountFile);
  if (!zapamceno) Log::Warning("game services: the account's sign-in is not remembered for the next start");
}

void LocalGameServices::SignIn(std::function<void(bool)> done) {
  // A refused sign-in also signs out a player who was signed in, and deletes the account file.
  Prijavljen(!refuse_);
  Log::Info(!refuse_ ? "game services: signed in as the local player" : "game services: sign-in refused");
  done(!refuse_);
}

void LocalGameServices::ReportScore(std::string_view leaderboard, int64_t score, std::function<void(bool)> done) {
  Log::Info("game services: score " + std::to_string(score) + " on leaderboard \"" + std::string(leaderboard) + "\"");
  done(signedIn_);
}

void LocalGameServices::HasCloudSave(std::function<void(bool)> done) { done(signedIn_ && folder_.Exists(kCloudFile)); }

void LocalGameServices::SaveToCloud(std::vector<uint8_t> bytes, std::function<void(bool)> done) {
  if (!signedIn_) {
    Log::Warning("game services: the cloud cannot be reached while signed out");
    callbacks_.Post("NijeDostupanClaud", std::string("sss"));
    done(false);
    return;
  }
  // The folder has to exist before the file in it is written; if it cannot be made, the write is
  // not tried.
  const bool ok = folder_.CreateFolder("cloud") &&
                  folder_.WriteAtomic(kCloudFile, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  Log::Info(ok ? "game services: cloud save written (" + std::to_string(bytes.size()) + " bytes)"
               : std::string("game services: cloud save failed"));
  callbacks_.Post(ok ? "UspesnoSnimljenoNaClaud" : "GreskaUSnimanju", std::string("sss"));
  done(ok);
}

void LocalGameServices::LoadFromCloud(std::function<void(std::vector<uint8_t>)> done) {
  if (!signedIn_) {
    Log::Warning("game services: the cloud cannot be reached while signed out");
    callbacks_.Post("NijeDostupanClaud", std::string("sss"));
    return;
  }
  std::vector<uint8_t> bytes;
  // A missing or unreadable save is answered with an empty vector.
  if (folder_.Exists(kCloudFile))
    if (auto data = folder_.Read(kCloudFile)) bytes.assign(data->begin(), data->end());
  done(std::move(bytes));
}

// refuse_ is read only by SignIn, so the word "sign-in" signs the player in even after
// "sign-in-fails".
bool LocalGameServices::Command(const std::string& word) {
  if (word == "sign-in-fails") {
    refuse_ = true;
  } else if (word == "sign-in-works") {
    refuse_ = false;
  } else if (word == "sign-out") {
    Prijavljen(false);
  } else if (word == "sign-in") {
    Prijavljen(true);
  } else {
    return false;
  }
  Log::Info("game services: " + word);
  return true;
}

}  // namespace bamboo
