/*
 * Turns an object description with prefab instances into a plain object tree. ExpandObject walks
 * the tree and hands each instance to Instance, which reads the prefab, expands its root
 * recursively, then applies the overrides and last the instance's own edits. Problems go to the
 * shared error list, and expansion carries on where it can. The Origin passed down holds both the
 * file trail for messages and the chain of open prefabs that stops endless recursion.
 */
#include "engine/kernel/PrefabExpander.h"

#include <algorithm>
#include <fstream>

namespace bamboo {

namespace {

using nlohmann::json;

constexpr const char* kObjectKeys[] = {"name", "active", "layer", "tag", "position", "rotation", "scale"};

bool IsObjectKey(const std::string& k) {
  return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), k) != std::end(kObjectKeys);
}

std::string Join(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// The "?" stands in for a missing or non-string name, so error paths can still be written.
std::string NameOf(const json& desc) {
  auto it = desc.find("name");
  return it != desc.end() && it->is_string() ? it->get<std::string>() : std::string("?");
}

// A record given in an edit is merged field by field; anything else replaces the old value.
void Merge(json& target, const json& edit) {
  // Lists count as plain values here: an edit's array replaces the old one whole.
  if (!target.is_object() || !edit.is_object()) {
    target = edit;
    return;
  }
  // Indexing creates a missing key as null, which the recursive call then overwrites. {"a": 1,
  // "b": {"c": 2}} edited with {"b": {"d": 3}} keeps a and c and gains d.
  for (auto it = edit.begin(); it != edit.end(); ++it) Merge(target[it.key()], it.value());
}

// The object at a path of names below root, or null.
json* Descendant(json& root, const std::string& path) {
  json* at = &root;
  size_t start = 0;
  // The <= gives a trailing slash one more round: "A/" then looks for a child with an empty name
  // instead of quietly meaning A.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    json* next = nullptr;
    auto kids = at->find("children");
    if (kids != at->end() && kids->is_array())
      for (json& k : *kids)
        if (k.is_object() && NameOf(k) == name) {
          // Among siblings of the same name the first one wins.
          next = &k;
          break;
        }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

// Drops marked objects at every depth below node; node's own mark is not looked at.
void Prune(json& node) {
  auto kids = node.find("children");
  if (kids == node.end() || !kids->is_array()) return;
  json kept = json::array();
  for (json& k : *kids) {
    if (k.is_object() && k.value("$remove", false)) continue;
    Prune(k);
    kept.push_back(std::move(k));
  }
  *kids = std::move(kept);
}

}  // namespace

PrefabExpander::PrefabExpander(std::filesystem::path resourceRoot, std::vector<std::string>* errors)
    : resourceRoot_(std::move(resourceRoot)), errors_(errors) {}

json PrefabExpander::Expand(const json& desc, const std::string& file, const std::string& parentPath) {
  return ExpandObject(desc, parentPath, Origin{file, {}}, false);
}

// Takes desc by value because it is rewritten in place. Children are expanded under the path that
// includes this object's name, and an instance among them is replaced in its slot.
json PrefabExpander::ExpandObject(json desc, const std::string& parentPath, const Origin& origin, bool markOrigin) {
  if (!desc.is_object()) return desc;  // the builder reports it
  if (desc.contains("prefab")) return Instance(desc, parentPath, origin);
  std::string path = Join(parentPath, NameOf(desc));
  if (markOrigin) desc["$origin"] = origin.text;
  auto kids = desc.find("children");
  if (kids != desc.end() && kids->is_array())
    for (json& k : *kids) k = ExpandObject(std::move(k), path, origin, false);
  return desc;
}

// Returns the prefab's root object, or null after adding an error. Only successful reads are
// cached, so a broken prefab is reported again for each instance that uses it, with that
// instance's place.
const json* PrefabExpander::Read(const std::string& prefab, const std::string& where) {
  auto cached = files_.find(prefab);
  if (cached != files_.end()) return &cached->second;
  // Only plain relative names: a prefab path never leaves the prefab folder.
  bool plain = !prefab.empty() && prefab.front() != '/' && prefab.find("..") == std::string::npos &&
               prefab.find('\\') == std::string::npos;
  if (!plain) {
    Error(where + ": '" + prefab + "' is not a prefab path");
    return nullptr;
  }
  std::filesystem::path file = resourceRoot_ / "prefabs" / (prefab + ".json");
  std::ifstream in(file);
  if (!in) {
    Error(where + ": no prefab '" + prefab + "' (" + file.string() + ")");
    return nullptr;
  }
  // The flags turn off exceptions, so bad input gives a discarded value, and let the parser skip
  // comments in the file.
  json doc = json::parse(in, nullptr, false, true);
  std::string name = "prefabs/" + prefab + ".json";
  if (doc.is_discarded()) {
    Error(where + ": " + name + " is not valid JSON");
    return nullptr;
  }
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array() || doc["objects"].size() != 1 ||
      !doc["objects"][0].is_object()) {
    Error(where + ": " + name + ": a prefab is {\"objects\": [one object]}");
    return nullptr;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects" && it.key() != "comment") {
      Error(where + ": " + name + ": unknown key '" + it.key() + "'");
      return nullptr;
    }
  // Map nodes stay put when others are inserted, so the returned pointer outlives later reads.
  return &(files_[prefab] = std::move(doc["objects"][0]));
}

