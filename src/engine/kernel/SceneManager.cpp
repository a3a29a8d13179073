/*
 * Turns JSON descriptions into live objects, whether for whole scenes, prefabs, instantiated
 * descriptions or clones. SceneBuilder builds the objects off to one side, gathering errors as it
 * goes, and resolves references in Finish once everything they may name exists. Only a build
 * without errors is handed to the engine, so a bad description leaves the running scene as it was.
 * LoadScene and LoadSceneAsync merely queue a request, which AfterFrame carries out; LoadSceneNow
 * and LoadSceneFile act at once.
 */
#include "engine/kernel/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/kernel/Component.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Layers.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/PrefabExpander.h"

namespace bamboo {

namespace {

using nlohmann::json;

// Builds the objects of one scene (or one instantiated description) without waking them. The
// descriptions have their prefab instances expanded already.
class SceneBuilder {
 public:
  // With seesLiveScene set, a reference found nowhere else may also name an object of the running
  // scene. Scene loads leave it off, since that scene is about to be destroyed; instantiating and
  // cloning turn it on.
  SceneBuilder(Engine& engine, std::string file, bool seesLiveScene = false)
      : engine_(engine), file_(std::move(file)), seesLiveScene_(seesLiveScene) {}

  GameObject* Build(const json& desc, GameObject* parent) {
    ReferenceTable::Scopes none;
    return Build(desc, parent, none, file_);
  }

  // Returns null only for a description that is not an object or has no name. Other problems are
  // added to errors_ and building goes on, so one pass can report several; a non-null result is
  // therefore no proof of success.
  GameObject* Build(const json& desc, GameObject* parent, const ReferenceTable::Scopes& outerScopes,
                    const std::string& inheritedOrigin) {
    std::string parentPath = parent ? parent->Path() : "";
    if (!desc.is_object()) {
      errors_.push_back(inheritedOrigin + ": an object description must be a JSON object");
      return nullptr;
    }
    // An object marked with "$origin" has its errors reported against that origin, and hands it
    // down to its children; without the mark the parent's origin applies.
    auto mark = desc.find("$origin");
    const std::string& origin =
        mark != desc.end() && mark->is_string() ? mark->get_ref<const std::string&>() : inheritedOrigin;
    auto nameIt = desc.find("name");
    if (nameIt == desc.end() || !nameIt->is_string()) {
      errors_.push_back(origin + ": an object under '" + parentPath + "' has no name");
      return nullptr;
    }
    std::string name = nameIt->get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    std::string where = origin + ": object '" + path + "'";

    auto obj = std::make_unique<GameObject>(engine_, name);
    GameObject* raw = obj.get();
    // The builder owns each object in one flat list, children included, and a parent comes before
    // its children. Moving the pointer in does not move the object, so raw stays valid.
    objects_.push_back(std::move(obj));
    if (parent) raw->SetParent(parent);
    byName_[name].push_back(raw);

    // Scopes run from the innermost prefab instance outwards: instance B nested in instance A
    // gives {B, A}, so a name is tried inside B first.
    ReferenceTable::Scopes scopes;
    if (desc.value("$instance", false)) scopes.push_back(raw);
    scopes.insert(scopes.end(), outerScopes.begin(), outerScopes.end());
    // The whole build shares refs_, and building a child sets its scopes anew. This object's
    // components must therefore be bound before its children are built.
    refs_.SetScopes(scopes);

    FieldBinder fields(desc, where, &refs_, &errors_);
    fields.Ignore("name");
    fields.Ignore("comment");
    fields.Ignore("$origin");
    fields.Ignore("$instance");
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    Vec3 position{}, rotation{}, scale = Vec3::One();
    fields("active", active)("tag", tag)("position", position)("rotation", rotation)("scale", scale);
    // A layer by number, or by its name in the layer table.
    if (const json* l = fields.Raw("layer")) {
      if (l->is_string()) {
        layer = Layers::Of(engine_).NameToLayer(l->get<std::string>());
        // An unknown layer name is reported, and the negative result is raised to 0 so that the
        // rest of the object can still be built and checked.
        if (layer < 0) errors_.push_back(where + ": no layer named '" + l->get<std::string>() + "'");
        layer = std::max(layer, 0);
      } else {
        fields.Convert(*l, layer, where + ": field 'layer'");
      }
    }
    raw->SetActive(active);
    raw->setLayer(layer);
    raw->setTag(tag);
    raw->transform().setLocalPosition(position);
    raw->transform().setLocalEulerAngles(rotation);
    raw->transform().setLocalScale(scale);

    if (const json* comps = fields.Raw("components")) {
      if (!comps->is_array()) {
        errors_.push_back(where + ": 'components' must be a list");
      } else {
        for (const json& c : *comps) BuildComponent(c, raw, where);
      }
    }
    if (const json* kids = fields.Raw("children")) {
      if (!kids->is_array()) {
        errors_.push_back(where + ": 'children' must be a list");
      } else {
        for (const json& k : *kids) Build(k, raw, scopes, origin);
      }
    }
    fields.CheckUnknown();
    return raw;
  }

