#pragma once
// Replaces prefab instances in object descriptions by the prefab's objects, with the instance's
// overrides applied, before the objects are built.
//
// A prefab is a file of the scene format under resources/prefabs/ with exactly one root object:
//   {"objects": [ {"name": "Kuhinja", "children": [...], "components": [...]} ]}
// An instance is an object description with "prefab" (the path under prefabs/, without ".json"):
//   {"prefab": "rooms/Kuhinja", "name": "1Kuhinja3d", "active": false, "position": [0, 1, 0],
//    "components": [ {"type": "Sprite", "color": "#ff0000"} ],
//    "children": [ {"name": "Extra"} ],
//    "overrides": { "Sto/Vaza": {"active": false, "components": [{"type": "Sprite", "remove": true}]} }}
// Edits (on the instance itself, and in each "overrides" entry, keyed by a path inside the prefab):
//   "name", "active", "layer", "tag", "position", "rotation", "scale": replace the prefab's value;
//   "components": each entry finds the prefab's component of its "type" (the second entry of a
//     type the second such component) and replaces the fields it gives (a record given as a JSON
//     object is merged field by field); a type the object lacks is added; "remove": true drops it;
//   "children": added after the prefab's children (they may be instances themselves);
//   "remove": true (overrides only): the object is left out.
// Prefabs may hold instances of other prefabs; an override path can reach into them. A prefab
// that contains itself, a missing file, an unknown key or a path to nothing is an error naming the
// scene file, the prefab files on the way and the object path.
//
// Expanded objects carry two keys for the builder: "$origin" (the files that an object and its
// subtree came from, for errors) and "$instance" on an instance's root (references inside an
// instance look there first).
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bamboo {

class PrefabExpander {
 public:
  PrefabExpander(std::filesystem::path resourceRoot, std::vector<std::string>* errors);

  // file: the file the description came from (for errors); parentPath: the object path it goes under.
  nlohmann::json Expand(const nlohmann::json& desc, const std::string& file, const std::string& parentPath = "");

 private:
  struct Origin {
    std::string text;                // "scenes/02.json > prefabs/rooms/Kuhinja.json"
    std::vector<std::string> chain;  // the prefabs on the way, to refuse a prefab inside itself
  };
  // markOrigin: the object comes from other files than its parent (a prefab's root, a child added
  // by an edit); its subtree inherits the mark.
  nlohmann::json ExpandObject(nlohmann::json desc, const std::string& parentPath, const Origin& origin,
                              bool markOrigin);
  nlohmann::json Instance(const nlohmann::json& desc, const std::string& path, const Origin& origin);
  // Applies one edit to an expanded object; a bad edit adds an error.
  void ApplyEdit(nlohmann::json& target, const nlohmann::json& edit, bool isOverride, const std::string& path,
                 const Origin& origin, const std::string& where);
  void EditComponents(nlohmann::json& target, const nlohmann::json& edits, const std::string& where);
  const nlohmann::json* Read(const std::string& prefab, const std::string& where);
  void Error(std::string message) { errors_->push_back(std::move(message)); }

  std::filesystem::path resourceRoot_;
  std::vector<std::string>* errors_;
  std::map<std::string, nlohmann::json> files_;  // parsed prefab roots by prefab path
};

}  // namespace bamboo
