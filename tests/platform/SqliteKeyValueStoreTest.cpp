#include "platform/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <thread>

#include "support/FaultVfs.h"
#include "support/TempDir.h"
#include "support/Tmpfs.h"
#include "engine/kernel/Log.h"

namespace bamboo {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// What another reader of the file (the sqlite3 tool, say) sees: key -> "kind|value".
std::map<std::string, std::string> Committed(const fs::path& file) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            std::to_string(sqlite3_column_int(st, 1)) + "|" + reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return rows;
}

std::vector<fs::path> MovedAside(const fs::path& dir) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-") &&
        e.path().filename().string().find("-wal") == std::string::npos &&
        e.path().filename().string().find("-shm") == std::string::npos)
      out.push_back(e.path());
  return out;
}

TEST(SqliteKeyValueStore, ValuesOfEveryKindLastAcrossReopening) {
  TempDir dir("prefs");
  const fs::path file = dir / "prefs.sqlite";
  {
    SqliteKeyValueStore s(file);
    ASSERT_TRUE(s.persistent());
    s.SetInt("brojKoina", 9999999);
    s.SetFloat("ukupnoVremeUApplikaciji", 12.25f);
    s.SetString("jezik", "Srpski");
    s.SetString("binary", std::string("a\0b", 3));
    s.SetString("gone", "sss");
    s.DeleteKey("gone");
    s.SetInt("retyped", 5);
    s.SetString("retyped", "five");
    // Reading another type than stored gives the default.
    EXPECT_EQ(s.GetInt("jezik", -1), -1);
    EXPECT_EQ(s.GetFloat("brojKoina", -1), -1);
    EXPECT_EQ(s.GetString("brojKoina", "d"), "d");
    s.Save();
    EXPECT_EQ(Committed(file), (std::map<std::string, std::string>{{"binary", "3|a"},
                                                                  {"brojKoina", "2|9999999"},
                                                                  {"jezik", "3|Srpski"},
                                                                  {"retyped", "3|five"},
                                                                  {"ukupnoVremeUApplikaciji", "1|12.25"}}));
  }
  SqliteKeyValueStore s(file);
  EXPECT_EQ(s.GetInt("brojKoina"), 9999999);
  EXPECT_EQ(s.GetFloat("ukupnoVremeUApplikaciji"), 12.25f);
  EXPECT_EQ(s.GetString("jezik"), "Srpski");
  EXPECT_EQ(s.GetString("binary"), std::string("a\0b", 3));
  EXPECT_EQ(s.GetString("retyped"), "five");
  EXPECT_FALSE(s.HasKey("gone"));
  s.DeleteAll();
  s.SetInt("after", 1);
  s.Save();
  EXPECT_EQ(Committed(file), (std::map<std::string, std::string>{{"after", "2|1"}}));
}

TEST(SqliteKeyValueStore, WritesWaitInTheCacheUntilDueOrSaved) {
  TempDir dir("prefs");
  const fs::path file = dir / "prefs.sqlite";
  double now = 10;
  SqliteKeyValueStore s(file, [&] { return now; });
  s.SetInt("a", 1);
  now = 10.3;
  s.SetInt("b", 2);  // the first change sets the deadline
  s.CommitIfDue();
  EXPECT_TRUE(Committed(file).empty());
  EXPECT_EQ(s.GetInt("b"), 2);  // reads come from the cache
  now = 10 + SqliteKeyValueStore::kCommitDelay;
  s.CommitIfDue();
  EXPECT_EQ(Committed(file).size(), 2u);
  EXPECT_FALSE(s.HasUncommittedWrites());
  s.SetInt("c", 3);
  s.Save();
  EXPECT_EQ(Committed(file).size(), 3u);
  // Destroying the store commits what is left.
  {
    SqliteKeyValueStore t(dir / "other.sqlite", [&] { return now; });
    t.SetString("x", "y");
  }
  EXPECT_EQ(Committed(dir / "other.sqlite").at("x"), "3|y");
}

