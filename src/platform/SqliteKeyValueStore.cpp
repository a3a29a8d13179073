#include "platform/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

#include "engine/kernel/Log.h"

namespace bamboo {

namespace {

constexpr int kFloat = 1, kInt = 2, kString = 3;

std::string Message(sqlite3* db, int rc) {
  return db ? std::string(sqlite3_errmsg(db)) : std::string(sqlite3_errstr(rc));
}

// Runs a statement that returns no rows we need.
bool Exec(sqlite3* db, const char* sql, std::string& error, int& code) {
  char* msg = nullptr;
  code = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (code == SQLITE_OK) return true;
  error = std::string(sql) + ": " + (msg ? msg : sqlite3_errstr(code));
  sqlite3_free(msg);
  return false;
}

// The first column of the first row, as text.
bool QueryText(sqlite3* db, const char* sql, std::string& out, std::string& error) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    out = t ? reinterpret_cast<const char*>(t) : "";
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    out.clear();
    rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) error = std::string(sql) + ": " + Message(db, rc);
  sqlite3_finalize(st);
  return rc == SQLITE_OK;
}

std::string Timestamp() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

bool IsDamage(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file, Clock realTime)
    : file_(std::move(file)), clock_(std::move(realTime)) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::string reason;
  if (Open(true, reason)) return;
  MoveAside(reason);
  if (!Open(true, reason))
    Log::Error("prefs: cannot create " + file_.string() + " (" + reason + "); values are kept in memory only");
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  Save();
  Close();
}

bool SqliteKeyValueStore::Open(bool loadValues, std::string& reason) {
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](std::string why) {
    reason = std::move(why);
    Close();
    return false;
  };
  if (rc != SQLITE_OK) return fail(Message(db_, rc));
  // Another process holding the file stalls a frame at most this long.
  sqlite3_busy_timeout(db_, 250);
  std::string error, mode, check;
  int code = 0;
  if (!QueryText(db_, "PRAGMA journal_mode=WAL", mode, error)) return fail(error);
  if (mode != "wal") return fail("journal mode stays '" + mode + "'");
  // Each commit reaches the disk before Save returns: commits are rare (at most two a second).
  if (!Exec(db_, "PRAGMA synchronous=FULL", error, code)) return fail(error);
  if (!Exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)", error,
            code))
    return fail(error);
  if (!QueryText(db_, "PRAGMA quick_check", check, error)) return fail(error);
  if (check != "ok") return fail("damaged: " + check);
  rc = sqlite3_prepare_v2(db_,
                          "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                          -1, &upsert_, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr);
  if (rc != SQLITE_OK) return fail(Message(db_, rc));
  if (!loadValues) return true;

  cache_.DeleteAll();
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
  int skipped = 0;
  while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::string key(k ? k : "", sqlite3_column_bytes(st, 0));
    switch (sqlite3_column_int(st, 1)) {
      case kFloat:
        cache_.SetFloat(key, static_cast<float>(sqlite3_column_double(st, 2)));
        break;
      case kInt:
        cache_.SetInt(key, static_cast<int>(sqlite3_column_int64(st, 2)));
        break;
      case kString: {
        auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        cache_.SetString(key, std::string_view(v ? v : "", sqlite3_column_bytes(st, 2)));
        break;
      }
      default:
        ++skipped;
    }
    rc = SQLITE_OK;
  }
  if (rc != SQLITE_DONE) {
    std::string why = Message(db_, rc);
    sqlite3_finalize(st);
    cache_.DeleteAll();
    return fail(why);
  }
  sqlite3_finalize(st);
  if (skipped) Log::Warning("prefs: " + std::to_string(skipped) + " rows of an unknown kind were ignored");
  return true;
}

