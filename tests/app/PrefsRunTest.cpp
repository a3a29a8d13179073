// The preferences store of the real binary, seen from outside with the sqlite3 tool.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <fstream>

#include "support/RunBamboo.h"
#include "support/TempDir.h"
#include "support/Tmpfs.h"
#include "BambooPaths.h"

namespace bamboo {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

std::string RunGame(const fs::path& data, const fs::path& script, double seconds, int* status = nullptr) {
  return test::RunCommand(std::string(BAMBOO_BINARY) + " --headless --seed 1 --data-dir " + data.string() + " --seconds " +
                   std::to_string(seconds) + " --script " + script.string(),
               status);
}

std::string Sql(const fs::path& data, const std::string& query) { return test::QueryPrefs(data.string(), query); }

TEST(PrefsRun, AValueWrittenByOneRunIsReadByTheNext) {
  TempDir dir("prefs-run");
  std::ofstream(dir / "write.txt") << "0.5 prefs-set int brojKoina 1234\n"
                                      "0.5 prefs-set string jezik Srpski\n"
                                      "0.5 prefs-set float f 0.25\n";
  int status = 0;
  std::string out = RunGame(dir / "data", dir / "write.txt", 1, &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(Sql(dir / "data", "select kind, value from prefs where key='brojKoina'"), "2|1234\n");
  EXPECT_EQ(Sql(dir / "data", "select kind, value from prefs where key='jezik'"), "3|Srpski\n");
  EXPECT_EQ(Sql(dir / "data", "select kind, value from prefs where key='f'"), "1|0.25\n");

  std::ofstream(dir / "read.txt") << "0 prefs-get int brojKoina\n0 prefs-get string jezik\n0 prefs-get int missing\n";
  out = RunGame(dir / "data", dir / "read.txt", 0, &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("prefs brojKoina = 1234\n"), std::string::npos) << out;
  EXPECT_NE(out.find("prefs jezik = Srpski\n"), std::string::npos) << out;
  EXPECT_NE(out.find("prefs missing missing\n"), std::string::npos) << out;
}

// A first start into the house (OK on the age screen, the tutorial skipped), then Back and the
// quit dialog's tick: the run ends there, cleanly, with the coins and the exit time stored.
TEST(PrefsRun, TheQuitDialogsConfirmEndsTheRunWithEverythingStored) {
  TempDir dir("prefs-quit");
  std::ofstream(dir / "quit.txt") << "8 tap OkDugme\n"
                                     "13 tap SkipDugme\n"
                                     "20 send CoinsControler SmanjiBrojKoina int 9999\n"
                                     "20 key back\n"
                                     "21 tap YesDugme\n"
                                     "23 prefs-get int brojKoina\n";
  int status = 0;
  std::string out = RunGame(dir / "data", dir / "quit.txt", 30, &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("scene loaded: 2 2.House"), std::string::npos) << out;
  EXPECT_EQ(out.find("prefs brojKoina"), std::string::npos) << "the run goes on after the confirm:\n" << out;
  EXPECT_EQ(Sql(dir / "data", "select value from prefs where key='brojKoina'"), "9990000\n");
  EXPECT_NE(Sql(dir / "data", "select value from prefs where key='StaroVremeIzlaz'"), "");
  EXPECT_EQ(Sql(dir / "data", "select value from prefs where key='OstavljenDaSpava'"), "ne\n");
}

// The game is killed a moment after a burst of writes: what was committed (a second after the
// first burst) is there, and the store opens.
TEST(PrefsRun, AKilledRunLeavesAStoreWithEverythingFlushed) {
  TempDir dir("prefs-kill-run");
  std::ofstream script(dir / "burst.txt");
  for (int i = 0; i < 500; ++i) script << "0 prefs-set int k" << i << " " << i << "\n";
  script << "1.2 prefs-get int k499\n";
  for (int i = 0; i < 500; ++i) script << "1.2 prefs-set int late" << i << " " << i << "\n";
  script.close();

  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::close(out[1]);
    const std::string data = (dir / "data").string(), path = (dir / "burst.txt").string();
    // Long enough that only the kill ends it.
    ::execl(BAMBOO_BINARY, BAMBOO_BINARY, "--headless", "--data-dir", data.c_str(), "--seconds", "100000000",
            "--script", path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string seen;
  char c;
  while (seen.find("prefs k499 = 499\n") == std::string::npos && ::read(out[0], &c, 1) == 1) seen += c;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(out[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << seen;

  EXPECT_EQ(Sql(dir / "data", "pragma integrity_check"), "ok\n");
  EXPECT_EQ(Sql(dir / "data", "select count(*), sum(value) from prefs where key like 'k%'"), "500|124750\n");
}

TEST(PrefsRun, ACorruptStoreIsMovedAsideAndTheGameStarts) {
  TempDir dir("prefs-corrupt-run");
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "prefs.sqlite") << "garbage, not a database at all................";
  std::ofstream(dir / "s.txt") << "0 prefs-set int proba 5\n";
  int status = 0;
  std::string out = RunGame(dir / "data", dir / "s.txt", 1, &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("moved aside to"), std::string::npos) << out;
  int aside = 0;
  for (auto& e : fs::directory_iterator(dir / "data"))
    if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-")) ++aside;
  EXPECT_EQ(aside, 1);
  EXPECT_EQ(Sql(dir / "data", "select kind, value from prefs where key='proba'"), "2|5\n");
}

// Stored keys that no "LISTA<n>" entry names.
std::string Unindexed(const fs::path& data) {
  return Sql(data,
             "select key from prefs where key not glob 'LISTA[0-9]*' and key not in "
             "(select substr(value, 1, instr(value, '###') - 1) from prefs where key glob 'LISTA[0-9]*')");
}

// A first start killed at some moment, then a clean run: every stored key is in the key index, so
// that the save slots copy it.
TEST(PrefsRun, AFirstStartKilledAtAnyMomentLeavesEveryStoredKeyInTheIndex) {
  for (int delayMs : {150, 400, 900, 2000}) {
    SCOPED_TRACE(delayMs);
    TempDir dir("prefs-index-kill");
    const std::string data = (dir / "data").string();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      ::execl(BAMBOO_BINARY, BAMBOO_BINARY, "--headless", "--data-dir", data.c_str(), "--seconds", "100000",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::usleep(delayMs * 1000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Killed before the table existed there is nothing to check yet, but the clean run still is.
    if (fs::exists(dir / "data" / "prefs.sqlite") &&
        Sql(dir / "data", "select count(*) from sqlite_master where name = 'prefs'") == "1\n") {
      EXPECT_EQ(Unindexed(dir / "data"), "") << "right after the kill";
    }
    std::ofstream(dir / "none.txt") << "# nothing\n";
    std::string out = RunGame(dir / "data", dir / "none.txt", 2, &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(Unindexed(dir / "data"), "") << "after a clean run";
    EXPECT_NE(Sql(dir / "data", "select count(*) from prefs where key glob 'LISTA[0-9]*'"), "0\n");
  }
}

// One start through the age screen; returns everything printed, with the final dump.
std::string Start(const fs::path& data, const fs::path& script, const std::string& prefix = "") {
  std::ofstream(script) << "8 tap OkDugme\n";
  int status = 0;
  std::string out = test::RunCommand(prefix + BAMBOO_BINARY + " --headless --seed 1 --data-dir " + data.string() +
                                         " --seconds 12 --dump --script " + script.string(),
                                     &status);
  EXPECT_EQ(status, 0) << out;
  return out;
}

bool NothingMovedAside(const fs::path& data) {
  for (auto& e : fs::directory_iterator(data))
    if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-")) return false;
  return true;
}

// A returning player whose data folder cannot be written (a read-only mount) plays on in the house.
TEST(PrefsRun, AReadOnlyDataFolderStartsAReturningPlayerInTheHouse) {
  test::Tmpfs tmpfs("prefs-ro-run", 8 << 20);
  TempDir plain("prefs-ro-run");
  const fs::path base = tmpfs.mounted() ? tmpfs.path() : plain.path();
  const fs::path data = base / "data", script = base.parent_path() / (base.filename().string() + "-script.txt");
  ASSERT_NE(Start(data, script).find("scene: 13 13.Tutorial"), std::string::npos);
  // Where no mount is allowed the folder is made read-only for the game: root writes anywhere, so
  // the game then runs as a user without write access to it.
  std::string prefix;
  if (!tmpfs.SetReadOnly(true)) {
    if (::geteuid() == 0)
      prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    else
      fs::permissions(data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
  }
  std::string out = Start(data, script, prefix);
  EXPECT_NE(out.find("scene: 2 2.House"), std::string::npos) << out;
  EXPECT_NE(out.find("changes are kept in memory"), std::string::npos) << out;
  EXPECT_TRUE(NothingMovedAside(data));
  std::error_code ec;
  fs::permissions(data, fs::perms::owner_write, fs::perm_options::add, ec);
  fs::remove(script, ec);
}

// Another program holds the store for 3 s while the game starts: it waits and plays on.
TEST(PrefsRun, AStoreLockedFor3SecondsAtStartIsWaitedForAndKept) {
  TempDir dir("prefs-lock-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  ASSERT_NE(Start(data, script).find("scene: 13 13.Tutorial"), std::string::npos);
  std::ofstream(dir / "hold.sql") << "PRAGMA locking_mode=EXCLUSIVE;\nBEGIN EXCLUSIVE;\n"
                                     "UPDATE prefs SET value = value;\nSELECT 'held';\n.shell sleep 3\nROLLBACK;\n";
  FILE* holder = ::popen(("sqlite3 " + (data / "prefs.sqlite").string() + " < " + (dir / "hold.sql").string()).c_str(),
                         "r");
  ASSERT_NE(holder, nullptr);
  char line[16] = {};
  ASSERT_NE(std::fgets(line, sizeof line, holder), nullptr);  // "held": the lock is taken
  std::string out = Start(data, script);
  ::pclose(holder);
  EXPECT_NE(out.find("scene: 2 2.House"), std::string::npos) << out;
  EXPECT_TRUE(NothingMovedAside(data)) << out;
  EXPECT_EQ(Sql(data, "select value from prefs where key='Sesija'"), "2\n");
}

}  // namespace
}  // namespace bamboo