  // A component that cannot be made is reported and left out, while its siblings are still built,
  // so their errors show up in the same pass.
  void BuildComponent(const json& desc, GameObject* obj, const std::string& where) {
    if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string()) {
      errors_.push_back(where + ": a component needs a \"type\"");
      return;
    }
    std::string type = desc["type"].get<std::string>();
    std::string cwhere = where + ": component '" + type + "'";
    auto comp = ComponentRegistry::Instance().Create(type);
    if (!comp) {
      errors_.push_back(where + ": unknown component type '" + type + "'");
      return;
    }
    FieldBinder fields(desc, cwhere, &refs_, &errors_);
    fields.Ignore("type");
    fields.Ignore("comment");
    bool enabled = true;
    fields("enabled", enabled);
    // A component that reads more of its data than the binder checks (or a file its data names)
    // may meet a value it cannot take: that is an error of this place in the file, not an abort.
    try {
      comp->Bind(fields);
    } catch (const std::exception& e) {
      errors_.push_back(cwhere + ": " + e.what());
      return;
    }
    fields.CheckUnknown();
    // The description is kept for CloneSpec, which starts from it and writes the current field
    // values over it.
    if (comp->KeepsSceneData()) comp->setSourceSpec(std::make_shared<const json>(desc));
    Component* raw = obj->AddComponent(std::move(comp));
    raw->setEnabled(enabled);
  }

  // A reference inside a prefab instance: the instance or one of its descendants (by name, then
  // the rest of the path) before anything else.
  GameObject* InScope(GameObject* scope, std::string_view first, std::string_view rest) {
    // For "Arm/Hand", first is "Arm" and rest is "Hand". Each object named "Arm" that is the scope
    // or lies below it is tried in build order, and one without a "Hand" does not end the search.
    auto it = byName_.find(std::string(first));
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second) {
      if (o != scope && !o->IsChildOf(scope)) continue;
      if (rest.empty()) return o;
      if (GameObject* d = o->Find(rest)) return d;
    }
    return nullptr;
  }

  GameObject* Lookup(std::string_view path, const ReferenceTable::Scopes& scopes) {
    // The order decides which object wins when names repeat: clone tokens, then the enclosing
    // prefab instances, then staged and kept objects, and last the live scene if allowed.
    if (tokens_) {
      if (GameObject* t = tokens_(path)) return t;
    }
    // A leading slash means the path starts at a root object, so the instance scopes are skipped.
    if (!path.empty() && path.front() != '/') {
      size_t slash = path.find('/');
      std::string_view first = path.substr(0, slash);
      std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
      for (GameObject* s : scopes)
        if (GameObject* d = InScope(s, first, rest)) return d;
    }
    if (GameObject* o = Lookup(path)) return o;
    return seesLiveScene_ ? engine_.Find(path) : nullptr;
  }

  // Clones spell their references as tokens that this resolves first.
  void SetTokenLookup(std::function<GameObject*(std::string_view)> tokens) { tokens_ = std::move(tokens); }

  // Staged objects first (by path or by name, active or not), then objects kept across loads.
  GameObject* Lookup(std::string_view path) {
    // "/Menu/Title" matches only a "Menu" without a parent, while "Menu/Title" may start at a
    // "Menu" of any depth. Among staged objects of the same name, the first built that also has
    // the rest of the path wins.
    bool anchored = !path.empty() && path.front() == '/';
    if (anchored) path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto it = byName_.find(std::string(first));
    if (it != byName_.end()) {
      for (GameObject* o : it->second) {
        if (anchored && o->parent()) continue;
        if (rest.empty()) return o;
        if (GameObject* d = o->Find(rest)) return d;
      }
    }
    for (GameObject* r : engine_.roots()) {
      if (!r->keptAcrossLoads()) continue;
      if (r->name() == first) {
        if (rest.empty()) return r;
        if (GameObject* d = r->Find(rest)) return d;
      }
      // An unanchored path may also start somewhere below a kept root, so the whole path is
      // searched there, not just the part after the first name.
      if (!anchored)
        if (GameObject* d = r->Find(path)) return d;
    }
    return nullptr;
  }

