#pragma once
// Puts the desktop's services on an engine: the data folder, the preferences store in it
// (prefs.sqlite), resources, the picture codec and the random source.
#include <cstdint>
#include <filesystem>

namespace bamboo {

class Engine;
class SqliteKeyValueStore;

// The store is committed when the game pauses, when it quits, and within a second (real time of the
// engine's clock) of any change. Returns the store.
SqliteKeyValueStore& InstallPlatformServices(Engine& engine, const std::filesystem::path& dataDir, uint64_t seed);

}  // namespace bamboo
