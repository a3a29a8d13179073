/*
 * Checks when values set through the engine's prefs really reach the database file: after a short
 * time, on pause and on quit. The engine writes through its installed services, while
 * CommittedRows looks at the same file from outside.
 */
#include "platform/PlatformServices.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "support/TempDir.h"
#include "engine/services/DataFolder.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Image.h"
#include "engine/kernel/Random.h"
#include "engine/services/Resources.h"
#include "platform/SqliteKeyValueStore.h"

namespace bamboo {
namespace {

using test::TempDir;

// Opens its own connection, which sees only committed rows. Gives -1 while the file or the table
// cannot be read, which the waiting loop treats like "nothing yet".
int CommittedRows(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  int n = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int(st, 0);
    // Must come before the close, which fails while a statement is open; finalizing a null
    // statement does nothing.
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return n;
}

TEST(PlatformServices, TheStoreCommitsWithinASecondOnPauseAndOnQuit) {
  TempDir dir("services");
  const auto file = dir / "prefs.sqlite";
  Engine engine;
  InstallPlatformServices(engine, dir.path(), 7);
  EXPECT_NE(engine.Service<DataFolder>(), nullptr);
  EXPECT_NE(engine.Service<Resources>(), nullptr);
  EXPECT_NE(engine.Service<ImageCodec>(), nullptr);
  EXPECT_EQ(GameRandom(engine).seed(), 7u);

  // Within a second of real time, counted by the engine's clock.
  engine.prefs().SetInt("a", 1);
  // Sixty frames make one second. At least 25 shows that a change is not committed at once, and
  // the limit of 120 ends the loop if no commit comes.
  int frames = 0;
  while (CommittedRows(file) < 1 && frames < 120) {
    engine.Step(1.0 / 60);
    ++frames;
  }
  EXPECT_GE(frames, 25);
  EXPECT_LE(frames, 60);

  engine.prefs().SetInt("b", 2);
  engine.SetApplicationPaused(true);
  // No step ran since SetInt, so the pause itself must have committed the row.
  EXPECT_EQ(CommittedRows(file), 2);
  engine.SetApplicationPaused(false);

  engine.prefs().SetInt("c", 3);
  engine.Quit();
  EXPECT_EQ(CommittedRows(file), 3);
}

}  // namespace
}  // namespace bamboo
