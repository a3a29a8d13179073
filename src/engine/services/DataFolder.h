#pragma once
// The game's persistent data folder. Paths are relative to it, '/'-separated; a leading '/' is
// allowed ("/playerInfo1.dat" and "playerInfo1.dat" name the same file). A path with a ".." part
// would leave the folder and is refused with a log line. Bytes travel in std::string.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bamboo {

class DataFolder {
 public:
  virtual ~DataFolder() = default;

  virtual const std::filesystem::path& root() const = 0;
  // The full path of a file in the folder; nullopt for a refused path.
  virtual std::optional<std::filesystem::path> FullPath(std::string_view path) const = 0;

  // A file or a folder.
  virtual bool Exists(std::string_view path) const = 0;
  // The whole file; nullopt (and a log line) when it is missing or unreadable.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  // Replaces the file; its folder must exist. False (and a log line) on failure.
  virtual bool Write(std::string_view path, std::string_view bytes) = 0;
  // For files that must never be seen half written: the bytes go to a temporary file beside it,
  // reach the disk, and the temporary file is renamed over the old one.
  virtual bool WriteAtomic(std::string_view path, std::string_view bytes) = 0;
  // Copies a file: its bytes go to `to` as WriteAtomic writes them, so `to` is either the old file
  // or the whole copy, never a part. False (and a log line) when `from` cannot be read or `to`
  // cannot be written.
  bool Copy(std::string_view from, std::string_view to) {
    std::optional<std::string> bytes = Read(from);
    return bytes && WriteAtomic(to, *bytes);
  }
  // A file, or a folder with everything in it. Deleting what does not exist succeeds.
  virtual bool Delete(std::string_view path) = 0;
  // With every missing parent.
  virtual bool CreateFolder(std::string_view path) = 0;
  // Names of the entries of a folder, sorted; empty when it is missing.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

}  // namespace bamboo