// Bursts longer than one statement's rows, mixed with deletions, as a few changes among many keys
// and as nearly all keys changed: the file and the cache agree with a plain map after each commit.
TEST(SqliteKeyValueStore, LongBurstsWithDeletionsReachTheFileAsTheyStand) {
  TempDir dir("prefs");
  const fs::path file = dir / "prefs.sqlite";
  std::map<std::string, std::string> expected;
  auto key = [](int i) { return "k" + std::to_string(i * 7919 % 1000); };  // written out of order
  {
    SqliteKeyValueStore s(file);
    for (int i = 0; i < 1000; ++i) {
      s.SetInt(key(i), i);
      expected[key(i)] = "2|" + std::to_string(i);
    }
    s.Save();
    ASSERT_EQ(Committed(file), expected);
    // A few changes among many keys.
    for (int i : {3, 500, 999}) {
      s.DeleteKey(key(i));
      expected.erase(key(i));
    }
    s.SetString(key(500), "back");  // deleted and written again before the commit
    expected[key(500)] = "3|back";
    s.SetFloat(key(10), 0.5f);
    expected[key(10)] = "1|0.5";
    s.Save();
    EXPECT_EQ(Committed(file), expected);
    // Nearly every key changed, some of them deleted.
    for (int i = 0; i < 1000; ++i) {
      if (i % 97 == 0) {
        s.DeleteKey(key(i));
        expected.erase(key(i));
      } else if (i != 3 && i != 999) {
        s.SetInt(key(i), -i);
        expected[key(i)] = "2|" + std::to_string(-i);
      }
    }
    s.Save();
    EXPECT_EQ(Committed(file), expected);
    EXPECT_FALSE(s.HasUncommittedWrites());
    EXPECT_EQ(s.Keys().size(), expected.size());
  }
  SqliteKeyValueStore s(file);
  EXPECT_EQ(s.Keys().size(), expected.size());
  EXPECT_FALSE(s.HasKey(key(97)));
  EXPECT_EQ(s.GetInt(key(1)), -1);
}

// Files that are not a usable database: each is moved aside with a log line, and a new store works.
TEST(SqliteKeyValueStore, ABadDatabaseIsMovedAsideAndANewOneCreated) {
  auto garbage = [](const fs::path& f) { std::ofstream(f) << "this is not a database, just words and more words"; };
  auto damagedPages = [](const fs::path& f) {
    {
      SqliteKeyValueStore s(f);
      for (int i = 0; i < 2000; ++i) s.SetString("key" + std::to_string(i), std::string(100, 'x'));
    }
    // Scribble over the middle of the file, past the header.
    std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(static_cast<std::streamoff>(fs::file_size(f) / 2));
    for (int i = 0; i < 8192; ++i) io.put(static_cast<char>(i * 37));
  };
  auto truncated = [](const fs::path& f) {
    {
      SqliteKeyValueStore s(f);
      for (int i = 0; i < 2000; ++i) s.SetString("key" + std::to_string(i), std::string(100, 'x'));
    }
    fs::resize_file(f, fs::file_size(f) / 3);
  };
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"garbage", garbage}, {"damaged pages", damagedPages}, {"truncated", truncated}};
  for (const auto& [name, spoil] : cases) {
    TempDir dir("prefs");
    const fs::path file = dir / "prefs.sqlite";
    spoil(file);
    LogCapture log;
    SqliteKeyValueStore s(file);
    EXPECT_TRUE(s.persistent()) << name;
    EXPECT_TRUE(log.Contains("moved aside to")) << name;
    EXPECT_EQ(MovedAside(dir.path()).size(), 1u) << name;
    EXPECT_FALSE(s.HasKey("key1")) << name;
    s.SetInt("fresh", 7);
    s.Save();
    EXPECT_EQ(Committed(file).at("fresh"), "2|7") << name;
  }
}

TEST(SqliteKeyValueStore, AnEmptyFileIsLoggedAndBecomesTheNewStore) {
  TempDir dir("prefs");
  std::ofstream(dir / "prefs.sqlite").flush();
  LogCapture log;
  SqliteKeyValueStore s(dir / "prefs.sqlite");
  EXPECT_TRUE(log.Contains("is empty (0 bytes)"));
  EXPECT_TRUE(s.persistent());
  EXPECT_TRUE(MovedAside(dir.path()).empty());
}

