#pragma once
// Binds a component's fields to its scene data, once, when the scene loads.
//
//   void Bind(FieldBinder& b) override { b("brzina", brzina); b("zvuci", zvuci); b("meta", meta); }
//
// Supported: bool, integers, floats, strings, enums (a number, or a name where the enum offers
// EnumFromString), Vec2/Vec3 ([x, y(, z)]), Color ([r, g, b(, a)] or "#rrggbb(aa)"), Rect
// ([x, y, w, h]), std::vector and std::array of these, records with their own Bind, raw JSON,
// and references: GameObject* or a pointer to a component type, written as an object name or
// path and resolved when the whole scene exists. An unknown field, a value of the wrong shape or a
// reference to nothing is a load error naming the field.
//
// A binder can also write: made over an output object, the same Bind puts every field's current
// value into it (clones and inspect use this). Code in Bind that does more than bind fields (loads a
// file, checks values) asks reading() first, so writing never changes the component.
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Component;
class GameObject;

// Collects the references of a scene being built and resolves them when it is complete.
// A reference made inside a prefab instance carries the instance roots around it (innermost
// first), so it finds the objects of its own instance before those of the rest of the scene.
class ReferenceTable {
 public:
  using Scopes = std::vector<GameObject*>;
  using Lookup = std::function<GameObject*(std::string_view path, const Scopes& scopes)>;
  struct Pending {
    std::string path;
    std::string where;
    std::function<bool(GameObject*)> assign;  // false: the object lacks the wanted component
    Scopes scopes;
  };
  void Add(Pending p) {
    p.scopes = scopes_;
    pending_.push_back(std::move(p));
  }
  // The instance roots around the fields being bound from now on.
  void SetScopes(Scopes scopes) { scopes_ = std::move(scopes); }
  // Resolves everything; returns the errors.
  std::vector<std::string> Resolve(const Lookup& lookup);

 private:
  std::vector<Pending> pending_;
  Scopes scopes_;
};

// Puts an object's local transform into out as "position", "rotation" and "scale".
void WriteTransform(const GameObject& object, nlohmann::json& out, const std::function<nlohmann::json(const GameObject*)>& writeReference);

class FieldBinder {
 public:
  FieldBinder(const nlohmann::json& data, std::string where, ReferenceTable* refs,
              std::vector<std::string>* errors);
  // How a writing binder spells a reference (an object or null).
  using ReferenceWriter = std::function<nlohmann::json(const GameObject*)>;
  // A writing binder: every bound field goes into out (an object).
  FieldBinder(nlohmann::json& out, ReferenceWriter writeReference);

  bool reading() const { return out_ == nullptr; }

  // Every bound field of a component at its current value.
  static nlohmann::json Fields(Component& component, const ReferenceWriter& writeReference);

  template <class T>
  FieldBinder& operator()(std::string_view key, T& value) {
    if (out_) {
      (*out_)[std::string(key)] = Write(value);
      return *this;
    }
    auto it = data_.find(std::string(key));
    if (it == data_.end()) return *this;
    used_.insert(std::string(key));
    Convert(*it, value, where_ + ": field '" + std::string(key) + "'");
    return *this;
  }

  // The raw value of a field (marks it used), or null when absent (always, when writing).
  const nlohmann::json* Raw(std::string_view key);
  bool Has(std::string_view key) const { return !out_ && data_.contains(std::string(key)); }
  void Error(std::string message) {
    if (errors_) errors_->push_back(std::move(message));
  }
  const std::string& where() const { return where_; }
  // Binds the JSON object of a resources-relative file through `bind`, as data of this object
  // (a "comment" in it is allowed): a file that cannot be read, and each error in it, is an error
  // here that names `field` and the file.
  void BindResourceFile(std::string_view field, const std::string& path, const std::function<void(FieldBinder&)>& bind);
  // Marks keys that the caller handles itself (such as "type").
  void Ignore(std::string_view key) { used_.insert(std::string(key)); }
  // Reports every key that no field took.
  void CheckUnknown();

  template <class T>
  void Convert(const nlohmann::json& j, T& out, const std::string& where);
  // The scene-data form of a value (what Convert reads back).
  template <class T>
  nlohmann::json Write(T& value);

 private:
  const nlohmann::json& data_;
  nlohmann::json* out_ = nullptr;
  ReferenceWriter writeReference_;
  std::string where_;
  ReferenceTable* refs_;
  std::vector<std::string>* errors_;
  std::unordered_set<std::string> used_;
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
concept HasBind = requires(T& t, FieldBinder& b) { t.Bind(b); };
template <class T>
concept HasEnumFromString = requires(std::string_view s, T& t) {
  { EnumFromString(s, t) } -> std::convertible_to<bool>;
};
bool ParseColor(const nlohmann::json& j, Color& out);
bool FloatList(const nlohmann::json& j, float* out, size_t min, size_t max);
// A JSON integer that the integer type T holds (no silent wrap of 4294967297 into 1).
template <class T>
bool FitsInteger(const nlohmann::json& j) {
  if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
  if (!j.is_number_integer()) return false;
  const int64_t v = j.get<int64_t>();
  if constexpr (std::is_unsigned_v<T>)
    return v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<T>::max());
  else
    return v >= static_cast<int64_t>(std::numeric_limits<T>::min()) && v <= static_cast<int64_t>(std::numeric_limits<T>::max());
}
// A JSON number that the floating type T holds: finite and within its range (converting 1e300 to
// a float is undefined).
template <class T>
bool FitsFloat(const nlohmann::json& j) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  return std::isfinite(d) && d >= -static_cast<double>(std::numeric_limits<T>::max()) &&
         d <= static_cast<double>(std::numeric_limits<T>::max());
}
// A float as the shortest decimal that reads back as the same float (0.3f is 0.3, not 0.30000001).
nlohmann::json ShortFloat(float f);
}  // namespace detail

