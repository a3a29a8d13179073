#pragma once
// Data files under the resource root (animator controllers and the like) read and parsed once per
// engine and shared by everything that names them: a scene with eighty animators on one controller
// parses it once.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bamboo {

class Engine;

class DataFiles {
 public:
  // The engine's cache, installed on first use.
  static DataFiles& Of(Engine& engine);

  explicit DataFiles(std::filesystem::path root) : root_(std::move(root)) {}

  // The JSON document at `path` (relative to the resource root; comments allowed). Null when the
  // file cannot be read or is not JSON; that answer is kept too.
  const nlohmann::json* Json(std::string_view path);
  std::filesystem::path FullPath(std::string_view path) const { return root_ / std::string(path); }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> json_;
};

}  // namespace bamboo
