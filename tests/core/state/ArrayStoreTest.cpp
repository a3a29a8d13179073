/*
 * Checks how arrays of bools, ints and vectors are packed into Base64 text in the key-value store,
 * and how they are read back. A block is a type byte (2 for bools, 1 for ints, 5 for vectors)
 * followed by little-endian data; bools also carry a 32-bit count before their packed bits. Some
 * tests write through ArrayStore and compare the raw stored text, others plant raw text and read
 * it through ArrayStore. Reading keeps two failures apart: a missing key gives the caller's
 * defaults silently, a bad value gives an empty array and one log line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/CoreTest.h"
#include "core/state/ArrayStore.h"
#include "core/state/Base64.h"
#include "engine/kernel/Log.h"

namespace bamboo::test {
namespace {

class ArrayStoreTest : public CoreTest {};

std::string Text(std::vector<uint8_t> bytes) { return Base64::Encode(bytes); }

TEST_F(ArrayStoreTest, WritesTheTypedBlocksByteForByte) {
  struct Case {
    const char* key;
    std::function<void(const char*)> write;
    std::string stored;
  };
  // In "nineBools" the bits fill each byte from the lowest up: the eighth value is bit 7 of the
  // first byte (0x80), the ninth is bit 0 of the second (0x01). Bools need the count because the
  // padded last byte hides how many are meant. Ints and vectors get theirs from the length, so an
  // empty int array is the type byte alone.
  const Case cases[] = {
      {"bools", [](const char* k) { ArrayStore::WriteBoolArray(k, {true, false, true}); }, "AgMAAAAF"},
      {"ints", [](const char* k) { ArrayStore::WriteIntArray(k, {1, 2}); }, "AQEAAAACAAAA"},
      {"noBools", [](const char* k) { ArrayStore::WriteBoolArray(k, {}); }, Text({2, 0, 0, 0, 0})},
      {"noInts", [](const char* k) { ArrayStore::WriteIntArray(k, {}); }, Text({1})},
      {"nineBools",
       [](const char* k) { ArrayStore::WriteBoolArray(k, {0, 0, 0, 0, 0, 0, 0, 1, 1}); },
       Text({2, 9, 0, 0, 0, 0x80, 0x01})},
      {"negative", [](const char* k) { ArrayStore::WriteIntArray(k, {-2, 0x01020304}); },
       Text({1, 0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1})},
      {"vectors", [](const char* k) { ArrayStore::WriteVector3Array(k, {{1, -2, 0.5f}}); },
       Text({5, 0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0, 0, 0, 0, 0x3F})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    c.write(c.key);
    EXPECT_EQ(store.GetString(c.key), c.stored);
    EXPECT_TRUE(KeyStore::ProveriKljuc(c.key));
  }
  // Arrays are string entries of the key index, so saved games copy them as they are.
  KeyStore::SacuvajCeluListu();
  // "bools" is the key of the first case written, so it takes index entry 0; type 3 marks a
  // string. Moving another case to the front changes this line.
  EXPECT_EQ(store.GetString("LISTA0"), "bools###3");
}

TEST_F(ArrayStoreTest, ReadsBackWhatItWrites) {
  // A fixed seed makes every run use the same data.
  std::mt19937 random(7);
  // The sizes sit around the byte borders of the packed bits: 8 bools fill one byte, 9 need a
  // second one.
  for (int n : {0, 1, 7, 8, 9, 16, 17, 100}) {
    SCOPED_TRACE(n);
    std::vector<bool> bools(n);
    std::vector<int> ints(n);
    std::vector<Vec3> vectors(n);
    for (int i = 0; i < n; ++i) {
      bools[i] = random() & 1;
      ints[i] = int(random());
      vectors[i] = {float(random()) / 7.0f, -float(i), 1e-30f};
    }
    ArrayStore::WriteBoolArray("b", bools);
    ArrayStore::WriteIntArray("i", ints);
    ArrayStore::WriteVector3Array("v", vectors);
    // The defaults have length 3, which is none of the sizes above, so a read that wrongly fell
    // back to them cannot pass. The comparisons are exact, floats included.
    EXPECT_EQ(ArrayStore::ReadBoolArray("b", true, 3), bools);
    EXPECT_EQ(ArrayStore::ReadIntArray("i", 5, 3), ints);
    EXPECT_EQ(ArrayStore::ReadVector3Array("v"), vectors);
  }
}

TEST_F(ArrayStoreTest, MissingKeysGiveTheDefaultsWithoutALogLine) {
  LogCapture log;
  EXPECT_EQ(ArrayStore::ReadIntArray("kolicinaNamirnicaPotions", 0, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(ArrayStore::ReadBoolArray("boughtDnevna0", true, 2), (std::vector<bool>{true, true}));
  // Vectors take no default, so a missing key gives an empty array here.
  EXPECT_TRUE(ArrayStore::ReadVector3Array("12").empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ArrayStoreTest, ABoolCountBeyondTheStoredBitsReadsAsTrailingFalse) {
  // The count says 11 but one byte holds 8 bits: eight come back true and the other three false.
  // The default passed is true, so those three cannot come from it.
  store.SetString("seen", Text({2, 11, 0, 0, 0, 0xFF}));
  EXPECT_EQ(ArrayStore::ReadBoolArray("seen", true, 0),
            (std::vector<bool>{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
  store.SetString("seen", Text({2, 2, 0, 0, 0, 0xFF, 0xFF}));
  EXPECT_EQ(ArrayStore::ReadBoolArray("seen", false, 0), (std::vector<bool>{1, 1})) << "extra bits ignored";
}

TEST_F(ArrayStoreTest, BadValuesAreLoggedAndReadAsEmpty) {
  enum Kind { Bool, Int, Vector };
  struct Case {
    const char* what;
    std::string stored;
    Kind read;
    std::string line;
  };
  const std::string k = "kljuc";
  // The length is checked before the type. An empty bool block has 5 bytes, which fits 1 + 4 for
  // one int, so it fails on its type byte. Three bools take 6 bytes, fit no number of ints and
  // count as corrupt. Likewise three ints (13 bytes) have the size of one vector, while two ints
  // (9 bytes) do not.
  const Case cases[] = {
      {"empty text as bools", "", Bool, "Corrupt preference file for kljuc"},
      {"empty text as ints", "", Int, "Corrupt preference file for kljuc"},
      {"empty text as vectors", "", Vector, "Corrupt preference file for kljuc"},
      {"four bytes as bools", Text({2, 1, 0, 0}), Bool, "Corrupt preference file for kljuc"},
      {"ints as bools", "AQEAAAACAAAA", Bool, "kljuc is not a boolean array"},
      {"bools as ints (length)", "AgMAAAAF", Int, "Corrupt preference file for kljuc"},
      {"empty bools as ints", Text({2, 0, 0, 0, 0}), Int, "kljuc is not a Int32 array"},
      {"three ints as vectors", Text({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Vector, "kljuc is not a Vector3 array"},
      {"ints as vectors (length)", "AQEAAAACAAAA", Vector, "Corrupt preference file for kljuc"},
      {"one vector as ints", Text({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Int, "kljuc is not a Int32 array"},
      {"not Base64", "@@@@", Int, "Corrupt preference file for kljuc"},
      {"Base64 without padding", "AQ", Int, "Corrupt preference file for kljuc"},
      {"negative bool count", Text({2, 0xFF, 0xFF, 0xFF, 0xFF}), Bool, "Corrupt preference file for kljuc"},
      {"two billion bools", Text({2, 0, 0x94, 0x35, 0x77, 0xFF}), Bool, "Corrupt preference file for kljuc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.SetString(k, c.stored);
    LogCapture log;
    // 99 shows a case in which no read ran, and 4 would show that the defaults came back. Only a
    // real empty result gives 0.
    size_t n = 99;
    if (c.read == Bool) n = ArrayStore::ReadBoolArray(k, true, 4).size();
    if (c.read == Int) n = ArrayStore::ReadIntArray(k, 1, 4).size();
    if (c.read == Vector) n = ArrayStore::ReadVector3Array(k).size();
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
    EXPECT_EQ(store.GetString(k), c.stored) << "the stored value is left alone";
  }
  // A key that holds a number, not text, reads as the empty string: corrupt.
  store.SetInt(k, 5);
  LogCapture log;
  EXPECT_TRUE(ArrayStore::ReadBoolArray(k, true, 2).empty());
  EXPECT_TRUE(log.Contains("Corrupt preference file for kljuc"));
}

TEST(Base64, EncodesAndDecodesTheStandardAlphabet) {
  const std::vector<uint8_t> all = [] {
    std::vector<uint8_t> v;
    for (int i = 0; i < 256; ++i) v.push_back(uint8_t(i));
    return v;
  }();
  // The growing stride visits lengths 0, 1, 2, 3, 5, 7, 10 and so on up to 205, which covers all
  // three remainders modulo 3 and thus each form of padding.
  for (size_t n = 0; n <= all.size(); n += 1 + n / 3) {
    const std::vector<uint8_t> part(all.begin(), all.begin() + long(n));
    EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part);
  }
  // The bits of FB FF split into 62, 63 and 60, which are '+', '/' and '8', so both
  // non-alphanumeric characters of the alphabet are used.
  EXPECT_EQ(Base64::Encode(std::vector<uint8_t>{0xFB, 0xFF}), "+/8=");
  EXPECT_EQ(Base64::Encode(std::vector<uint8_t>{'f', 'o', 'o', 'b'}), "Zm9vYg==");
  // In order: a length that is no multiple of 4, a space, padding inside a group, three padding
  // characters, and a padded group followed by another one.
  for (const char* bad : {"Zm9vYg=", "Zm9v Yg==", "Zm=vYg==", "Zm9vY===", "Zg==Zg=="})
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
}  // namespace bamboo::test