// Gives a null JSON value when the reference is bad, the prefab cannot be read or it is already
// open further up.
json PrefabExpander::Instance(const json& desc, const std::string& parentPath, const Origin& origin) {
  const json& ref = desc["prefab"];
  std::string shownName = desc.contains("name") ? NameOf(desc) : "";
  std::string unnamed = ref.is_string() ? "(" + ref.get<std::string>() + ")" : "?";
  std::string where = origin.text + ": object '" + Join(parentPath, shownName.empty() ? unnamed : shownName) + "'";
  if (!ref.is_string()) {
    Error(where + ": \"prefab\" must be a prefab path");
    return json();
  }
  std::string prefab = ref.get<std::string>();
  // Only prefabs on the way down to here are in the chain. If A holds B and B holds A, the second
  // A is found in [A, B]; two copies of A side by side are fine.
  if (std::find(origin.chain.begin(), origin.chain.end(), prefab) != origin.chain.end()) {
    Error(where + ": prefab '" + prefab + "' contains itself");
    return json();
  }
  const json* root = Read(prefab, where);
  if (!root) return json();
  // An instance without a usable name takes the prefab root's name, which is known only after
  // reading; until then errors show the prefab path in brackets.
  if (shownName.empty()) {
    shownName = NameOf(*root);
    where = origin.text + ": object '" + Join(parentPath, shownName) + "'";
  }
  std::string path = Join(parentPath, shownName);
  for (auto it = desc.begin(); it != desc.end(); ++it) {
    const std::string& k = it.key();
    if (k != "prefab" && k != "comment" && k != "components" && k != "children" && k != "overrides" && !IsObjectKey(k))
      Error(where + ": unknown key '" + k + "' on a prefab instance");
  }

  Origin inner{origin.text + " > prefabs/" + prefab + ".json", origin.chain};
  inner.chain.push_back(prefab);
  // The prefab's own objects are laid out under the path they get in the scene, so that nested
  // errors name the place the object really has.
  json named = *root;
  // The instance's name goes in before expansion because the paths of all descendants are built
  // from it. `named` is a copy, so the cached root stays unchanged for other instances.
  named["name"] = shownName;
  json out = ExpandObject(std::move(named), parentPath, inner, true);

  if (auto ov = desc.find("overrides"); ov != desc.end()) {
    if (!ov->is_object()) {
      Error(where + ": \"overrides\" must map paths inside the prefab to edits");
    } else {
      for (auto it = ov->begin(); it != ov->end(); ++it) {
        std::string owhere = where + ": override '" + it.key() + "'";
        json* target = it.key().empty() ? nullptr : Descendant(out, it.key());
        if (!target) {
          Error(owhere + ": no object '" + it.key() + "' in prefab '" + prefab + "'");
          continue;
        }
        ApplyEdit(*target, it.value(), true, Join(path, it.key()), origin, owhere);
      }
      // Pruning waits until every override has run, so an override for "A/B" still finds its
      // target when the one for "A" marked A for removal.
      Prune(out);
    }
  }
  // Comes after the overrides, so the children added here are out of reach of override paths, and
  // the instance's own value wins over an override's for the same field.
  ApplyEdit(out, desc, false, path, origin, where);
  out["$instance"] = true;
  return out;
}