  // Call this after the last Build, so that a reference can name an object that comes later in the
  // file. The result covers errors from building too, not just unresolved references.
  bool Finish() {
    auto refErrors =
        refs_.Resolve([this](std::string_view p, const ReferenceTable::Scopes& s) { return Lookup(p, s); });
    errors_.insert(errors_.end(), refErrors.begin(), refErrors.end());
    return errors_.empty();
  }

  std::vector<std::string>& errors() { return errors_; }
  // Callers move the objects out once the build has succeeded; whatever is still here is destroyed
  // with the builder.
  std::vector<std::unique_ptr<GameObject>>& objects() { return objects_; }

 private:
  Engine& engine_;
  std::string file_;
  bool seesLiveScene_ = false;
  std::function<GameObject*(std::string_view)> tokens_;
  ReferenceTable refs_;
  std::vector<std::string> errors_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_map<std::string, std::vector<GameObject*>> byName_;
};

// Lists at most eight errors and counts the rest: 11 errors give eight lines and "(3 more)".
std::string JoinErrors(const std::vector<std::string>& errors) {
  std::string out;
  for (size_t i = 0; i < errors.size() && i < 8; ++i) {
    if (i) out += "\n";
    out += errors[i];
  }
  if (errors.size() > 8) out += "\n(" + std::to_string(errors.size() - 8) + " more)";
  return out;
}

}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

void SceneManager::ReportFailedLoad(const std::string& message) { Fail(message); }

// Returns false in every case, so that a bool function can report and leave with a single return
// statement.
bool SceneManager::Fail(const std::string& message) {
  lastError_ = message;
  ++failedLoads_;
  Log::Error(message);
  return false;
}

bool SceneManager::LoadBuildTable() {
  std::string file = (engine_.resourceRoot() / "scenes" / "build.json").string();
  auto doc = ReadScene(file);
  if (!doc) return false;
  if (!doc->is_object() || !doc->contains("scenes") || !(*doc)["scenes"].is_array())
    return Fail(file + ": expected {\"scenes\": [...]}");
  // The entries go into a local table that replaces table_ only after the last one has passed, so
  // a bad file leaves the previous table in use.
  std::vector<SceneInfo> table;
  for (const auto& s : (*doc)["scenes"]) {
    if (!s.is_object() || !s.contains("index") || !s["index"].is_number_integer() || !s.contains("name") ||
        !s["name"].is_string() || !s.contains("file") || !s["file"].is_string())
      return Fail(file + ": every scene needs \"index\", \"name\" and \"file\"");
    // JSON integers can be wider than int: 5000000000 passes the integer test above but does not
    // fit, so the range is checked before the conversion.
    if (!detail::FitsInteger<int>(s["index"])) return Fail(file + ": scene index " + s["index"].dump() + " is out of range");
    table.push_back({s["index"].get<int>(), s["name"].get<std::string>(), s["file"].get<std::string>()});
  }
  table_ = std::move(table);
  return true;
}

void SceneManager::SetBuildTable(std::vector<SceneInfo> table) { table_ = std::move(table); }

// The pointer leads into table_ and is good only until the table is replaced. Of two entries with
// the same index the first is found.
const SceneInfo* SceneManager::Info(int index) const {
  for (const auto& s : table_)
    if (s.index == index) return &s;
  return nullptr;
}

const SceneInfo* SceneManager::Info(std::string_view name) const {
  for (const auto& s : table_)
    if (s.name == name) return &s;
  return nullptr;
}

