#pragma once
// The preferences store on disk: one SQLite database in WAL mode with one table,
//   prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)   kind 1 float, 2 int, 3 string,
// so that anyone can read a player's state with the sqlite3 tool. Reads come from a cache; writes go
// to the cache and are committed together by Save() (the platform calls it on pause, on quit and
// from CommitIfDue shortly after a change).
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/services/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bamboo {

class SqliteKeyValueStore : public KeyValueStore {
 public:
  // Writes wait at most this long (real seconds) before CommitIfDue commits them.
  static constexpr double kCommitDelay = 0.5;
  using Clock = std::function<double()>;

  // Opens or creates the database. One that cannot be opened or is corrupt is moved aside (renamed
  // with a timestamp) and a new one is created; when even that fails the store lives in memory only.
  // `realTime` stamps changes for CommitIfDue; without it changes are due at once.
  explicit SqliteKeyValueStore(std::filesystem::path file, Clock realTime = {});
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  int GetInt(std::string_view key, int defaultValue = 0) const override { return cache_.GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue = 0) const override {
    return cache_.GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override {
    return cache_.GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // Commits every cached write in one transaction. A failed commit keeps the writes for the next one.
  void Save() override;

  // Commits when the oldest uncommitted write is at least kCommitDelay old.
  void CommitIfDue();
  bool HasUncommittedWrites() const { return wipe_ || !dirty_.empty(); }
  // False when the store could not get a database and keeps values in memory only.
  bool persistent() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = MemoryKeyValueStore::Value;
  // On failure returns false with the reason and leaves no database open.
  bool Open(bool loadValues, std::string& reason);
  void Close();
  bool Commit(std::string& error, int& code);
  void MoveAside(const std::string& reason);
  void Touch(std::string_view key);

  std::filesystem::path file_;
  Clock clock_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  MemoryKeyValueStore cache_;
  // Keys written or deleted since the last commit; the values are read from the cache then.
  std::set<std::string, std::less<>> dirty_;
  bool wipe_ = false;
  std::optional<double> firstChange_;
  bool commitFailing_ = false;
};

}  // namespace bamboo
