#pragma once
// The game's only way to the platform's preferences store. Reads pass straight through; every
// write also records the key and its value type in the key index, so that a saved game can copy
// every key the game has ever written without knowing the keys in advance.
//
// The index lives in memory for the whole run, in the order keys were first written, and in the
// store as "LISTA0", "LISTA1", ... each holding key + "###" + type digit. It ends at the first
// missing number. The "LISTA<n>" keys themselves are never indexed. A key's entry is stored with
// the key's first write (the same commit), and loading the index adds any stored key it lacks.
#include <string>
#include <string_view>
#include <vector>

namespace bamboo {

class KeyValueStore;

struct PrefsPodatak {
  std::string key;
  int tip = 0;  // KeyStore::kTipFloat, kTipInt or kTipString
  bool operator==(const PrefsPodatak&) const = default;
};

class KeyStore {
 public:
  static constexpr int kTipFloat = 1;
  static constexpr int kTipInt = 2;
  static constexpr int kTipString = 3;
  static constexpr std::string_view kIndexPrefix = "LISTA";
  static constexpr std::string_view kSeparator = "###";
  // The top of a stored count (pictures taken, sticker bags, sessions): far enough below the end of
  // an int that adding to one cannot overflow.
  static constexpr int kNajveciBrojac = 1'000'000'000;

  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  // A stored number in its own range [lo, hi]: the store's values arrive from old versions, slots,
  // the cloud and hand-made records, so one outside is logged and read as the nearest end (a float
  // that is not a number reads as `defaultValue`). A missing key reads as `defaultValue`.
  static int GetIntInRange(std::string_view key, int defaultValue, int lo, int hi);
  static float GetFloatInRange(std::string_view key, float defaultValue, float lo, float hi);
  // a + b kept within [lo, hi], with no overflow on the way.
  static int SumInRange(int a, int b, int lo, int hi);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // The index keeps the key's entry.
  static void DeleteKey(std::string_view key);
  // Wipes the store, the stored index included; the in-memory index stays as it is.
  static void DeleteAll();
  // Flushes the store to lasting storage.
  static void Save();

  // True when the key stands in the in-memory index.
  static bool ProveriKljuc(std::string_view key);
  // Replaces the in-memory index with the stored one. A malformed entry ends the loading there
  // (logged); the entries before it stay. Then every stored key missing from it is added (logged)
  // and its entry stored.
  static void UcitajListu();
  // Writes the in-memory index into the store as "LISTA<i>". Does not flush.
  static void SacuvajCeluListu();

  // What the game does when it goes to the background: the index is written back and the store
  // flushed, so keys first written in this run survive a process that is killed without quitting.
  static void SacuvajListuNaPauzi();

  static const std::vector<PrefsPodatak>& listaItemaPrefs();

  // The platform store of the running engine; a process-wide memory store when there is no engine
  // (tools and benchmarks).
  static KeyValueStore& Store();

  KeyStore() = delete;

 private:
  static void Index(std::string_view key, int tip);
  static void LoadStoredIndex();
};

}  // namespace bamboo
