#include "core/state/KeyStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "engine/kernel/Engine.h"
#include "engine/services/KeyValueStore.h"
#include "engine/kernel/Log.h"

namespace bamboo {

namespace {

struct Hash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The ordered list gives every entry its "LISTA<n>" number; the set beside it makes the test on
// every write a hash lookup instead of a walk over a few hundred keys.
struct KeyIndex {
  std::vector<PrefsPodatak> list;
  std::unordered_set<std::string, Hash, std::equal_to<>> members;
  // The store the index was loaded from: a write to another one loads that one's index first, so
  // that a new entry never takes the number of a stored one.
  const KeyValueStore* source = nullptr;

  void Clear() {
    list.clear();
    members.clear();
  }
  void Append(std::string key, int tip) {
    members.insert(key);
    list.push_back({std::move(key), tip});
  }
};

KeyIndex& TheIndex() {
  static KeyIndex index;
  return index;
}

std::string IndexKey(size_t n) { return std::string(KeyStore::kIndexPrefix) + std::to_string(n); }

std::string IndexEntry(const PrefsPodatak& p) {
  return p.key + std::string(KeyStore::kSeparator) + std::to_string(p.tip);
}

// "LISTA" and a number: a key of the stored index itself.
bool IsIndexKey(std::string_view key) {
  if (!key.starts_with(KeyStore::kIndexPrefix) || key.size() == KeyStore::kIndexPrefix.size()) return false;
  for (char c : key.substr(KeyStore::kIndexPrefix.size()))
    if (c < '0' || c > '9') return false;
  return true;
}

// A decimal integer with an optional sign and nothing else.
bool ParseDecimal(std::string_view text, int& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  if (first == last) return false;
  auto [end, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && end == last;
}

}  // namespace

KeyValueStore& KeyStore::Store() {
  if (Engine* e = Engine::Current()) return e->prefs();
  static MemoryKeyValueStore fallback;
  return fallback;
}

bool KeyStore::HasKey(std::string_view key) { return Store().HasKey(key); }
int KeyStore::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float KeyStore::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
int KeyStore::GetIntInRange(std::string_view key, int defaultValue, int lo, int hi) {
  const int v = GetInt(key, defaultValue);
  if (v >= lo && v <= hi) return v;
  const int kept = v < lo ? lo : hi;
  Log::Warning(Log::Cat("stored '", key, "' = ", v, " is outside ", lo, "..", hi, ": read as ", kept));
  return kept;
}

float KeyStore::GetFloatInRange(std::string_view key, float defaultValue, float lo, float hi) {
  const float v = GetFloat(key, defaultValue);
  if (v >= lo && v <= hi) return v;
  const float kept = std::isnan(v) ? std::clamp(defaultValue, lo, hi) : v < lo ? lo : hi;
  Log::Warning(Log::Cat("stored '", key, "' = ", v, " is outside ", lo, "..", hi, ": read as ", kept));
  return kept;
}

int KeyStore::SumInRange(int a, int b, int lo, int hi) {
  return static_cast<int>(std::clamp<int64_t>(int64_t(a) + b, lo, hi));
}

std::string KeyStore::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

void KeyStore::Index(std::string_view key, int tip) {
  KeyIndex& index = TheIndex();
  if (index.source != &Store()) UcitajListu();
  if (ProveriKljuc(key)) return;
  // The entry goes to the store with the key's first write, in the same commit, so that a process
  // killed at any moment leaves no stored key out of the stored index.
  index.Append(std::string(key), tip);
  Store().SetString(IndexKey(index.list.size() - 1), IndexEntry(index.list.back()));
}

void KeyStore::SetInt(std::string_view key, int value) {
  Index(key, kTipInt);
  Store().SetInt(key, value);
}
void KeyStore::SetFloat(std::string_view key, float value) {
  Index(key, kTipFloat);
  Store().SetFloat(key, value);
}
void KeyStore::SetString(std::string_view key, std::string_view value) {
  Index(key, kTipString);
  Store().SetString(key, value);
}

void KeyStore::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void KeyStore::DeleteAll() { Store().DeleteAll(); }
void KeyStore::Save() { Store().Save(); }

bool KeyStore::ProveriKljuc(std::string_view key) {
  const auto& members = TheIndex().members;
  return members.find(key) != members.end();
}

void KeyStore::UcitajListu() {
  KeyIndex& index = TheIndex();
  index.Clear();
  KeyValueStore& store = Store();
  index.source = &store;
  LoadStoredIndex();
  // Repair: a stored key that the index lacks (an older game wrote its entries only at pause or
  // quit) is added to it, so that the save slots copy it.
  for (const std::string& key : store.Keys()) {
    if (IsIndexKey(key) || ProveriKljuc(key)) continue;
    auto kind = store.KindOf(key);
    if (!kind) continue;
    index.Append(key, static_cast<int>(*kind));
    const std::string name = IndexKey(index.list.size() - 1);
    store.SetString(name, IndexEntry(index.list.back()));
    Log::Warning(Log::Cat("KeyStore: stored key '", key, "' was missing from the key index; added as ", name));
  }
}

void KeyStore::LoadStoredIndex() {
  KeyIndex& index = TheIndex();
  KeyValueStore& store = Store();
  for (size_t n = 0;; ++n) {
    const std::string name = IndexKey(n);
    if (!store.HasKey(name)) return;
    const std::string entry = store.GetString(name);
    // The key comes before the separator and the type after it; a second separator ends the type.
    const size_t sep = entry.find(kSeparator);
    int tip = 0;
    bool ok = sep != std::string::npos;
    if (ok) {
      std::string_view rest = std::string_view(entry).substr(sep + kSeparator.size());
      rest = rest.substr(0, rest.find(kSeparator));
      ok = ParseDecimal(rest, tip);
    }
    if (!ok) {
      Log::Error(Log::Cat("KeyStore: key index entry ", name, " is malformed (\"", entry,
                          "\"); the index ends before it"));
      return;
    }
    index.Append(entry.substr(0, sep), tip);
  }
}

void KeyStore::SacuvajCeluListu() {
  KeyValueStore& store = Store();
  const auto& list = TheIndex().list;
  for (size_t i = 0; i < list.size(); ++i) store.SetString(IndexKey(i), IndexEntry(list[i]));
}

void KeyStore::SacuvajListuNaPauzi() {
  SacuvajCeluListu();
  Save();
}

const std::vector<PrefsPodatak>& KeyStore::listaItemaPrefs() { return TheIndex().list; }

}  // namespace bamboo
