/*
 * Builds the JSON picture of one live object: its own flags and transform first, then an entry for
 * each component not yet destroyed. References are written as object paths through one shared
 * lambda.
 */
#include "engine/kernel/ObjectInspector.h"

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

nlohmann::json ObjectInspector::Inspect(const GameObject& o) {
  using nlohmann::json;
  auto path = [](const GameObject* t) -> json { return t->Path(); };
  json out = {{"path", o.Path()},
              {"activeSelf", o.activeSelf()},
              {"activeInHierarchy", o.activeInHierarchy()},
              {"layer", o.layer()},
              {"tag", o.tag()}};
  WriteTransform(o, out, path);
  Vec3 world = o.transform().position();
  FieldBinder(out, path)("worldPosition", world);
  json comps = json::array();
  for (const auto& c : o.components()) {
    if (c->destroyed()) continue;
    json entry = {{"type", std::string(c->TypeName())}, {"enabled", c->enabled()},
                  {"fields", FieldBinder::Fields(*c, path)}};
    // Runs after the common keys are set, so a component adds its extras to a filled entry.
    c->InspectExtra(entry);
    comps.push_back(std::move(entry));
  }
  out["components"] = std::move(comps);
  return out;
}

}  // namespace bamboo