void SqliteKeyValueStore::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void SqliteKeyValueStore::MoveAside(const std::string& reason) {
  Close();
  std::filesystem::path aside = file_;
  aside += ".corrupt-" + Timestamp();
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = file_;
    aside += ".corrupt-" + Timestamp() + "-" + std::to_string(n);
  }
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  // The journal files belong to the old database: a new one must not pick them up.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path from = file_, to = aside;
    from += suffix;
    to += suffix;
    std::error_code ignored;
    if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to, ignored);
    if (std::filesystem::exists(from, ignored)) std::filesystem::remove(from, ignored);
  }
  if (ec)
    Log::Error("prefs: " + file_.string() + " cannot be opened (" + reason + ") nor moved aside (" + ec.message() +
               ")");
  else
    Log::Error("prefs: " + file_.string() + " cannot be opened (" + reason + "); moved aside to " + aside.string() +
               ", starting a new store");
}

void SqliteKeyValueStore::Touch(std::string_view key) {
  // A key written again costs no new string.
  auto at = dirty_.lower_bound(key);
  if (at == dirty_.end() || *at != key) dirty_.emplace_hint(at, key);
  if (!firstChange_) firstChange_ = clock_ ? clock_() : 0.0;
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
  cache_.SetInt(key, value);
  Touch(key);
}

void SqliteKeyValueStore::SetFloat(std::string_view key, float value) {
  cache_.SetFloat(key, value);
  Touch(key);
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
  cache_.SetString(key, value);
  Touch(key);
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
  if (!cache_.HasKey(key)) return;
  cache_.DeleteKey(key);
  Touch(key);
}

void SqliteKeyValueStore::DeleteAll() {
  cache_.DeleteAll();
  dirty_.clear();
  wipe_ = true;
  if (!firstChange_) firstChange_ = clock_ ? clock_() : 0.0;
}

bool SqliteKeyValueStore::Commit(std::string& error, int& code) {
  if (!Exec(db_, "BEGIN IMMEDIATE", error, code)) return false;
  bool ok = !wipe_ || Exec(db_, "DELETE FROM prefs", error, code);
  const auto& values = cache_.values();
  // Both are in key order: one walk through the values finds every written key.
  auto v = values.begin();
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    const std::string& key = *it;
    while (v != values.end() && v->first < key) ++v;
    const bool present = v != values.end() && v->first == key;
    sqlite3_stmt* st = present ? upsert_ : erase_;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (present) {
      if (auto* f = std::get_if<float>(&v->second)) {
        sqlite3_bind_int(st, 2, kFloat);
        sqlite3_bind_double(st, 3, *f);
      } else if (auto* i = std::get_if<int>(&v->second)) {
        sqlite3_bind_int(st, 2, kInt);
        sqlite3_bind_int(st, 3, *i);
      } else {
        const auto& s = std::get<std::string>(v->second);
        sqlite3_bind_int(st, 2, kString);
        sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    code = sqlite3_step(st);
    sqlite3_reset(st);
    if (code != SQLITE_DONE) {
      error = Message(db_, code);
      ok = false;
    }
  }
  if (ok && Exec(db_, "COMMIT", error, code)) return true;
  std::string ignored;
  int ignoredCode;
  Exec(db_, "ROLLBACK", ignored, ignoredCode);
  return false;
}

void SqliteKeyValueStore::Save() {
  if (!HasUncommittedWrites()) return;
  bool done = !db_;  // a store in memory only has nowhere to commit to
  std::string error;
  int code = 0;
  if (!done) done = Commit(error, code);
  if (!done && IsDamage(code)) {
    // The file went bad under us; the cache still holds every value, so a new file gets them all.
    MoveAside(error);
    std::string reason;
    if (Open(false, reason)) {
      wipe_ = true;
      for (const auto& [key, value] : cache_.values()) dirty_.insert(key);
      done = Commit(error, code);
    } else {
      error = reason;
    }
  }
  if (!done) {
    if (!commitFailing_) Log::Error("prefs: cannot commit to " + file_.string() + ": " + error);
    commitFailing_ = true;
    firstChange_ = clock_ ? clock_() : 0.0;  // CommitIfDue tries again after the delay, not every frame
    return;
  }
  commitFailing_ = false;
  dirty_.clear();
  wipe_ = false;
  firstChange_.reset();
}

void SqliteKeyValueStore::CommitIfDue() {
  if (!HasUncommittedWrites()) return;
  if (clock_ && firstChange_ && clock_() - *firstChange_ < kCommitDelay) return;
  Save();
}

}  // namespace bamboo