template <class T>
nlohmann::json FieldBinder::Write(T& value) {
  using nlohmann::json;
  if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
    return json(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return detail::ShortFloat(static_cast<float>(value));
  } else if constexpr (std::is_enum_v<T>) {
    return json(static_cast<long long>(value));
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return json::array({detail::ShortFloat(value.x), detail::ShortFloat(value.y)});
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return json::array({detail::ShortFloat(value.x), detail::ShortFloat(value.y), detail::ShortFloat(value.z)});
  } else if constexpr (std::is_same_v<T, Rect>) {
    return json::array({detail::ShortFloat(value.x), detail::ShortFloat(value.y), detail::ShortFloat(value.width),
                        detail::ShortFloat(value.height)});
  } else if constexpr (std::is_same_v<T, Color>) {
    return json::array({detail::ShortFloat(value.r), detail::ShortFloat(value.g), detail::ShortFloat(value.b),
                        detail::ShortFloat(value.a)});
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    return value;
  } else if constexpr (detail::IsVector<T>::value || detail::IsArray<T>::value) {
    json list = json::array();
    for (auto& v : value) list.push_back(Write(v));
    return list;
  } else if constexpr (std::is_pointer_v<T>) {
    using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
    if (!value) return nullptr;
    if constexpr (std::is_same_v<Target, GameObject>) {
      return writeReference_ ? writeReference_(value) : json(value->Path());
    } else {
      const GameObject* o = value->gameObject();
      return writeReference_ ? writeReference_(o) : json(o ? o->Path() : "");
    }
  } else if constexpr (detail::HasBind<T>) {
    json record = json::object();
    FieldBinder inner(record, writeReference_);
    value.Bind(inner);
    return record;
  } else {
    static_assert(sizeof(T) == 0, "this field type cannot be written as scene data");
  }
}

template <class T>
void FieldBinder::Convert(const nlohmann::json& j, T& out, const std::string& where) {
  auto bad = [&](const char* wanted) { Error(where + ": expected " + wanted + ", got " + j.dump()); };
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return bad("true or false");
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) return bad("an integer");
    if (!detail::FitsInteger<T>(j)) return bad("an integer within its type's range");
    out = j.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return bad("a number");
    if (!detail::FitsFloat<T>(j)) return bad("a number within its type's range");
    out = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return bad("a string");
    out = j.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    if (j.is_number_integer()) {
      if (!detail::FitsInteger<std::underlying_type_t<T>>(j)) return bad("an enum value");
      out = static_cast<T>(j.get<std::underlying_type_t<T>>());
    } else if constexpr (detail::HasEnumFromString<T>) {
      if (!j.is_string() || !EnumFromString(j.get<std::string>(), out)) return bad("an enum value");
    } else {
      return bad("an enum number");
    }
  } else if constexpr (std::is_same_v<T, Vec2>) {
    float v[2] = {0, 0};
    if (!detail::FloatList(j, v, 2, 2)) return bad("[x, y]");
    out = {v[0], v[1]};
  } else if constexpr (std::is_same_v<T, Vec3>) {
    float v[3] = {0, 0, 0};
    if (!detail::FloatList(j, v, 2, 3)) return bad("[x, y, z]");
    out = {v[0], v[1], v[2]};
  } else if constexpr (std::is_same_v<T, Rect>) {
    float v[4] = {0, 0, 0, 0};
    if (!detail::FloatList(j, v, 4, 4)) return bad("[x, y, width, height]");
    out = {v[0], v[1], v[2], v[3]};
  } else if constexpr (std::is_same_v<T, Color>) {
    if (!detail::ParseColor(j, out)) return bad("[r, g, b, a] or \"#rrggbb\"");
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    out = j;
  } else if constexpr (detail::IsVector<T>::value) {
    if (!j.is_array()) return bad("a list");
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) Convert(j[i], out[i], where + "[" + std::to_string(i) + "]");
  } else if constexpr (detail::IsArray<T>::value) {
    if (!j.is_array() || j.size() != out.size()) return bad("a list of the right length");
    for (size_t i = 0; i < out.size(); ++i) Convert(j[i], out[i], where + "[" + std::to_string(i) + "]");
  } else if constexpr (std::is_pointer_v<T>) {
    using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
    static_assert(std::is_same_v<Target, GameObject> || std::is_base_of_v<Component, Target>,
                  "references are to game objects or components");
    out = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) return bad("an object name or path");
    if (!refs_) return Error(where + ": references are not allowed here");
    T* slot = &out;
    refs_->Add({j.get<std::string>(), where, [slot](GameObject* o) {
                  if constexpr (std::is_same_v<Target, GameObject>) {
                    *slot = o;
                    return true;
                  } else {
                    *slot = o->template GetComponent<Target>();
                    return *slot != nullptr;
                  }
                },
                {}});
  } else if constexpr (detail::HasBind<T>) {
    if (!j.is_object()) return bad("a record");
    FieldBinder inner(j, where, refs_, errors_);
    out.Bind(inner);
    inner.CheckUnknown();
  } else {
    static_assert(sizeof(T) == 0, "this field type cannot be bound from scene data");
  }
}

}  // namespace bamboo

