#include "platform/SqliteKeyValueStore.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/kernel/Log.h"

namespace bamboo {

namespace {

// An upsert of `rows` rows; their values are bound three to a row: key, kind, value.
std::string UpsertSql(int rows) {
  std::string sql = "INSERT INTO prefs(key, kind, value) VALUES ";
  for (int i = 0; i < rows; ++i) sql += i ? ", (?, ?, ?)" : "(?, ?, ?)";
  return sql + " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
}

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
bool QueryText(sqlite3* db, const char* sql, std::string& out, std::string& error, int& rc) {
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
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

bool IsBusy(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

const char* TypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real number";
    case SQLITE_TEXT: return "a text";
    case SQLITE_BLOB: return "a blob";
  }
  return "no";
}

// A stored number within the range of the type the game reads it as; logged when it was not.
template <class T, class V>
T Clamped(const std::string& key, V v) {
  const V low = static_cast<V>(std::numeric_limits<T>::lowest()), high = static_cast<V>(std::numeric_limits<T>::max());
  const V c = std::clamp(v, low, high);
  if (c != v)
    Log::Warning(Log::Cat("prefs: '", key, "' holds ", v, ", outside the range of its kind; it reads as ", c));
  return static_cast<T>(c);
}

// A file URI for SQLite: the characters a URI gives a meaning to are escaped.
std::string FileUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      uri += buf;
    } else {
      uri += c;
    }
  }
  return uri;
}

bool Missing(const std::filesystem::path& file) {
  std::error_code ec;
  return !std::filesystem::exists(file, ec) && !ec;
}

// An empty file with no journal beside it holds nothing: SQLite takes it as a new database.
bool IsEmptyFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) != 0 || ec) return false;
  std::filesystem::path wal = file;
  wal += "-wal";
  auto walSize = std::filesystem::file_size(wal, ec);
  return ec || walSize == 0;
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file, Clock realTime)
    : file_(std::move(file)), clock_(std::move(realTime)) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (IsEmptyFile(file_))
    Log::Warning("prefs: " + file_.string() + " is empty (0 bytes); starting a new store in it");
  std::string reason;
  int code = 0;
  for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
    if (Open(true, reason, code)) return;
    if (!IsBusy(code)) break;
    Log::Warning("prefs: " + file_.string() + " is held by another process (" + reason + "); trying again");
  }
  if (IsDamage(code)) {
    MoveAside(reason);
    if (Open(true, reason, code)) return;
  }
  // The file is there but cannot be written now (a full disk, a read-only folder, a lock that
  // lasts): its values are read and the store retries the commit later.
  const bool missing = Missing(file_);
  std::string readReason;
  if (!missing && OpenReadOnly(readReason)) {
    Log::Error("prefs: cannot write " + file_.string() + " (" + reason +
               "); its values are read, changes are kept in memory until it can be written again");
    return;
  }
  ForgetAll();
  if (missing) {
    Log::Error("prefs: cannot create " + file_.string() + " (" + reason +
               "); values are kept in memory only until it can be created");
    return;
  }
  knowsStored_ = false;
  Log::Error("prefs: cannot read " + file_.string() + " (" + reason + "; " + readReason +
             "); values are kept in memory only and the file is left as it is");
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  // Writes made after the quit's commit (by whatever ran after it) get theirs; a quit that already
  // waited in vain is not waited for again.
  if (!exitLost_) SaveAtExit();
  Close();
}

