#include "core/state/KeyStore.h"

#include <charconv>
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
std::string KeyStore::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

void KeyStore::Index(std::string_view key, int tip) {
  if (!ProveriKljuc(key)) TheIndex().Append(std::string(key), tip);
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
  std::string value;
  for (size_t i = 0; i < list.size(); ++i) {
    value.assign(list[i].key);
    value.append(kSeparator);
    value.append(std::to_string(list[i].tip));
    store.SetString(IndexKey(i), value);
  }
}

void KeyStore::SacuvajListuNaPauzi() {
  SacuvajCeluListu();
  Save();
}

const std::vector<PrefsPodatak>& KeyStore::listaItemaPrefs() { return TheIndex().list; }

}  // namespace bamboo
