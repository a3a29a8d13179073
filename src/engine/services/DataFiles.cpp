#include "engine/services/DataFiles.h"

#include <fstream>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {

DataFiles& DataFiles::Of(Engine& engine) {
  if (auto* d = engine.Service<DataFiles>()) return *d;
  Engine* e = &engine;
  return *engine.SetService(
      std::make_unique<DataFiles>(engine.resourceRoot(), [e](const std::string& m) { e->scenes().ReportFailedLoad(m); }));
}

DataFiles::DataFiles(std::filesystem::path root, Refusal refused) : root_(std::move(root)), refused_(std::move(refused)) {}

const nlohmann::json* DataFiles::Json(std::string_view path) {
  if (refusedFiles_.find(path) != refusedFiles_.end()) return nullptr;
  if (auto it = json_.find(path); it != json_.end()) return it->second.get();
  std::unique_ptr<nlohmann::json> doc;
  std::string why;
  std::ifstream in(FullPath(path));
  if (in) {
    // The parser's every exception, not only its syntax errors (1e999 is an out-of-range one).
    try {
      doc = std::make_unique<nlohmann::json>(nlohmann::json::parse(in, nullptr, true, true));
    } catch (const nlohmann::json::exception& e) {
      why = std::string("not valid JSON: ") + e.what();
    }
  }
  const nlohmann::json* kept = json_.emplace(std::string(path), std::move(doc)).first->second.get();
  if (why.empty()) return kept;
  Refuse(path, why);
  return nullptr;
}

bool DataFiles::Read(std::string_view path, const std::function<void(const nlohmann::json&)>& read) {
  const nlohmann::json* doc = Json(path);
  if (!doc) return false;
  try {
    read(*doc);
    return true;
  } catch (const std::exception& e) {
    Refuse(path, e.what());
    return false;
  }
}

void DataFiles::Refuse(std::string_view path, std::string_view why) {
  // Read as missing from now on (the document stays, for whoever still holds it); a file read
  // again and again during play is named once.
  if (!refusedFiles_.insert(std::string(path)).second) return;
  const std::string message = "data file " + FullPath(path).string() + " is refused: " + std::string(why);
  if (refused_)
    refused_(message);
  else
    Log::Error(message);
}

}  // namespace bamboo
