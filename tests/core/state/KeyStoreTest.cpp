/*
 * Checks the index that KeyStore keeps of the keys written through it. Each entry pairs a key with
 * the type of its first write (1 float, 2 int, 3 string) and lives both in memory and in the
 * store, as numbered keys LISTA0, LISTA1 and so on with text such as "jezik###3". A first write
 * adds the entry in both places, loading rebuilds the memory list from the numbered keys, and a
 * write-back stores the whole list again. Reads and deletes of values leave the index as it is.
 */
#include <gtest/gtest.h>

#include "core/CoreTest.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/Log.h"

namespace bamboo::test {
namespace {

using Entries = std::vector<PrefsPodatak>;

class KeyStoreTest : public CoreTest {};

TEST_F(KeyStoreTest, FirstWriteIsIndexedOnceAndWrittenBackAsLista) {
  EXPECT_TRUE(KeyStore::listaItemaPrefs().empty());
  KeyStore::SetInt("brojKoina", 2500);
  // The second write changes the value alone. The key is already known, so no second entry
  // appears.
  KeyStore::SetInt("brojKoina", 3000);
  EXPECT_EQ(KeyStore::listaItemaPrefs(), (Entries{{"brojKoina", 2}}));
  EXPECT_EQ(store.GetString("LISTA0"), "brojKoina###2") << "the entry is stored with the first write";

  KeyStore::SacuvajCeluListu();
  EXPECT_EQ(store.GetString("LISTA0"), "brojKoina###2");
  EXPECT_FALSE(store.HasKey("LISTA1"));
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 3000);
  // The index keys go to the store directly and are never indexed themselves.
  EXPECT_FALSE(KeyStore::ProveriKljuc("LISTA0"));
  EXPECT_EQ(store.saves, 0) << "writing the index back does not flush";
}

TEST_F(KeyStoreTest, EntriesKeepTheOrderAndTypeOfTheFirstWrite) {
  KeyStore::SetFloat("EnergijaSobaIgra", 0.5f);
  KeyStore::SetString("jezik", "Srpski");
  KeyStore::SetInt("TrenutniLevel", 3);
  KeyStore::SetString("TrenutniLevel", "3");  // another type later: the first one stays
  EXPECT_EQ(KeyStore::listaItemaPrefs(),
            (Entries{{"EnergijaSobaIgra", 1}, {"jezik", 3}, {"TrenutniLevel", 2}}));
  KeyStore::SacuvajCeluListu();
  // The numbers follow the order of the first writes, not the names. TrenutniLevel keeps type 2
  // although its value is a string by now.
  EXPECT_EQ(store.GetString("LISTA0"), "EnergijaSobaIgra###1");
  EXPECT_EQ(store.GetString("LISTA1"), "jezik###3");
  EXPECT_EQ(store.GetString("LISTA2"), "TrenutniLevel###2");
}

TEST_F(KeyStoreTest, DeletedKeysStayIndexedAndDeleteAllKeepsTheMemoryIndex) {
  KeyStore::SetString("PrviPut", "sss");
  KeyStore::SetInt("Sesija", 1);
  // A delete removes the value and leaves the entry, so HasKey and ProveriKljuc disagree about
  // this key from here on.
  KeyStore::DeleteKey("PrviPut");
  EXPECT_FALSE(KeyStore::HasKey("PrviPut"));
  EXPECT_TRUE(KeyStore::ProveriKljuc("PrviPut"));
  KeyStore::SacuvajCeluListu();
  EXPECT_EQ(store.GetString("LISTA0"), "PrviPut###3");

  KeyStore::DeleteAll();
  EXPECT_TRUE(store.values().empty()) << "the stored index goes with everything else";
  EXPECT_EQ(KeyStore::listaItemaPrefs().size(), 2u);
  KeyStore::SetInt("Sesija", 2);
  KeyStore::SetString("jezik", "Engleski");
  // DeleteAll also removed LISTA0 and LISTA1 from the store. The write-back restores them from
  // memory, with the old numbers, and jezik takes the next free one.
  KeyStore::SacuvajCeluListu();
  EXPECT_EQ(store.GetString("LISTA0"), "PrviPut###3");
  EXPECT_EQ(store.GetString("LISTA1"), "Sesija###2");
  EXPECT_EQ(store.GetString("LISTA2"), "jezik###3");
}

TEST_F(KeyStoreTest, LoadingReadsUpToTheFirstMissingNumber) {
  store.SetString("LISTA0", "brojKoina###2");
  store.SetString("LISTA1", "jezik###3");
  // LISTA2 is missing, so loading stops after LISTA1 and this entry is not read. Its key has no
  // value in the store either, otherwise loading would add it as an unindexed key.
  store.SetString("LISTA3", "EnergijaSobaIgra###1");
  KeyStore::UcitajListu();
  EXPECT_EQ(KeyStore::listaItemaPrefs(), (Entries{{"brojKoina", 2}, {"jezik", 3}}));
  EXPECT_TRUE(KeyStore::ProveriKljuc("jezik"));
  EXPECT_FALSE(KeyStore::ProveriKljuc("EnergijaSobaIgra"));
}

TEST_F(KeyStoreTest, AMalformedEntryEndsLoadingWithAnError) {
  struct Case {
    const char* entry;
    bool accepted;
  };
  // The type must be a whole number right after the first "###"; a further "###" and the text
  // behind it are ignored. An empty key is accepted.
  const Case cases[] = {
      {"noSeparator", false}, {"kljuc###", false},  {"kljuc###x", false},
      {"kljuc###2x", false},  {"kljuc## 2", false}, {"kljuc###2###ostatak", true},
      {"###3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    store.DeleteAll();
    store.SetString("LISTA0", "brojKoina###2");
    store.SetString("LISTA1", c.entry);
    store.SetString("LISTA2", "jezik###3");
    LogCapture log;
    KeyStore::UcitajListu();
    if (c.accepted) {
      EXPECT_EQ(KeyStore::listaItemaPrefs().size(), 3u);
      EXPECT_TRUE(log.Lines().empty());
    } else {
      // The entry before the bad one is kept and the good one after it, LISTA2, is not read. The
      // log line names the number at which loading stopped.
      EXPECT_EQ(KeyStore::listaItemaPrefs(), (Entries{{"brojKoina", 2}}));
      EXPECT_TRUE(log.Contains("LISTA1"));
    }
  }
}

TEST_F(KeyStoreTest, NewKeysReachTheStoredIndexWithTheirFirstWrite) {
  store.SetString("LISTA0", "brojKoina###2");
  store.SetInt("brojKoina", 5);
  KeyStore::UcitajListu();
  KeyStore::SetInt("brojKoina", 10);
  KeyStore::SetString("PozoviAutoSave", "sss");
  // Without any write-back (a process killed before pausing) the next run's index has the new key.
  KeyStore::UcitajListu();
  EXPECT_EQ(KeyStore::listaItemaPrefs(), (Entries{{"brojKoina", 2}, {"PozoviAutoSave", 3}}));
  // The write-back on pause flushes the store once, whereas the writes and the two loads before it
  // did not flush.
  KeyStore::SacuvajListuNaPauzi();
  EXPECT_EQ(store.saves, 1);
}

TEST_F(KeyStoreTest, AWriteToAStoreWhoseIndexIsNotLoadedLoadsItFirst) {
  // Loads the index for the first store, so that the memory list holds an entry that does not
  // belong to the second one.
  KeyStore::SetInt("jezik", 1);
  // Another store takes the place of the one whose index is loaded (`store` is gone after this).
  auto& other = static_cast<CountingStore&>(*engine.SetService<KeyValueStore>(std::make_unique<CountingStore>()));
  other.SetString("LISTA0", "brojKoina###2");
  other.SetInt("brojKoina", 5);
  // The new entry has to land behind the one already stored, at LISTA1. With brojKoina at LISTA0,
  // the first store's jezik has taken neither place.
  KeyStore::SetInt("TrenutniLevel", 2);
  EXPECT_EQ(other.GetString("LISTA0"), "brojKoina###2") << "the stored entry is not overwritten";
  EXPECT_EQ(other.GetString("LISTA1"), "TrenutniLevel###2");
}

TEST_F(KeyStoreTest, LoadingAddsStoredKeysTheIndexLacks) {
  store.SetString("LISTA0", "brojKoina###2");
  store.SetInt("brojKoina", 5);
  store.SetFloat("EnergijaSobaIgra", 0.5f);
  store.SetString("PrviPut", "sad");
  // Starts like an index key but has no number after LISTA, so it is treated as an ordinary key
  // and indexed with type 3.
  store.SetString("LISTAx", "not an index key");
  LogCapture log;
  KeyStore::UcitajListu();
  // The types of the added entries come from the stored values, a float giving 1 and a string 3.
  // They follow the loaded entry, here in the order of their names, and are written to LISTA1 to
  // LISTA3 during the load itself.
  EXPECT_EQ(KeyStore::listaItemaPrefs(),
            (Entries{{"brojKoina", 2}, {"EnergijaSobaIgra", 1}, {"LISTAx", 3}, {"PrviPut", 3}}));
  EXPECT_EQ(store.GetString("LISTA1"), "EnergijaSobaIgra###1");
  EXPECT_EQ(store.GetString("LISTA3"), "PrviPut###3");
  EXPECT_EQ(log.Count("was missing from the key index"), 3u);
  log.Clear();
  KeyStore::UcitajListu();
  EXPECT_TRUE(log.Lines().empty()) << "a repaired index needs no second repair";
}

}  // namespace
}  // namespace bamboo::test