std::optional<nlohmann::json> SceneManager::ReadScene(const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    Fail("scene file not found: " + file);
    return std::nullopt;
  }
  // Every exception of the reader, not only its syntax errors: a number beyond double range
  // (1e999) is an out-of-range one.
  try {
    // The last two arguments make the parser throw on errors and skip comments in the file.
    return nlohmann::json::parse(in, nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {
    Fail(file + ": not valid JSON: " + e.what());
    return std::nullopt;
  }
}

void SceneManager::LoadScene(int index) {
  if (!Info(index)) {
    Fail("Scene with build index " + std::to_string(index) + " couldn't be loaded: it is not in the build table");
    return;
  }
  // Only noted here; AfterFrame does the load. A second request before then replaces the first,
  // while a request for an unknown scene leaves an earlier one standing.
  pending_ = index;
}

void SceneManager::LoadScene(std::string_view name) {
  const SceneInfo* s = Info(name);
  if (!s) {
    Fail("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build table");
    return;
  }
  pending_ = s->index;
}

// Never returns null: an unknown index gives an operation that is already done and failed and does
// not enter the queue, so a caller waiting on done_ is not left hanging.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
  auto op = std::make_shared<AsyncOperation>();
  op->target_ = index;
  if (!Info(index)) {
    Fail("Scene with build index " + std::to_string(index) + " couldn't be loaded: it is not in the build table");
    op->failed_ = true;
    op->done_ = true;
    return op;
  }
  async_.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  const SceneInfo* s = Info(name);
  return LoadSceneAsync(s ? s->index : -1);
}

bool SceneManager::LoadSceneNow(int index) {
  const SceneInfo* s = Info(index);
  if (!s) return Fail("Scene with build index " + std::to_string(index) + " couldn't be loaded: it is not in the build table");
  std::string file = (engine_.resourceRoot() / "scenes" / s->file).string();
  auto doc = ReadScene(file);
  if (!doc) return false;
  return LoadFromJson(*doc, file, s->index, s->name);
}

// Bypasses the build table: index and name are taken as given, and the path serves as the name
// when none is passed.
bool SceneManager::LoadSceneFile(const std::string& path, int index, std::string name) {
  auto doc = ReadScene(path);
  if (!doc) return false;
  return LoadFromJson(*doc, path, index, name.empty() ? path : name);
}

namespace {

// Expands and builds a scene document; the errors, or none with the objects in the builder.
std::vector<std::string> Stage(Engine& engine, const json& doc, const std::string& file,
                               std::unique_ptr<SceneBuilder>& builder) {
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
    return {file + ": expected {\"objects\": [...]}"};
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects" && it.key() != "comment") return {file + ": unknown key '" + it.key() + "'"};

  std::vector<std::string> errors;
  try {
    PrefabExpander prefabs(engine.resourceRoot(), &errors);
    json expanded = json::array();
    // All objects are expanded before the first is built, so prefab errors from the whole scene
    // are reported together and nothing is built from a partly expanded document.
    for (const auto& o : doc["objects"]) expanded.push_back(prefabs.Expand(o, file));
    if (!errors.empty()) return errors;

    builder = std::make_unique<SceneBuilder>(engine, file);
    for (const auto& o : expanded) builder->Build(o, nullptr);
    builder->Finish();
    return builder->errors();
  } catch (const std::exception& e) {
    builder.reset();
    errors.push_back(file + ": refused: " + e.what());
    return errors;
  }
}

}  // namespace

// Stages the scene exactly as a load would, but hands nothing to the engine: the objects go away
// with the builder. It does not go through Fail, so the last error and the count of failed loads
// stay unchanged.
std::vector<std::string> SceneManager::CheckSceneFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return {"scene file not found: " + path};
  json doc = json::parse(in, nullptr, false, true);
  if (doc.is_discarded()) return {path + ": not valid JSON"};
  std::unique_ptr<SceneBuilder> builder;
  return Stage(engine_, doc, path, builder);
}

std::vector<std::string> SceneManager::CheckPrefab(const std::string& prefab) {
  std::vector<std::string> errors;
  std::string what = "prefab '" + prefab + "'";
  try {
    PrefabExpander prefabs(engine_.resourceRoot(), &errors);
    json expanded = prefabs.Expand(json{{"prefab", prefab}}, what);
    if (!errors.empty()) return errors;
    SceneBuilder builder(engine_, what);
    builder.Build(expanded, nullptr);
    return builder.errors();  // references out of the prefab are left to the scenes that place it
  } catch (const std::exception& e) {
    errors.push_back(what + ": refused: " + e.what());
    return errors;
  }
}

