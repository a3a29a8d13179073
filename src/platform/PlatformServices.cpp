/*
 * Registers the desktop's services on the engine and ties the preferences store to the engine's
 * frame, pause and quit events, so that saving needs no call from the game.
 */
#include "platform/PlatformServices.h"

#include "engine/kernel/Engine.h"
#include "engine/kernel/Random.h"
#include "platform/FileDataFolder.h"
#include "platform/FileResources.h"
#include "platform/PngImageCodec.h"
#include "platform/SqliteKeyValueStore.h"

namespace bamboo {

SqliteKeyValueStore& InstallPlatformServices(Engine& engine, const std::filesystem::path& dataDir, uint64_t seed) {
  engine.SetService<DataFolder>(std::make_unique<FileDataFolder>(dataDir));
  engine.SetService<Resources>(std::make_unique<FileResources>(engine.resourceRoot()));
  engine.SetService<ImageCodec>(std::make_unique<PngImageCodec>());
  engine.SetService<Random>(std::make_unique<Random>(seed));

  Engine* e = &engine;
  auto store = std::make_unique<SqliteKeyValueStore>(dataDir / "prefs.sqlite",
                                                     [e] { return e->time().realtimeSinceStartup(); });
  // Taken before the move, which leaves store null. The listeners below and the returned reference
  // use this pointer, so the store must stay alive as long as they do.
  SqliteKeyValueStore* raw = store.get();
  engine.SetService<KeyValueStore>(std::move(store));
  engine.AddFrameHook([raw] { raw->CommitIfDue(); });
  engine.AddPauseListener([raw](bool paused) {
    // Resuming has nothing to save here.
    if (paused) raw->SaveWaiting(SqliteKeyValueStore::kPauseBusyMilliseconds);
  });
  engine.AddQuitListener([raw] { raw->SaveAtExit(); });
  return *raw;
}

}  // namespace bamboo
