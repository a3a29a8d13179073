#pragma once
// The preferences store on disk: one SQLite database in WAL mode with one table,
//   prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)   kind 1 float, 2 int, 3 string,
// so that anyone can read a player's state with the sqlite3 tool. Reads come from a cache; writes go
// to the cache and are committed together by Save() (the platform calls it on pause, on quit and
// from CommitIfDue shortly after a change).
//
// A child's progress on disk is never hidden or replaced because of a passing trouble: only a file
// that SQLite reports as damaged or not a database is moved aside. Another process holding the file
// is waited for at the start; during play a commit never waits for it (the frame must not stall)
// and is simply tried again after kCommitDelay; the last commit of a run waits a bounded time and
// says so when the run's changes are lost. A full disk or a read-only folder opens the store
// read-only (a journal left beside the file is read too, through a private copy), keeps changes in
// memory and retries the commit; a commit that fails as a whole is retried key by key, so one value
// that cannot be stored holds back no other.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bamboo {

class SqliteKeyValueStore : public KeyValueStore {
 public:
  // Writes wait at most this long (real seconds) before CommitIfDue commits them.
  static constexpr double kCommitDelay = 0.5;
  // Opening waits this long for another process that holds the file, and tries this often.
  static constexpr int kOpenBusyMilliseconds = 5000;
  static constexpr int kOpenAttempts = 2;
  // A commit during play does not wait for another process at all; one on pause waits this long,
  // and the last one of a run this long.
  static constexpr int kCommitBusyMilliseconds = 0;
  static constexpr int kPauseBusyMilliseconds = 250;
  static constexpr int kExitBusyMilliseconds = 5000;
  using Clock = std::function<double()>;

  // Opens or creates the database. One that SQLite reports as damaged is moved aside (renamed with a
  // timestamp) and a new one is created. One that cannot be written is read, and the store keeps its
  // changes in memory and retries; one that cannot even be read is left alone and the store lives in
  // memory only. `realTime` stamps changes for CommitIfDue; without it changes are due at once.
  explicit SqliteKeyValueStore(std::filesystem::path file, Clock realTime = {});
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  int GetInt(std::string_view key, int defaultValue = 0) const override { return Get<int>(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue = 0) const override {
    return Get<float>(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override {
    return Get<std::string>(key, std::string(defaultValue));
  }
  bool HasKey(std::string_view key) const override { return Find(key) != nullptr; }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::optional<ValueKind> KindOf(std::string_view key) const override;
  std::vector<std::string> Keys() const override;
  // Commits every cached write in one transaction; when that fails, key by key. Writes that could
  // not be committed are kept for the next try.
  void Save() override;

  // Commits when the oldest uncommitted write is at least kCommitDelay old.
  void CommitIfDue();
  // Commits now, waiting at most `milliseconds` for another process that holds the file.
  void SaveWaiting(int milliseconds);
  // The last commit of a run (the quit; the store's end when no quit came first): waits at most
  // kExitBusyMilliseconds, and changes that still cannot be stored are said in one error line.
  // False when changes were lost.
  bool SaveAtExit();
  bool HasUncommittedWrites() const { return wipe_ || !dirty_.empty(); }
  // True while changes reach the file; false while they are kept in memory (the file cannot be
  // written now, or could not be read and is left alone).
  bool persistent() const { return writable_; }
  // False when the file's values could not be read: the store then never writes to it.
  bool holdsStoredValues() const { return knowsStored_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = MemoryKeyValueStore::Value;
  // One cached key. A deleted key stays as an absent entry until its deletion is committed, so that
  // the list of changes can point at it.
  struct Entry {
    Value value;
    bool present = true;
    bool dirty = false;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;

  const Value* Find(std::string_view key) const;
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const Value* v = Find(key);
    const T* t = v ? std::get_if<T>(v) : nullptr;
    return t ? *t : fallback;
  }
  void Put(std::string_view key, Value value);
  // A value read from the file: cached as committed.
  void PutStored(std::string key, Value value);
  void ForgetAll();
  // On failure returns false with the reason and SQLite's code and leaves no database open. Loading
  // the values (the start) waits kOpenBusyMilliseconds for another process, a reopen during play
  // kCommitBusyMilliseconds.
  bool Open(bool loadValues, std::string& reason, int& code);
  // The same, read-only: the values of a file that cannot be written now.
  bool OpenReadOnly(std::string& reason);
  // Reads the values of `file` through a new read-only connection; `uri` opens it as a URI.
  bool LoadFrom(const std::string& name, bool uri, std::string& reason);
  // The values of a file and its journal in a folder that cannot be written: the three files are
  // copied to a private temporary folder and read there. False when there is no journal to read or
  // the copy cannot be made.
  bool LoadThroughCopy(std::string& reason);
  bool Load(std::string& reason, int& code);
  void Close();
  // Rows written by one statement when many keys are committed together.
  static constexpr int kBatchRows = 64;
  static void BindValue(sqlite3_stmt* st, int slot, const std::string& key, const Value& value);
  bool Step(sqlite3_stmt* st, std::string& error, int& code);
  bool WriteKey(Entries::iterator at, std::string& error, int& code);
  // Every uncommitted write, inside the caller's transaction.
  bool WriteAll(std::string& error, int& code);
  // Runs `body` inside one transaction; rolls back when it or the commit fails.
  bool Transaction(const std::function<bool(std::string&, int&)>& body, std::string& error, int& code);
  bool Commit(std::string& error, int& code);
  // After a failed commit: each key in its own transaction; true when all got through.
  bool CommitKeyByKey();
  // Gets a writable database back after the file could not be written.
  bool Reopen(std::string& error, int& code);
  void MoveAside(const std::string& reason);
  void Touch(Entries::iterator at);
  // Puts the list of changes in key order, so that a commit walks the file's trees front to back.
  void SortChanges();
  // Forgets that the entry changed: its change reached the file, or never will.
  void Committed(Entries::iterator at);

  std::filesystem::path file_;
  Clock clock_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* upsertBatch_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  Entries cache_;
  // The entries written or deleted since the last commit, each once.
  std::vector<Entries::iterator> dirty_;
  bool wipe_ = false;
  std::optional<double> firstChange_;
  bool commitFailing_ = false;
  bool writable_ = false;
  bool knowsStored_ = true;
  // Keys already logged as impossible to store, so that a retry logs nothing new.
  std::set<std::string, std::less<>> unstorable_;
  // How long a commit waits for another process now.
  int busyMilliseconds_ = kCommitBusyMilliseconds;
  std::string lastError_;
  // The last commit of the run waited in vain.
  bool exitLost_ = false;
};

}  // namespace bamboo