void PrefabExpander::ApplyEdit(json& target, const json& edit, bool isOverride, const std::string& path,
                               const Origin& origin, const std::string& where) {
  if (!edit.is_object()) {
    Error(where + ": an edit must be a JSON object");
    return;
  }
  for (auto it = edit.begin(); it != edit.end(); ++it) {
    const std::string& k = it.key();
    if (IsObjectKey(k)) {
      target[k] = it.value();
    } else if (k == "components") {
      EditComponents(target, it.value(), where);
    } else if (k == "children") {
      if (!it->is_array()) {
        Error(where + ": 'children' must be a list");
        continue;
      }
      json& kids = target["children"];
      if (!kids.is_array()) kids = json::array();
      // Added children were written in the editing file, not in the prefab, so they get the
      // editor's origin and are marked with it. They may be instances themselves.
      for (const json& c : *it) kids.push_back(ExpandObject(c, path, origin, true));
    } else if (isOverride && k == "remove") {
      if (!it->is_boolean()) Error(where + ": 'remove' must be true or false");
      else if (it->get<bool>()) target["$remove"] = true;
    } else if (k == "comment" || (!isOverride && (k == "prefab" || k == "overrides"))) {
      // handled by the caller
    } else {
      Error(where + ": unknown key '" + k + "' in an override");
    }
  }
}

// Pairs edits with components by type and position among that type. For components [Sprite, Text,
// Sprite], a first Sprite edit meets index 0 and a second one index 2. If the type runs out, the
// edit is appended as a new component.
void PrefabExpander::EditComponents(json& target, const json& edits, const std::string& where) {
  if (!edits.is_array()) {
    Error(where + ": 'components' must be a list");
    return;
  }
  json& comps = target["components"];
  if (!comps.is_array()) comps = json::array();
  std::map<std::string, size_t> seen;  // edits per type so far: the n-th edit of a type meets the n-th component
  std::vector<size_t> removed;
  for (const json& e : edits) {
    if (!e.is_object() || !e.contains("type") || !e["type"].is_string()) {
      Error(where + ": a component edit needs a \"type\"");
      continue;
    }
    std::string type = e["type"].get<std::string>();
    size_t nth = seen[type]++;
    json* match = nullptr;
    size_t index = 0, count = 0;
    // count rises only when the type matches, so it numbers the components of this type alone.
    for (size_t i = 0; i < comps.size(); ++i)
      if (comps[i].is_object() && comps[i].value("type", "") == type && count++ == nth) {
        match = &comps[i];
        index = i;
        break;
      }
    bool remove = e.contains("remove") && e["remove"] == true;
    if (remove) {
      if (!match) Error(where + ": no component '" + type + "' to remove");
      else removed.push_back(index);
      continue;
    }
    if (!match) {
      json added = e;
      // A "remove" that is not true is an instruction to this code, not a field, so it stays out
      // of the new component.
      added.erase("remove");
      comps.push_back(std::move(added));
      continue;
    }
    for (auto it = e.begin(); it != e.end(); ++it)
      if (it.key() != "type" && it.key() != "comment" && it.key() != "remove") Merge((*match)[it.key()], it.value());
  }
  // Sorting through reverse iterators gives descending order. With indices 0 and 2, erasing 2
  // first leaves 0 valid; the other way round, the old 2 would have moved to 1.
  std::sort(removed.rbegin(), removed.rend());
  for (size_t i : removed) comps.erase(comps.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace bamboo
