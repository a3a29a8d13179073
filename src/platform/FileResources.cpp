/*
 * Finds game resources by extensionless path under a root folder and loads them as text, raw data
 * or decoded pictures. Load is the common path: it refuses paths that Allowed rejects, lets Find
 * try a list of extensions and reads the first match. Pictures are also kept in pictures_ and
 * shared with callers until UnloadUnused drops those nobody else holds.
 */
#include "platform/FileResources.h"

#include <fstream>
#include <sstream>

#include "engine/kernel/Log.h"
#include "platform/PngImageCodec.h"

namespace bamboo {

namespace fs = std::filesystem;

namespace {
// List order is precedence, with the exact name first. If both a.xml and a.txt exist, "a" loads
// a.xml as text but a.txt as data, because kData has the two the other way round.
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

// A resource path names a file inside resources/: no "..", no absolute path, no NUL. Names from
// outside (a language sent by the host) end up in these paths.
bool FileResources::Allowed(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return false;
  fs::path p(path);
  // Joining an absolute path to root_ would discard root_ altogether, so such paths must be
  // stopped here.
  if (p.is_absolute() || p.has_root_path()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<fs::path> FileResources::Find(std::string_view path, std::initializer_list<const char*> exts) const {
  if (!Allowed(path)) return std::nullopt;
  fs::path base = root_ / fs::path(path);
  for (const char* ext : exts) {
    fs::path p = base;
    // += appends without replacing an existing extension: "icons/a.b" is tried as "icons/a.b.png".
    p += ext;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> FileResources::Load(std::string_view path, std::initializer_list<const char*> exts,
                                               const char* kind) {
  // Find makes the same test but returns a plain nullopt; testing here lets a refused path be
  // logged as an error instead of a missing file.
  if (!Allowed(path)) {
    Log::Error(Log::Cat("resources: refused path '", Log::Printable(path), "'"));
    return std::nullopt;
  }
  auto p = Find(path, exts);
  std::optional<std::string> bytes;
  if (p) bytes = ReadFile(*p);
  if (!bytes) Log::Warning(std::string("resources: no ") + kind + " '" + std::string(path) + "'");
  return bytes;
}

std::optional<std::string> FileResources::LoadText(std::string_view path) { return Load(path, kText, "text"); }

std::optional<std::string> FileResources::LoadData(std::string_view path) { return Load(path, kData, "data file"); }

std::shared_ptr<const Image> FileResources::LoadPicture(std::string_view path) {
  // The key is the path as asked for, so "a" and "a.png" are cached as separate images. Failures
  // are not cached, and a later call tries the disk again.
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
  // A count of 1 means the cache is the sole owner. erase returns the following iterator, which
  // keeps the loop valid.
  for (auto it = pictures_.begin(); it != pictures_.end();)
    it = it->second.use_count() == 1 ? pictures_.erase(it) : std::next(it);
}

}  // namespace bamboo