bool SceneManager::LoadFromJson(const nlohmann::json& doc, const std::string& file, int index,
                                const std::string& name) {
  std::unique_ptr<SceneBuilder> staged;
  // Everything that can be refused in the document is checked here, before the old scene is
  // touched.
  auto errors = Stage(engine_, doc, file, staged);
  if (!errors.empty()) return Fail("scene load failed: " + JoinErrors(errors));
  SceneBuilder& builder = *staged;

  engine_.DestroySceneObjects();
  for (size_t i = 0; i < changeHooks_.size(); ++i) changeHooks_[i]();
  // Index and name change before Adopt, so code that runs from there on already sees the new scene
  // as the active one.
  activeIndex_ = index;
  activeName_ = name;
  engine_.Adopt(std::move(builder.objects()));
  Log::Info("scene loaded: " + std::to_string(index) + " " + name);
  // Loops over a copy because a hook may add or remove hooks. One removed by an earlier hook is
  // skipped through the count check, and one added now is first called at the next load.
  auto hooks = hooks_;
  for (auto& [id, hook] : hooks)
    if (hooks_.count(id)) hook(index, name);
  return true;
}

GameObject* SceneManager::Instantiate(const nlohmann::json& desc, GameObject* parent) {
  return BuildLive(desc, "instantiated object", parent);
}

GameObject* SceneManager::Instantiate(const std::string& prefab, GameObject* parent) {
  return BuildLive(json{{"prefab", prefab}}, "instantiated prefab '" + prefab + "'", parent);
}

// Turns exceptions into a logged error and a null result, so callers of Instantiate need to check
// only for null.
GameObject* SceneManager::BuildLive(const nlohmann::json& desc, const std::string& what, GameObject* parent) {
  try {
    return BuildLiveOrThrow(desc, what, parent);
  } catch (const std::exception& e) {
    Log::Error("instantiate failed: " + what + ": refused: " + e.what());
    return nullptr;
  }
}

GameObject* SceneManager::BuildLiveOrThrow(const nlohmann::json& desc, const std::string& what, GameObject* parent) {
  std::vector<std::string> errors;
  PrefabExpander prefabs(engine_.resourceRoot(), &errors);
  json expanded = prefabs.Expand(desc, what, parent ? parent->Path() : "");
  if (!errors.empty()) {
    Log::Error("instantiate failed: " + JoinErrors(errors));
    return nullptr;
  }
  SceneBuilder builder(engine_, what, true);
  // Built without a parent and attached only after Finish has succeeded, so a failed build never
  // shows up among the live parent's children.
  GameObject* root = builder.Build(expanded, nullptr);
  // Finish comes first in the condition so that reference errors are collected even when there is
  // no root.
  if (!builder.Finish() || !root) {
    Log::Error("instantiate failed: " + JoinErrors(builder.errors()));
    return nullptr;
  }
  if (parent) root->SetParent(parent);
  engine_.Adopt(std::move(builder.objects()));
  return root;
}

namespace {

constexpr std::string_view kTokenMark = "\x1f#";

// The scene data of a live object and its subtree: each component's own data, with every bound
// field replaced by its current value. References are spelled as tokens naming `targets`.
json CloneSpec(const GameObject& o, std::vector<const GameObject*>& targets) {
  // Each use adds an entry, even for an object already listed, and the token is the mark plus that
  // entry's index: the first reference ends in 0, the second in 1.
  auto token = [&targets](const GameObject* t) -> json {
    targets.push_back(t);
    return std::string(kTokenMark) + std::to_string(targets.size() - 1);
  };
  json desc = {{"name", o.name()}, {"active", o.activeSelf()}, {"layer", o.layer()}, {"tag", o.tag()}};
  WriteTransform(o, desc, token);
  json comps = json::array();
  for (const auto& c : o.components()) {
    if (c->destroyed()) continue;
    // Starting from the kept description preserves data that is not a bound field. Current values
    // then overwrite it, and type and enabled are set last so that they always match the live
    // component.
    json data = c->sourceSpec() ? *c->sourceSpec() : json::object();
    json now = FieldBinder::Fields(*c, token);
    for (auto it = now.begin(); it != now.end(); ++it) data[it.key()] = it.value();
    data["type"] = std::string(c->TypeName());
    data["enabled"] = c->enabled();
    comps.push_back(std::move(data));
  }
  desc["components"] = std::move(comps);
  json kids = json::array();
  for (const GameObject* k : o.children())
    if (!k->destroyed()) kids.push_back(CloneSpec(*k, targets));
  desc["children"] = std::move(kids);
  return desc;
}

// Pairs children by position, which works because CloneSpec leaves out destroyed ones too. With
// children A, B and C where B is destroyed, the clone's child 0 pairs with A and child 1 with C.
void PairUp(const GameObject& original, GameObject& clone, std::unordered_map<const GameObject*, GameObject*>& map) {
  map[&original] = &clone;
  std::vector<const GameObject*> live;
  for (const GameObject* k : original.children())
    if (!k->destroyed()) live.push_back(k);
  for (size_t i = 0; i < live.size() && i < clone.children().size(); ++i) PairUp(*live[i], *clone.children()[i], map);
}

}  // namespace

