#pragma once
// What `inspect` shows of a live object: its active flags, its transform and every component with
// its bound fields (written through the field binder, references as object paths), plus what each
// component adds in InspectExtra (an animator's state, a text's string).
//
//   {"path": "A/B", "activeSelf": true, "activeInHierarchy": true, "layer": 0, "tag": "Untagged",
//    "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z], "worldPosition": [x, y, z],
//    "components": [{"type": "Animator", "enabled": true, "fields": {...}, "state": "Idle", ...}]}
#include <nlohmann/json.hpp>

namespace bamboo {

class GameObject;

class ObjectInspector {
 public:
  static nlohmann::json Inspect(const GameObject& object);
};

}  // namespace bamboo
