#include "platform/FileResources.h"

#include <fstream>
#include <sstream>

#include "engine/kernel/Log.h"
#include "platform/PngImageCodec.h"

namespace bamboo {

namespace fs = std::filesystem;

namespace {
constexpr std::initializer_list<const char*> kText = {"", ".xml", ".txt", ".json"};
constexpr std::initializer_list<const char*> kPicture = {"", ".png"};
constexpr std::initializer_list<const char*> kData = {"", ".bytes", ".json", ".txt", ".xml"};

std::optional<std::string> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return std::move(s).str();
}
}  // namespace

FileResources::FileResources(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> FileResources::Find(std::string_view path, std::initializer_list<const char*> exts) const {
  fs::path base = root_ / fs::path(path).relative_path();
  for (const char* ext : exts) {
    fs::path p = base;
    p += ext;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> FileResources::Load(std::string_view path, std::initializer_list<const char*> exts,
                                               const char* kind) {
  auto p = Find(path, exts);
  std::optional<std::string> bytes;
  if (p) bytes = ReadFile(*p);
  if (!bytes) Log::Warning(std::string("resources: no ") + kind + " '" + std::string(path) + "'");
  return bytes;
}

std::optional<std::string> FileResources::LoadText(std::string_view path) { return Load(path, kText, "text"); }

std::optional<std::string> FileResources::LoadData(std::string_view path) { return Load(path, kData, "data file"); }

std::shared_ptr<const Image> FileResources::LoadPicture(std::string_view path) {
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
  auto bytes = Load(path, kPicture, "picture");
  if (!bytes) return nullptr;
  std::string error;
  auto image = PngImageCodec().DecodePng(*bytes, &error);
  if (!image) {
    Log::Error("resources: picture '" + std::string(path) + "' cannot be read: " + error);
    return nullptr;
  }
  auto shared = std::make_shared<const Image>(std::move(*image));
  pictures_.emplace(std::string(path), shared);
  return shared;
}

bool FileResources::Exists(std::string_view path) const {
  return Find(path, {"", ".xml", ".txt", ".json", ".png", ".bytes"}).has_value();
}

void FileResources::UnloadUnused() {
  for (auto it = pictures_.begin(); it != pictures_.end();)
    it = it->second.use_count() == 1 ? pictures_.erase(it) : std::next(it);
}

}  // namespace bamboo
