#pragma once
// The platform's preferences store: int, float and string values under string keys.
// Reading a key as another type than it was stored gives the default.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bamboo {

// The type a key was stored with; the numbers are the ones the store on disk writes.
enum class ValueKind { Float = 1, Int = 2, String = 3 };

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Commits cached writes to lasting storage.
  virtual void Save() = 0;
  // The type of a stored key; nullopt when it is missing.
  virtual std::optional<ValueKind> KindOf(std::string_view key) const = 0;
  // Every stored key, sorted.
  virtual std::vector<std::string> Keys() const = 0;
};

// Kept in memory only: tests, and the store of last resort.
class MemoryKeyValueStore : public KeyValueStore {
 public:
  using Value = std::variant<float, int, std::string>;

  void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  int GetInt(std::string_view key, int defaultValue = 0) const override { return Get<int>(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue = 0) const override {
    return Get<float>(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override {
    return Get<std::string>(key, std::string(defaultValue));
  }
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  void DeleteKey(std::string_view key) override {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
  }
  void DeleteAll() override { values_.clear(); }
  void Save() override {}
  std::optional<ValueKind> KindOf(std::string_view key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (std::holds_alternative<float>(it->second)) return ValueKind::Float;
    return std::holds_alternative<int>(it->second) ? ValueKind::Int : ValueKind::String;
  }
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
  }

  const std::map<std::string, Value, std::less<>>& values() const { return values_; }

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
  }
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace bamboo