TEST(SqliteKeyValueStore, WithoutAUsableFolderItKeepsValuesInMemory) {
  TempDir dir("prefs");
  std::ofstream(dir / "not-a-folder") << "x";
  // A folder where the file should be is no damaged database: it stays, and nothing is written.
  fs::create_directories(dir / "folder" / "prefs.sqlite" / "inside");
  for (const fs::path& file : {dir / "not-a-folder" / "prefs.sqlite", dir / "folder" / "prefs.sqlite"}) {
    LogCapture log;
    SqliteKeyValueStore s(file);
    EXPECT_FALSE(s.persistent()) << file;
    EXPECT_EQ(log.Count("kept in memory only"), 1u) << file;
    s.SetInt("a", 1);
    s.Save();
    s.Save();
    EXPECT_EQ(s.GetInt("a"), 1) << file;
    EXPECT_LE(log.Count("prefs:"), 2u) << file;  // the open, and a first failed commit, once each
  }
  EXPECT_TRUE(fs::exists(dir / "folder" / "prefs.sqlite" / "inside"));
  EXPECT_TRUE(MovedAside(dir / "folder").empty());
}

// Rows written by hand or by another program: a value never changes silently.
TEST(SqliteKeyValueStore, ValuesOutOfRangeClampAndValuesOfTheWrongKindReadAsTheDefault) {
  TempDir dir("prefs");
  const fs::path file = dir / "prefs.sqlite";
  { SqliteKeyValueStore s(file); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs VALUES('wraps', 2, 4294967301), ('low', 2, -9000000000),"
                         "('intText', 2, 'abc'), ('intReal', 2, 2.5), ('intNull', 2, NULL),"
                         "('floatHuge', 1, 1e300), ('floatText', 1, 'x'), ('floatInt', 1, 3),"
                         "('stringInt', 3, 5), ('fine', 2, 7)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  LogCapture log;
  SqliteKeyValueStore s(file);
  EXPECT_EQ(s.GetInt("wraps"), 2147483647);
  EXPECT_EQ(s.GetInt("low"), -2147483647 - 1);
  EXPECT_EQ(s.GetFloat("floatHuge"), std::numeric_limits<float>::max());
  EXPECT_EQ(s.GetFloat("floatInt"), 3.0f);
  EXPECT_EQ(s.GetInt("fine"), 7);
  for (const char* key : {"intText", "intReal", "intNull", "floatText", "stringInt"}) {
    EXPECT_EQ(s.GetInt(key, -1), -1) << key;
    EXPECT_EQ(s.GetFloat(key, -1), -1) << key;
    EXPECT_EQ(s.GetString(key, "d"), "d") << key;
  }
  for (const char* key : {"wraps", "low", "floatHuge", "intText", "intReal", "intNull", "floatText", "stringInt"})
    EXPECT_EQ(log.Count(std::string("'") + key + "'"), 1u) << key;
  EXPECT_EQ(log.Count("'fine'") + log.Count("'floatInt'"), 0u);
}

// Another process holds the file for 3 s while the game starts: it waits, and the progress stays.
TEST(SqliteKeyValueStore, AStoreHeldByAnotherConnectionIsWaitedForNotMovedAside) {
  TempDir dir("prefs-busy");
  const fs::path file = dir / "prefs.sqlite";
  {
    SqliteKeyValueStore s(file);
    s.SetInt("brojKoina", 500);
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 501",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::thread holder([other] {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  });
  LogCapture log;
  const auto start = std::chrono::steady_clock::now();
  SqliteKeyValueStore s(file);
  const auto waited = std::chrono::steady_clock::now() - start;
  holder.join();
  EXPECT_GE(waited, std::chrono::milliseconds(2500));
  EXPECT_TRUE(s.persistent());
  EXPECT_EQ(s.GetInt("brojKoina"), 500);
  EXPECT_TRUE(MovedAside(dir.path()).empty());
  s.SetInt("brojKoina", 600);
  s.Save();
  EXPECT_EQ(Committed(file).at("brojKoina"), "2|600");
}

// Another program holds the file's write lock past the end of the run. During play the commit
// does not wait for it (the changes stay in memory and are tried again); the run's last commit
// waits a bounded time: it gets through when the lock goes during the wait, and when it does not,
// the lost changes are said in one error line.
TEST(SqliteKeyValueStore, ALockThatOutlastsTheRunIsNotWaitedForDuringPlayAndTheQuitSaysWhatIsLost) {
  for (bool releasedDuringTheQuit : {true, false}) {
    SCOPED_TRACE(releasedDuringTheQuit ? "released during the quit" : "held past the quit");
    TempDir dir("prefs-lock");
    const fs::path file = dir / "prefs.sqlite";
    LogCapture log;
    SqliteKeyValueStore s(file);
    s.SetInt("brojKoina", 500);
    s.Save();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    s.SetInt("brojKoina", 9555);
    s.Save();
    s.CommitIfDue();
    EXPECT_TRUE(s.HasUncommittedWrites());
    EXPECT_EQ(s.GetInt("brojKoina"), 9555);
    EXPECT_EQ(log.Count("cannot commit"), 1u);

    std::thread holder;
    if (releasedDuringTheQuit)
      holder = std::thread([other] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
      });
    EXPECT_EQ(s.SaveAtExit(), releasedDuringTheQuit);
    if (holder.joinable()) holder.join();
    EXPECT_EQ(log.Contains("changes of this run could not be stored in " + file.string()), !releasedDuringTheQuit)
        << testing::PrintToString(log.Lines());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Committed(file).at("brojKoina"), releasedDuringTheQuit ? "2|9555" : "2|500");
  }
}

