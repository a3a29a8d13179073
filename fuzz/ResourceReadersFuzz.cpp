// Feeds arbitrary bytes to the readers of the game's resource files: as a scene file, as a prefab,
// as the build table and as the data files read during play (a surface look, a look table, the
// food table, the holiday list). Each must refuse what it cannot read with an error; nothing may
// throw out of a reader, abort or read out of bounds.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bridge/holidays/HolidayNotificationSO.h"
#include "customisation/catalogue/MaterialProps.h"
#include "customisation/decor/IzgledMaterijala.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"
#include "pet/friend/IzgledLjubimca.h"
#include "rooms/kitchen/KatalogHrane.h"

namespace {

namespace fs = std::filesystem;

fs::path Root() {
  static const fs::path root = fs::temp_directory_path() / ("bamboo-resource-fuzz-" + std::to_string(::getpid()));
  return root;
}

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// The readers' refusals would drown the fuzzer's own output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bamboo::Log::SetSink([](bamboo::LogLevel, std::string_view) {});
  fs::remove_all(Root());
  fs::create_directories(Root() / "scenes");
  fs::create_directories(Root() / "prefabs/fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fs::path root = Root();
  Write(root / "scenes/input.json", bytes);
  Write(root / "scenes/build.json", bytes);
  Write(root / "prefabs/fuzz/Input.json", bytes);
  Write(root / "look.json", bytes);

  // A fresh engine each time: its data files are read once and kept.
  bamboo::Engine engine(root);
  engine.scenes().CheckSceneFile((root / "scenes/input.json").string());
  engine.scenes().CheckPrefab("fuzz/Input");
  engine.scenes().LoadBuildTable();

  bamboo::GameObject* povrsina = engine.CreateObject("Povrsina");
  povrsina->AddComponent<bamboo::SpriteRenderer>()->size = {2, 2};
  bamboo::MaterialProps tiling;
  tiling.xTiling = tiling.yTiling = 3;
  bamboo::IzgledMaterijala::Primeni(engine, *povrsina, "look", tiling, bamboo::Color{1, 1, 1, 1});
  bamboo::IzgledLjubimca::Boje(engine, "look");
  bamboo::IzgledLjubimca::UnosTabele(engine, "look", 1);

  bamboo::KatalogHrane::Procitaj(std::string(bytes));
  bamboo::HolidayNotificationSO::ParseList(bytes, nullptr);
  return 0;
}
