#include "engine/services/DataFiles.h"

#include <fstream>

#include "engine/kernel/Engine.h"

namespace bamboo {

DataFiles& DataFiles::Of(Engine& engine) {
  if (auto* d = engine.Service<DataFiles>()) return *d;
  return *engine.SetService(std::make_unique<DataFiles>(engine.resourceRoot()));
}

const nlohmann::json* DataFiles::Json(std::string_view path) {
  if (auto it = json_.find(path); it != json_.end()) return it->second.get();
  std::unique_ptr<nlohmann::json> doc;
  std::ifstream in(FullPath(path));
  if (in) {
    auto parsed = nlohmann::json::parse(in, nullptr, false, true);
    if (!parsed.is_discarded()) doc = std::make_unique<nlohmann::json>(std::move(parsed));
  }
  return json_.emplace(std::string(path), std::move(doc)).first->second.get();
}

}  // namespace bamboo
