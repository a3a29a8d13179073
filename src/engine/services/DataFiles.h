#pragma once
// Data files under the resource root (animator controllers and the like) read and parsed once per
// engine and shared by everything that names them: a scene with eighty animators on one controller
// parses it once.
//
// A file that is not JSON, or whose reader throws on what it holds (a wrong type, a number beyond
// range), is refused: one error line names the file and the reason, the engine counts it with the
// failed loads, and the file reads as missing for the rest of the run.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bamboo {

class Engine;

class DataFiles {
 public:
  using Refusal = std::function<void(const std::string& message)>;

  // The engine's cache, installed on first use; its refusals count as failed loads of the engine.
  static DataFiles& Of(Engine& engine);

  // Without `refused`, a refusal is only logged.
  explicit DataFiles(std::filesystem::path root, Refusal refused = {});

  // The JSON document at `path` (relative to the resource root; comments allowed). Null when the
  // file cannot be read or has been refused; that answer is kept too.
  const nlohmann::json* Json(std::string_view path);
  // Runs `read` over the document at `path`. False when there is none, or when `read` throws: the
  // file is then refused.
  bool Read(std::string_view path, const std::function<void(const nlohmann::json&)>& read);
  // Refuses the file at `path`: logged and counted once, and it reads as missing from now on.
  void Refuse(std::string_view path, std::string_view why);
  std::filesystem::path FullPath(std::string_view path) const { return root_ / std::string(path); }

 private:
  std::filesystem::path root_;
  Refusal refused_;
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> json_;
  std::set<std::string, std::less<>> refusedFiles_;
};

}  // namespace bamboo
