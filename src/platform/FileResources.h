#pragma once
// Resources read from a resources/ folder on disk.
#include <filesystem>
#include <map>

#include "engine/services/Resources.h"

namespace bamboo {

class FileResources : public Resources {
 public:
  explicit FileResources(std::filesystem::path root);

  std::optional<std::string> LoadText(std::string_view path) override;
  std::shared_ptr<const Image> LoadPicture(std::string_view path) override;
  std::optional<std::string> LoadData(std::string_view path) override;
  bool Exists(std::string_view path) const override;
  void UnloadUnused() override;

  const std::filesystem::path& root() const { return root_; }
  // False for a path that could leave the folder: "..", absolute, empty or with a NUL.
  static bool Allowed(std::string_view path);

 private:
  std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<const char*> exts) const;
  std::optional<std::string> Load(std::string_view path, std::initializer_list<const char*> exts, const char* kind);

  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<const Image>, std::less<>> pictures_;
};

}  // namespace bamboo