// A folder for the tests of full and read-only file systems: a small tmpfs where the machine
// allows mounts, else an ordinary folder under the fault-injecting file layer.
struct FaultyFolder {
  explicit FaultyFolder(size_t bytes) : tmpfs("prefs-fs", bytes), plain("prefs-fs") {
    if (!tmpfs.mounted()) vfs.emplace();
  }
  fs::path path() const { return tmpfs.mounted() ? tmpfs.path() : plain.path(); }
  // Space for about `bytes` more; the tmpfs is simply full when a write does not fit.
  void LimitGrowth(int64_t bytes) {
    if (vfs) vfs->SetSpaceLeft(bytes);
  }
  void Unlimit() {
    if (vfs) vfs->SetSpaceLeft(std::numeric_limits<int64_t>::max());
  }
  bool SetReadOnly(bool on) {
    if (vfs) {
      vfs->SetReadOnly(on);
      return true;
    }
    return tmpfs.SetReadOnly(on);
  }
  test::Tmpfs tmpfs;
  TempDir plain;
  std::optional<test::FaultVfs> vfs;
};

TEST(SqliteKeyValueStore, OnAFullDiskEveryValueThatFitsIsCommittedAndTheFileStaysIntact) {
  FaultyFolder folder(1 << 20);
  const fs::path file = folder.path() / "prefs.sqlite";
  LogCapture log;
  {
    SqliteKeyValueStore s(file);
    for (int i = 0; i < 50; ++i) s.SetInt("k" + std::to_string(i), i);
    s.Save();
    folder.LimitGrowth(256 << 10);
    // One value that cannot fit, among small ones that can.
    s.SetString("big", std::string(2 << 20, 'x'));
    s.SetInt("k7", 70);
    s.SetString("jezik", "Srpski");
    s.Save();
    EXPECT_EQ(log.Count("cannot store 'big' (2097152 bytes)"), 1u);
    EXPECT_TRUE(s.HasUncommittedWrites());
    auto rows = Committed(file);
    EXPECT_EQ(rows.at("k7"), "2|70");
    EXPECT_EQ(rows.at("jezik"), "3|Srpski");
    EXPECT_EQ(rows.count("big"), 0u);
    // Later commits are not held back by the value that does not fit, nor logged again.
    s.SetInt("later", 2);
    s.Save();
    EXPECT_EQ(Committed(file).at("later"), "2|2");
    EXPECT_EQ(log.Count("'big'"), 1u);
    EXPECT_EQ(s.GetString("big").size(), size_t{2} << 20);
  }
  folder.Unlimit();
  SqliteKeyValueStore s(file);
  EXPECT_TRUE(s.persistent());
  EXPECT_FALSE(log.Contains("moved aside"));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(s.GetInt("k" + std::to_string(i)), i == 7 ? 70 : i);
  EXPECT_EQ(s.GetInt("later"), 2);
  EXPECT_FALSE(s.HasKey("big"));
}