GameObject* SceneManager::Clone(const GameObject& original, GameObject* parent) {
  try {
    return CloneOrThrow(original, parent);
  } catch (const std::exception& e) {
    Log::Error("clone failed: '" + original.Path() + "': " + e.what());
    return nullptr;
  }
}

GameObject* SceneManager::CloneOrThrow(const GameObject& original, GameObject* parent) {
  std::vector<const GameObject*> targets;
  json desc = CloneSpec(original, targets);
  std::string what = "clone of '" + original.Path() + "'";
  // The description comes from objects that are already built, so it goes to the builder without
  // prefab expansion.
  SceneBuilder builder(engine_, what, true);
  GameObject* root = builder.Build(desc, nullptr);
  std::unordered_map<const GameObject*, GameObject*> clones;
  if (root) PairUp(original, *root, clones);
  // A reference into the cloned subtree points at the clone; any other at the original's target.
  builder.SetTokenLookup([&](std::string_view path) -> GameObject* {
    // A path that is not a token yields null and takes the ordinary lookup, as references kept as
    // plain paths in the component data would.
    if (path.substr(0, kTokenMark.size()) != kTokenMark) return nullptr;
    size_t i = std::stoul(std::string(path.substr(kTokenMark.size())));
    if (i >= targets.size()) return nullptr;
    auto it = clones.find(targets[i]);
    // For a token with index 2, targets[2] is looked up among the pairs: if it was cloned the
    // reference gets its clone, otherwise the same object the original refers to.
    return it != clones.end() ? it->second : const_cast<GameObject*>(targets[i]);
  });
  if (!builder.Finish() || !root) {
    Log::Error("clone failed: " + JoinErrors(builder.errors()));
    return nullptr;
  }
  if (parent) root->SetParent(parent);
  engine_.Adopt(std::move(builder.objects()));
  return root;
}

// Ids count upwards and are not used again after removal, so an old id cannot remove a later hook.
int SceneManager::AddSceneLoadedHook(LoadedHook hook) {
  int id = nextHook_++;
  hooks_[id] = std::move(hook);
  return id;
}

void SceneManager::RemoveSceneLoadedHook(int id) { hooks_.erase(id); }

void SceneManager::AfterFrame() {
  if (pending_) {
    int index = *pending_;
    // Cleared before the load, so that a scene requested by a hook during it is kept for the next
    // call.
    pending_.reset();
    LoadSceneNow(index);
  }
  if (async_.empty()) return;
  // One asynchronous load at a time, in the order they were asked for.
  auto op = async_.front();
  // Progress climbs evenly to 0.9 before any loading is done. If kAsyncFrames were 3, three calls
  // would give 0.3, 0.6 and 0.9, and the fourth at the earliest would load.
  if (op->frames_ < kAsyncFrames) {
    ++op->frames_;
    op->progress_ = 0.9f * static_cast<float>(op->frames_) / kAsyncFrames;
    return;
  }
  // While activation is withheld the operation stays at the head of the queue, and those behind it
  // wait as well.
  if (!op->allowSceneActivation) return;
  // Taken off the queue before loading, so that hooks can queue further loads meanwhile; the local
  // op keeps the operation alive. A failed load also ends with progress 1 and done_ set, and only
  // failed_ tells the two apart.
  async_.erase(async_.begin());
  op->failed_ = !LoadSceneNow(op->target_);
  op->progress_ = 1.0f;
  op->done_ = true;
}

}  // namespace bamboo
