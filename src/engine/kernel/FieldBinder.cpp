/*
 * Moves component fields between JSON and memory through one Bind method, writing when out_ is set
 * and reading otherwise. A read notes each key it takes in used_, so CheckUnknown is right only
 * after the last field is bound. References can't be filled in on the spot: they wait in a
 * ReferenceTable, and Resolve stores them once the scene's objects exist. Bad data is collected as
 * error text, so one load can report many mistakes.
 */
#include "engine/kernel/FieldBinder.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"
#include "engine/services/DataFiles.h"

namespace bamboo {

// Each assign writes through a raw pointer to the bound field, so that field must stay at its
// address from binding until this call. One failed reference adds an error and the rest still
// resolve.
std::vector<std::string> ReferenceTable::Resolve(const Lookup& lookup) {
  std::vector<std::string> errors;
  for (auto& p : pending_) {
    GameObject* o = lookup(p.path, p.scopes);
    if (!o) {
      errors.push_back(p.where + ": no object '" + p.path + "'");
      continue;
    }
    if (!p.assign(o)) errors.push_back(p.where + ": object '" + p.path + "' lacks the referenced component");
  }
  pending_.clear();
  return errors;
}

FieldBinder::FieldBinder(const nlohmann::json& data, std::string where, ReferenceTable* refs,
                         std::vector<std::string>* errors)
    : data_(data), where_(std::move(where)), refs_(refs), errors_(errors) {}

namespace {
// data_ is a reference and must refer to something, so writing binders, which have no input, share
// this empty object.
const nlohmann::json kNoData = nlohmann::json::object();
}

FieldBinder::FieldBinder(nlohmann::json& out, ReferenceWriter writeReference)
    : data_(kNoData), out_(&out), writeReference_(std::move(writeReference)) {
  // Any other kind of value is replaced, while an existing object keeps the keys that Bind doesn't
  // write.
  if (!out_->is_object()) *out_ = nlohmann::json::object();
}

nlohmann::json FieldBinder::Fields(Component& component, const ReferenceWriter& writeReference) {
  nlohmann::json out = nlohmann::json::object();
  FieldBinder b(out, writeReference);
  component.Bind(b);
  return out;
}

void WriteTransform(const GameObject& o, nlohmann::json& out,
                    const std::function<nlohmann::json(const GameObject*)>& writeReference) {
  Vec3 p = o.transform().localPosition(), r = o.transform().localEulerAngles(), s = o.transform().localScale();
  FieldBinder(out, writeReference)("position", p)("rotation", r)("scale", s);
}

const nlohmann::json* FieldBinder::Raw(std::string_view key) {
  if (out_) return nullptr;
  auto it = data_.find(std::string(key));
  if (it == data_.end()) return nullptr;
  used_.insert(std::string(key));
  return &*it;
}

void FieldBinder::CheckUnknown() {
  if (out_ || !data_.is_object()) return;
  for (auto it = data_.begin(); it != data_.end(); ++it)
    if (!used_.count(it.key())) Error(where_ + ": unknown field '" + it.key() + "'");
}

namespace detail {

nlohmann::json ShortFloat(float f) {
  char buf[32];
  // to_chars writes no terminating zero, and strtod needs one.
  auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
  *end = 0;
  return std::strtod(buf, nullptr);
}

// On success, slots past the end of a short list keep the caller's defaults: [1, 0, 0] leaves a
// colour's alpha at 1. On failure out may be partly overwritten, so callers pass a scratch array
// with room for max values.
bool FloatList(const nlohmann::json& j, float* out, size_t min, size_t max) {
  if (!j.is_array() || j.size() < min || j.size() > max) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!FitsFloat<float>(j[i])) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

bool ParseColor(const nlohmann::json& j, Color& out) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
      unsigned x = 0;
      for (size_t k = 0; k < 2; ++k) {
        // For "#ff8000", i = 1 reads '8' and '0', giving 8 * 16 + 0 = 128, or about 0.502 after
        // the division by 255.
        char c = s[1 + i * 2 + k];
        x *= 16;
        if (c >= '0' && c <= '9')
          x += c - '0';
        else if (c >= 'a' && c <= 'f')
          x += c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
          x += c - 'A' + 10;
        else
          return false;
      }
      v[i] = x;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
  }
  float v[4] = {1, 1, 1, 1};
  if (!FloatList(j, v, 3, 4)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

}  // namespace detail
}  // namespace bamboo

namespace bamboo {

void FieldBinder::BindResourceFile(std::string_view field, const std::string& path,
                                   const std::function<void(FieldBinder&)>& bind) {
  // Data files shared by many objects (animator controllers, pose tables) are parsed once per
  // engine; without an engine the file is read just for this binding.
  Engine* engine = Engine::Current();
  std::optional<DataFiles> own;
  DataFiles& files = engine ? DataFiles::Of(*engine) : own.emplace(BAMBOO_RESOURCE_DIR);
  const nlohmann::json* doc = files.Json(path);
  if (!doc || !doc->is_object()) {
    Error(where_ + ": field '" + std::string(field) + "': cannot read " + files.FullPath(path).string());
    return;
  }
  // A separate list lets a throw from bind drop these errors and report just the refusal. The null
  // reference table makes any non-null reference in the file an error.
  std::vector<std::string> errors;
  FieldBinder fb(*doc, where_ + ": " + std::string(field) + " " + path, nullptr, &errors);
  fb.Ignore("comment");
  try {
    bind(fb);
  } catch (const std::exception& e) {
    // What the binder does not check itself (a record's own reading) still refuses only this file.
    Error(where_ + ": field '" + std::string(field) + "': " + files.FullPath(path).string() + " is refused: " + e.what());
    return;
  }
  fb.CheckUnknown();
  for (auto& e : errors) Error(std::move(e));
}

}  // namespace bamboo