bool SqliteKeyValueStore::Open(bool loadValues, std::string& reason, int& code) {
  Close();
  code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](std::string why) {
    reason = std::move(why);
    Close();
    return false;
  };
  if (code != SQLITE_OK) return fail(Message(db_, code));
  // The start waits for another process; a retry during play must not stall the game.
  sqlite3_busy_timeout(db_, loadValues ? kOpenBusyMilliseconds : busyMilliseconds_);
  std::string error, mode, check;
  // A file SQLite can open only for reading (a read-only folder or file) is not writable.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    code = SQLITE_READONLY;
    return fail("the file is read-only");
  }
  if (!QueryText(db_, "PRAGMA journal_mode=WAL", mode, error, code)) return fail(error);
  if (mode != "wal") {
    code = SQLITE_CANTOPEN;
    return fail("journal mode stays '" + mode + "'");
  }
  // Each commit reaches the disk before Save returns: commits are rare (at most two a second).
  if (!Exec(db_, "PRAGMA synchronous=FULL", error, code)) return fail(error);
  if (!Exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)", error,
            code))
    return fail(error);
  if (!QueryText(db_, "PRAGMA quick_check", check, error, code)) return fail(error);
  if (check != "ok") {
    code = SQLITE_CORRUPT;
    return fail("damaged: " + check);
  }
  code = sqlite3_prepare_v2(db_, UpsertSql(1).c_str(), -1, &upsert_, nullptr);
  if (code == SQLITE_OK) code = sqlite3_prepare_v2(db_, UpsertSql(kBatchRows).c_str(), -1, &upsertBatch_, nullptr);
  if (code == SQLITE_OK) code = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr);
  if (code != SQLITE_OK) return fail(Message(db_, code));
  if (loadValues && !Load(error, code)) return fail(error);
  sqlite3_busy_timeout(db_, busyMilliseconds_);
  writable_ = true;
  return true;
}

bool SqliteKeyValueStore::LoadFrom(const std::string& name, bool uri, std::string& reason) {
  Close();
  int code = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READONLY | (uri ? SQLITE_OPEN_URI : 0), nullptr);
  if (code == SQLITE_OK) sqlite3_busy_timeout(db_, kOpenBusyMilliseconds);
  const bool loaded = code == SQLITE_OK && Load(reason, code);
  if (!loaded && reason.empty()) reason = Message(db_, code);
  // Nothing is written through this connection: the next commit opens the file afresh.
  Close();
  return loaded;
}

bool SqliteKeyValueStore::LoadThroughCopy(std::string& reason) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path journal = file_;
  journal += "-wal";
  if (!fs::is_regular_file(journal, ec) || fs::file_size(journal, ec) == 0 || ec) return false;
  std::string pattern = (fs::temp_directory_path(ec) / "bamboo-prefs-XXXXXX").string();
  if (ec || !::mkdtemp(pattern.data())) {
    reason = "no private folder for a copy";
    return false;
  }
  const fs::path copyDir = pattern, copy = copyDir / file_.filename();
  bool copied = true;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::path from = file_, to = copy;
    from += suffix;
    to += suffix;
    if (*suffix && !fs::exists(from, ec)) continue;
    copied = copied && fs::copy_file(from, to, ec) && !ec;
  }
  const bool loaded = copied && LoadFrom(copy.string(), false, reason);
  if (!copied) reason = "the files could not be copied (" + ec.message() + ")";
  fs::remove_all(copyDir, ec);
  return loaded;
}

bool SqliteKeyValueStore::OpenReadOnly(std::string& reason) {
  if (LoadFrom(FileUri(file_), true, reason)) return true;
  // A WAL database whose folder cannot be written may lack the file SQLite shares readers through
  // (-shm, gone with a copied folder or a killed run). Its journal may hold committed progress that
  // the main file lacks, so the three files are read in a private copy; without a journal (or when
  // the copy fails, said plainly) the main file is read as it is.
  std::string why;
  if (LoadThroughCopy(why)) {
    Log::Warning("prefs: " + file_.string() + " and its journal were read through a private copy");
    return true;
  }
  if (!why.empty())
    Log::Error("prefs: the progress in the journal " + file_.string() + "-wal is not shown: " + why);
  reason.clear();
  return LoadFrom(FileUri(file_) + "?immutable=1", true, reason);
}

