#pragma once
// The data folder on the local file system.
#include "engine/services/DataFolder.h"

namespace bamboo {

// $XDG_DATA_HOME/bamboo-house, or ~/.local/share/bamboo-house when XDG_DATA_HOME is unset, empty or
// not absolute. Empty when neither it nor HOME is known.
std::filesystem::path DefaultDataFolder();

class FileDataFolder : public DataFolder {
 public:
  // The folder is created when missing.
  explicit FileDataFolder(std::filesystem::path root);

  const std::filesystem::path& root() const override { return root_; }
  std::optional<std::filesystem::path> FullPath(std::string_view path) const override;
  bool Exists(std::string_view path) const override;
  std::optional<std::string> Read(std::string_view path) const override;
  bool Write(std::string_view path, std::string_view bytes) override;
  bool WriteAtomic(std::string_view path, std::string_view bytes) override;
  bool Delete(std::string_view path) override;
  bool CreateFolder(std::string_view path) override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::filesystem::path root_;
};

}  // namespace bamboo