TEST(SqliteKeyValueStore, AReadOnlyFolderIsReadAndChangesWaitInMemoryUntilItCanBeWritten) {
  FaultyFolder folder(1 << 20);
  const fs::path file = folder.path() / "prefs.sqlite";
  {
    SqliteKeyValueStore s(file);
    s.SetInt("brojKoina", 500);
    s.SetString("PrviPut", "sad");
  }
  ASSERT_TRUE(folder.SetReadOnly(true));
  {
    LogCapture log;
    SqliteKeyValueStore s(file);
    EXPECT_FALSE(s.persistent());
    EXPECT_TRUE(s.holdsStoredValues());
    EXPECT_EQ(s.GetInt("brojKoina"), 500);
    EXPECT_EQ(s.GetString("PrviPut"), "sad");
    s.SetInt("brojKoina", 600);
    s.Save();
    s.SetInt("brojKoina", 700);
    s.Save();
    EXPECT_EQ(log.Count("cannot"), 2u);  // the open and the first failed commit
    EXPECT_EQ(s.GetInt("brojKoina"), 700);
    ASSERT_TRUE(folder.SetReadOnly(false));
    s.Save();
    EXPECT_TRUE(s.persistent());
    EXPECT_FALSE(s.HasUncommittedWrites());
    EXPECT_EQ(Committed(file).at("brojKoina"), "2|700");
    EXPECT_EQ(Committed(file).at("PrviPut"), "3|sad");
  }
  EXPECT_TRUE(MovedAside(folder.path()).empty());
}

// A folder copied or restored after a killed run: the journal holds progress the main file lacks,
// and the -shm file is gone. Opened read-only, the store shows the journal's progress.
TEST(SqliteKeyValueStore, AReadOnlyFolderWithAJournalButNoShmShowsTheJournalsProgress) {
  FaultyFolder folder(1 << 20);
  const fs::path file = folder.path() / "prefs.sqlite";
  fs::path wal = file, shm = file;
  wal += "-wal";
  shm += "-shm";
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqliteKeyValueStore s(file);
    s.SetInt("brojKoina", 5111);
    s.Save();
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    s.SetInt("brojKoina", 9555);
    s.SetString("PrviPut", "sad");
    s.Save();
    ::_exit(0);  // killed: no checkpoint at a clean close
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_GT(fs::file_size(wal), 0u);
  fs::remove(shm);
  ASSERT_TRUE(folder.SetReadOnly(true));
  LogCapture log;
  SqliteKeyValueStore s(file);
  EXPECT_FALSE(s.persistent());
  EXPECT_EQ(s.GetInt("brojKoina"), 9555);
  EXPECT_EQ(s.GetString("PrviPut"), "sad");
  ASSERT_TRUE(folder.SetReadOnly(false));
}

// A child process writes bursts, each committed in one transaction, and reports every commit; it
// is killed at some point of a later burst. The store must open cleanly with every reported burst
// and never half of one.
TEST(SqliteKeyValueStore, AKilledProcessLeavesEveryCommittedBurstAndNoHalfOne) {
  TempDir dir("prefs-kill");
  const fs::path file = dir / "prefs.sqlite";
  constexpr int kKeys = 200;
  int pipefd[2];
  ASSERT_EQ(::pipe(pipefd), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipefd[0]);
    SqliteKeyValueStore s(file);
    for (int burst = 1;; ++burst) {
      for (int k = 0; k < kKeys; ++k) s.SetInt("k" + std::to_string(k), burst);
      s.SetString("burst", std::to_string(burst));
      s.Save();
      if (::write(pipefd[1], &burst, sizeof burst) != sizeof burst) ::_exit(1);
    }
  }
  ::close(pipefd[1]);
  int reported = 0, n = 0;
  while (reported < 40 && ::read(pipefd[0], &n, sizeof n) == sizeof n) reported = n;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(pipefd[0]);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GE(reported, 40);

  LogCapture log;
  SqliteKeyValueStore s(file);
  EXPECT_FALSE(log.Contains("moved aside"));
  const int last = std::stoi(s.GetString("burst"));
  EXPECT_GE(last, reported);
  for (int k = 0; k < kKeys; ++k) ASSERT_EQ(s.GetInt("k" + std::to_string(k)), last) << "key " << k;
}

}  // namespace
}  // namespace bamboo