bool SqliteKeyValueStore::Load(std::string& reason, int& code) {
  ForgetAll();
  sqlite3_stmt* st = nullptr;
  code = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
  int skipped = 0;
  while (code == SQLITE_OK && (code = sqlite3_step(st)) == SQLITE_ROW) {
    code = SQLITE_OK;
    auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::string key(k ? k : "", sqlite3_column_bytes(st, 0));
    const int kind = sqlite3_column_int(st, 1), type = sqlite3_column_type(st, 2);
    if (kind != kInt && kind != kFloat && kind != kString) {
      ++skipped;
      continue;
    }
    // A value changed by hand or by another program: kept within its kind, never changed silently.
    const bool fits = kind == kInt     ? type == SQLITE_INTEGER
                      : kind == kFloat ? type == SQLITE_FLOAT || type == SQLITE_INTEGER
                                       : type == SQLITE_TEXT || type == SQLITE_BLOB;
    if (!fits) {
      Log::Warning(Log::Cat("prefs: '", key, "' of kind ", kind, " holds ", TypeName(type),
                            " value; it reads as the default"));
    } else if (kind == kInt) {
      PutStored(key, Clamped<int>(key, sqlite3_column_int64(st, 2)));
    } else if (kind == kFloat) {
      PutStored(key, Clamped<float>(key, sqlite3_column_double(st, 2)));
    } else {
      auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
      PutStored(key, std::string(v ? v : "", sqlite3_column_bytes(st, 2)));
    }
  }
  sqlite3_finalize(st);
  if (code != SQLITE_DONE) {
    reason = Message(db_, code);
    ForgetAll();
    return false;
  }
  code = SQLITE_OK;
  if (skipped) Log::Warning("prefs: " + std::to_string(skipped) + " rows of an unknown kind were ignored");
  return true;
}

void SqliteKeyValueStore::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(upsertBatch_);
  sqlite3_finalize(erase_);
  upsert_ = upsertBatch_ = erase_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  writable_ = false;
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

const SqliteKeyValueStore::Value* SqliteKeyValueStore::Find(std::string_view key) const {
  auto it = cache_.find(key);
  return it != cache_.end() && it->second.present ? &it->second.value : nullptr;
}

std::optional<ValueKind> SqliteKeyValueStore::KindOf(std::string_view key) const {
  const Value* v = Find(key);
  if (!v) return std::nullopt;
  if (std::holds_alternative<float>(*v)) return ValueKind::Float;
  return std::holds_alternative<int>(*v) ? ValueKind::Int : ValueKind::String;
}

std::vector<std::string> SqliteKeyValueStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(cache_.size());
  for (const auto& [key, entry] : cache_)
    if (entry.present) keys.push_back(key);
  return keys;
}

void SqliteKeyValueStore::ForgetAll() {
  dirty_.clear();
  cache_.clear();
}

void SqliteKeyValueStore::PutStored(std::string key, Value value) {
  cache_.insert_or_assign(std::move(key), Entry{std::move(value)});
}

void SqliteKeyValueStore::Touch(Entries::iterator at) {
  if (!at->second.dirty) {
    at->second.dirty = true;
    dirty_.push_back(at);
  }
  if (!firstChange_) firstChange_ = clock_ ? clock_() : 0.0;
}

void SqliteKeyValueStore::Put(std::string_view key, Value value) {
  // A key written again costs no new string.
  auto at = cache_.lower_bound(key);
  if (at == cache_.end() || at->first != key) at = cache_.emplace_hint(at, std::string(key), Entry{});
  at->second.value = std::move(value);
  at->second.present = true;
  Touch(at);
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) { Put(key, value); }

void SqliteKeyValueStore::SetFloat(std::string_view key, float value) { Put(key, value); }

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
  auto at = cache_.find(key);
  if (at == cache_.end() || !at->second.present) return;
  at->second.present = false;
  at->second.value = 0;
  Touch(at);
}

void SqliteKeyValueStore::DeleteAll() {
  ForgetAll();
  wipe_ = true;
  if (!firstChange_) firstChange_ = clock_ ? clock_() : 0.0;
}

