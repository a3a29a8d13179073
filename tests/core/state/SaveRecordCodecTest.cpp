#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/state/SaveRecordCodec.h"

namespace bamboo::test {
namespace {

const std::filesystem::path kRecords = std::filesystem::path(BAMBOO_TEST_DIR) / "core/fixtures/records";

std::vector<uint8_t> Fixture(const char* name) {
  std::ifstream in(kRecords / name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decodes and returns the error text; empty when the bytes were accepted.
std::string Refusal(std::span<const uint8_t> bytes) {
  try {
    SaveRecordCodec::Decode(bytes);
  } catch (const SaveRecordError& e) {
    return e.what();
  }
  return "";
}

PlayerPrefsData SmallRecord() {
  PlayerPrefsData r;
  r.DeviceID = "Tablet";
  r.vremeFajla = "March 3rd, 2024 @ 14:05:09";
  r.lvl_igraca = 7;
  r.brojKoina = 1234;
  r.brojDijamanata = 56;
  r.brojStringova = 2;
  r.brojIntova = 1;
  r.brojFloatova = 0;
  r.kljuceviString = {"jezik", "boughtDnevna0"};
  r.vrednostiString = {"Srpski", "AgMAAAAF"};
  r.kljuceviInt = {"brojKoina"};
  r.vrednostiInt = {1234};
  return r;
}

// A record of n keys of each kind, some of them shaped like real ones.
PlayerPrefsData Record(int n) {
  PlayerPrefsData r;
  r.DeviceID = "Ђорђев телефон";
  r.vremeFajla = "December 31st, 2025 @ 23:59:59";
  r.lvl_igraca = 30;
  r.brojKoina = 99'999'999;
  r.brojDijamanata = -1;
  r.brojStringova = r.brojIntova = r.brojFloatova = n;
  for (int i = 0; i < n; ++i) {
    r.kljuceviString.push_back("kljuc" + std::to_string(i));
    r.vrednostiString.push_back(i % 3 ? std::string(size_t(i), 'x') : "");
    r.kljuceviInt.push_back("broj" + std::to_string(i));
    r.vrednostiInt.push_back(i % 2 ? INT_MIN + i : i * 1000);
    r.kljuceviFloat.push_back("energija" + std::to_string(i));
    r.vrednostiFloat.push_back(float(i) / 3.0f - 7.5f);
  }
  return r;
}

TEST(SaveRecordCodec, RecordsReadBackUnchanged) {
  for (int n : {0, 1, 4, 5, 255, 300}) {
    SCOPED_TRACE(n);
    const PlayerPrefsData r = Record(n);
    EXPECT_EQ(SaveRecordCodec::Decode(SaveRecordCodec::Encode(r)), r);
  }
  // Counts may be smaller than the lists; lists of one kind need not be of equal length.
  PlayerPrefsData r = Record(3);
  r.brojStringova = 1;
  r.vrednostiInt.push_back(9);
  EXPECT_EQ(SaveRecordCodec::Decode(SaveRecordCodec::Encode(r)), r);
}

TEST(SaveRecordCodec, WritesTheFixedLayout) {
  EXPECT_EQ(SaveRecordCodec::Encode(SmallRecord()), Fixture("written.bin"));
}

TEST(SaveRecordCodec, ReadsTheSerializersSharedFormsAndNullRuns) {
  PlayerPrefsData want;
  want.DeviceID = want.vremeFajla = "Telefon Đorđe";
  want.lvl_igraca = 12;
  want.brojKoina = 99'999'999;
  want.brojDijamanata = 0;
  want.brojStringova = 3;
  want.brojIntova = 3;
  want.brojFloatova = 1;
  want.kljuceviString = {std::string(200, 'a'), "prazan", "isto"};
  want.vrednostiString = {"", "", "isto"};
  want.kljuceviInt = {"TrenutniLevel", "brojDijamanata", std::string(200, 'a')};
  want.vrednostiInt = {12, -5, INT_MAX};
  want.kljuceviFloat = {"EnergijaSobaIgra"};
  want.vrednostiFloat = {0.75f};
  EXPECT_EQ(SaveRecordCodec::Decode(Fixture("shared.bin")), want);

  // A new record: null strings, empty lists sharing one item array.
  EXPECT_EQ(SaveRecordCodec::Decode(Fixture("empty.bin")), PlayerPrefsData{});

  // Objects written in place instead of referenced.
  PlayerPrefsData inlined;
  inlined.DeviceID = "Tablet";
  inlined.vremeFajla = "danas";
  inlined.lvl_igraca = 1;
  inlined.brojKoina = 2;
  inlined.brojDijamanata = 3;
  inlined.brojStringova = 1;
  inlined.kljuceviString = {"jezik"};
  inlined.vrednostiString = {"Srpski"};
  EXPECT_EQ(SaveRecordCodec::Decode(Fixture("inline.bin")), inlined);
}

TEST(SaveRecordCodec, RefusesOtherRecords) {
  struct Case {
    const char* file;
    const char* error;
  };
  const Case cases[] = {
      {"refuse-wrong-class.bin", "unexpected class 'SaveLoadControll+OtherData'"},
      {"refuse-count-beyond-lists.bin", "brojStringova is 4 but its lists hold 3 keys and 3 values"},
      {"refuse-null-run-past-end.bin", "a run of nulls past the end of its array"},
      {"refuse-oversized-array.bin", "truncated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_NE(Refusal(Fixture(c.file)).find(c.error), std::string::npos) << Refusal(Fixture(c.file));
  }
}

TEST(SaveRecordCodec, RefusesEveryTruncationAndTrailingBytes) {
  for (const char* name : {"written.bin", "shared.bin", "empty.bin", "inline.bin"}) {
    SCOPED_TRACE(name);
    std::vector<uint8_t> bytes = Fixture(name);
    for (size_t n = 0; n < bytes.size(); ++n)
      ASSERT_FALSE(Refusal(std::span(bytes).first(n)).empty()) << "accepted the first " << n << " bytes";
    bytes.push_back(0);
    EXPECT_NE(Refusal(bytes).find("data after the message end"), std::string::npos);
  }
}

TEST(SaveRecordCodec, RefusesDamagedStructure) {
  const std::vector<uint8_t> good = Fixture("written.bin");
  auto patched = [&](size_t at, std::vector<uint8_t> with) {
    std::vector<uint8_t> b = good;
    std::copy(with.begin(), with.end(), b.begin() + long(at));
    return b;
  };
  auto find = [&](std::vector<uint8_t> needle) {
    auto it = std::search(good.begin(), good.end(), needle.begin(), needle.end());
    EXPECT_NE(it, good.end());
    return size_t(it - good.begin());
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  const size_t kljuceviInt = find({'k', 'l', 'j', 'u', 'c', 'e', 'v', 'i', 'I', 'n', 't'});
  const size_t listOf5 = find({4, 5, 0, 0, 0});
  const size_t intArray = find({15, 14, 0, 0, 0});
  const Case cases[] = {
      {"not a header", patched(0, {1}), "not a serialization header"},
      {"another version", patched(9, {2}), "unknown format version"},
      {"a member renamed", patched(kljuceviInt, {'K'}), "is not kljuceviInt"},
      {"a count as a string", patched(find({1, 1, 0, 0}), {1, 1, 1, 0}), "wrong type"},
      {"the string list read as ints", patched(find({9, 5, 0, 0, 0}), {9, 8}), "which is not its list"},
      {"a reference to nothing", patched(find({9, 11, 0, 0, 0}), {9, 99}), "not defined"},
      {"the same id twice", patched(listOf5 + 1, {1}), "defined twice"},
      {"list size beyond its items", patched(find({9, 14, 0, 0, 0}) + 5, {5}), "larger than its item array"},
      {"a list size reaching a null", patched(find({9, 13, 0, 0, 0}) + 5, {2}), "has a null among its first 2"},
      {"negative array length", patched(intArray + 5, {0xFF, 0xFF, 0xFF, 0xFF}), "array length is negative"},
      {"an array of doubles", patched(intArray + 9, {6}), "primitive type 6"},
      {"a list as a class of the game", patched(listOf5, {5}), "wrong kind of class record"},
      {"a list member of another class", patched(find({3, 3, 3, 3, 3, 3}), {3, 3, 3, 4}), "wrong type"},
      {"text that is not UTF-8", patched(find({'T', 'a', 'b'}), {0xC3, 0x28}), "not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string error = Refusal(c.bytes);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace bamboo::test