void SqliteKeyValueStore::SortChanges() {
  // When most keys changed, a walk over the sorted cache is cheaper than sorting the changes.
  if (dirty_.size() * 4 >= cache_.size()) {
    dirty_.clear();
    for (auto it = cache_.begin(); it != cache_.end(); ++it)
      if (it->second.dirty) dirty_.push_back(it);
    return;
  }
  std::sort(dirty_.begin(), dirty_.end(), [](Entries::iterator a, Entries::iterator b) { return a->first < b->first; });
}

void SqliteKeyValueStore::Committed(Entries::iterator at) {
  if (at->second.present)
    at->second.dirty = false;
  else
    cache_.erase(at);
}

void SqliteKeyValueStore::BindValue(sqlite3_stmt* st, int slot, const std::string& key, const Value& value) {
  sqlite3_bind_text(st, slot + 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(st, slot + 2, kFloat);
    sqlite3_bind_double(st, slot + 3, *f);
  } else if (auto* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(st, slot + 2, kInt);
    sqlite3_bind_int(st, slot + 3, *i);
  } else {
    const auto& s = std::get<std::string>(value);
    sqlite3_bind_int(st, slot + 2, kString);
    sqlite3_bind_text64(st, slot + 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
}

bool SqliteKeyValueStore::Step(sqlite3_stmt* st, std::string& error, int& code) {
  code = sqlite3_step(st);
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  if (code == SQLITE_DONE) return true;
  error = Message(db_, code);
  return false;
}

bool SqliteKeyValueStore::WriteKey(Entries::iterator at, std::string& error, int& code) {
  const std::string& key = at->first;
  if (!at->second.present) {
    sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(erase_, error, code);
  }
  BindValue(upsert_, 0, key, at->second.value);
  return Step(upsert_, error, code);
}

bool SqliteKeyValueStore::WriteAll(std::string& error, int& code) {
  // Rows go kBatchRows to a statement: most of a row's cost is the statement's own start and end.
  SortChanges();
  Entries::iterator batch[kBatchRows];
  int filled = 0;
  for (Entries::iterator at : dirty_) {
    if (!at->second.present) {
      if (!WriteKey(at, error, code)) return false;
      continue;
    }
    batch[filled] = at;
    if (++filled < kBatchRows) continue;
    for (int j = 0; j < kBatchRows; ++j) BindValue(upsertBatch_, 3 * j, batch[j]->first, batch[j]->second.value);
    if (!Step(upsertBatch_, error, code)) return false;
    filled = 0;
  }
  for (int j = 0; j < filled; ++j)
    if (!WriteKey(batch[j], error, code)) return false;
  return true;
}

bool SqliteKeyValueStore::Transaction(const std::function<bool(std::string&, int&)>& body, std::string& error,
                                      int& code) {
  if (!Exec(db_, "BEGIN IMMEDIATE", error, code)) return false;
  if (body(error, code) && Exec(db_, "COMMIT", error, code)) return true;
  std::string ignored;
  int ignoredCode;
  Exec(db_, "ROLLBACK", ignored, ignoredCode);
  return false;
}

bool SqliteKeyValueStore::Commit(std::string& error, int& code) {
  return Transaction(
      [this](std::string& e, int& c) {
        if (wipe_ && !Exec(db_, "DELETE FROM prefs", e, c)) return false;
        return WriteAll(e, c);
      },
      error, code);
}

bool SqliteKeyValueStore::CommitKeyByKey() {
  std::string error;
  int code = 0;
  // A pending wipe goes first, on its own: it only frees room.
  if (wipe_) {
    if (!Transaction([this](std::string& e, int& c) { return Exec(db_, "DELETE FROM prefs", e, c); }, error, code))
      return false;
    wipe_ = false;
  }
  SortChanges();
  std::vector<Entries::iterator> left;
  for (size_t i = 0; i < dirty_.size(); ++i) {
    Entries::iterator at = dirty_[i];
    if (Transaction([&](std::string& e, int& c) { return WriteKey(at, e, c); }, error, code)) {
      unstorable_.erase(at->first);
      Committed(at);
      continue;
    }
    if (IsBusy(code) || IsDamage(code)) {
      left.insert(left.end(), dirty_.begin() + static_cast<std::ptrdiff_t>(i), dirty_.end());
      dirty_ = std::move(left);
      return false;
    }
    left.push_back(at);
    if (unstorable_.insert(at->first).second) {
      const Entry& e = at->second;
      size_t bytes = !e.present                                 ? 0
                     : std::holds_alternative<std::string>(e.value) ? std::get<std::string>(e.value).size()
                                                                     : sizeof(int);
      Log::Error(Log::Cat("prefs: cannot store '", at->first, "' (", bytes, " bytes) in ", file_.string(), ": ",
                          error, "; it is kept in memory and tried again"));
    }
  }
  dirty_ = std::move(left);
  return dirty_.empty();
}

bool SqliteKeyValueStore::Reopen(std::string& error, int& code) {
  if (!Open(false, error, code)) return false;
  // The changes made meanwhile are all among the uncommitted writes.
  Log::Info("prefs: " + file_.string() + " can be written again");
  return true;
}

void SqliteKeyValueStore::Save() {
  if (!HasUncommittedWrites()) return;
  // A file whose values could not be read is never written: it may hold a child's progress.
  if (!knowsStored_) {
    for (Entries::iterator at : dirty_) Committed(at);
    dirty_.clear();
    wipe_ = false;
    firstChange_.reset();
    return;
  }
  std::string error;
  int code = 0;
  bool done = writable_ || Reopen(error, code);
  if (done) done = Commit(error, code);
  if (!done && writable_ && IsDamage(code)) {
    // The file went bad under us; the cache still holds every value, so a new file gets them all.
    MoveAside(error);
    std::string reason;
    if (Open(false, reason, code)) {
      wipe_ = true;
      for (auto it = cache_.begin(); it != cache_.end(); ++it) Touch(it);
      done = Commit(error, code);
    } else {
      error = reason;
    }
  }
  // One value that cannot be stored (a full disk) must not hold back the others.
  if (!done && writable_ && !IsBusy(code) && !IsDamage(code)) done = CommitKeyByKey();
  if (!done) {
    lastError_ = error;
    if (!commitFailing_) Log::Error("prefs: cannot commit to " + file_.string() + ": " + error);
    commitFailing_ = true;
    firstChange_ = clock_ ? clock_() : 0.0;  // CommitIfDue tries again after the delay, not every frame
    return;
  }
  if (commitFailing_) Log::Info("prefs: committing to " + file_.string() + " works again");
  commitFailing_ = false;
  for (Entries::iterator at : dirty_) Committed(at);
  dirty_.clear();
  wipe_ = false;
  firstChange_.reset();
}

void SqliteKeyValueStore::SaveWaiting(int milliseconds) {
  busyMilliseconds_ = milliseconds;
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
  Save();
  busyMilliseconds_ = kCommitBusyMilliseconds;
  if (db_) sqlite3_busy_timeout(db_, kCommitBusyMilliseconds);
}

bool SqliteKeyValueStore::SaveAtExit() {
  if (!HasUncommittedWrites()) return true;
  SaveWaiting(kExitBusyMilliseconds);
  if (!HasUncommittedWrites()) return true;
  exitLost_ = true;
  Log::Error(Log::Cat("prefs: ", dirty_.size() + (wipe_ ? 1 : 0), " changes of this run could not be stored in ",
                      file_.string(), " (", lastError_, "); they are lost"));
  return false;
}

void SqliteKeyValueStore::CommitIfDue() {
  if (!HasUncommittedWrites()) return;
  if (clock_ && firstChange_ && clock_() - *firstChange_ < kCommitDelay) return;
  Save();
}

}  // namespace bamboo
