/*
 * Tests SaveRecordCodec, which turns PlayerPrefsData into a binary record and back. Round trips
 * show that nothing is lost, while binary fixtures pin the exact bytes written and the other
 * layouts that must still be readable. The refusal tests feed Decode damaged or foreign bytes and
 * look for a part of the error text, which Refusal takes from the thrown SaveRecordError.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/state/SaveRecordCodec.h"
#include "engine/kernel/Log.h"
#include "BambooPaths.h"

namespace bamboo::test {
namespace {

const std::filesystem::path kRecords = std::filesystem::path(BAMBOO_TEST_DIR) / "core/fixtures/records";

std::vector<uint8_t> Fixture(const char* name) {
  // Binary mode and stream buffer iterators deliver the bytes as they are, with no newline
  // translation or skipped whitespace.
  std::ifstream in(kRecords / name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decodes and returns the error text; empty when the bytes were accepted.
std::string Refusal(std::span<const uint8_t> bytes) {
  // Only SaveRecordError counts as a refusal; an exception of another type passes through and
  // fails the test.
  try {
    SaveRecordCodec::Decode(bytes);
  } catch (const SaveRecordError& e) {
    return e.what();
  }
  return "";
}

// written.bin is the encoding of exactly this record, so a change here needs a new fixture. The
// damage test also searches that file for fixed byte patterns and ids.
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
  // Thirteen Cyrillic letters and a space take 27 bytes in UTF-8, so a length counted in
  // characters would not read back.
  r.DeviceID = "Ђорђев телефон";
  r.vremeFajla = "December 31st, 2025 @ 23:59:59";
  r.lvl_igraca = 30;
  r.brojKoina = 99'999'999;
  r.brojDijamanata = -1;
  r.brojStringova = r.brojIntova = r.brojFloatova = n;
  for (int i = 0; i < n; ++i) {
    r.kljuceviString.push_back("kljuc" + std::to_string(i));
    // Every third value is empty and the others grow with i, up to 299 characters at n = 300, so
    // lengths above 255 are covered.
    r.vrednostiString.push_back(i % 3 ? std::string(size_t(i), 'x') : "");
    r.kljuceviInt.push_back("broj" + std::to_string(i));
    // Odd entries lie just above INT_MIN, even ones are small multiples of 1000: entry 1 is
    // INT_MIN + 1, entry 2 is 2000.
    r.vrednostiInt.push_back(i % 2 ? INT_MIN + i : i * 1000);
    r.kljuceviFloat.push_back("energija" + std::to_string(i));
    // Runs from -7.5 upwards through zero; most thirds have no exact float form, so a detour
    // through rounded text could show as a difference.
    r.vrednostiFloat.push_back(float(i) / 3.0f - 7.5f);
  }
  return r;
}

TEST(SaveRecordCodec, RecordsReadBackUnchanged) {
  // 0 gives empty lists; 255 is the largest count that fits in one byte and 300 no longer does.
  for (int n : {0, 1, 4, 5, 255, 300}) {
    SCOPED_TRACE(n);
    const PlayerPrefsData r = Record(n);
    EXPECT_EQ(SaveRecordCodec::Decode(SaveRecordCodec::Encode(r)), r);
  }
}

TEST(SaveRecordCodec, WritesCountsThatMatchTheListsAndOnlyUtf8Text) {
  // Counts off their lists: what is written is what a reader takes, the first `count` entries of
  // lists of one length, with counts equal to that length.
  PlayerPrefsData r = Record(3);
  r.brojStringova = 1;
  r.vrednostiInt.push_back(9);
  r.brojFloatova = 7;
  r.kljuceviFloat.pop_back();
  // Each kind is cut to the smallest of its count, its keys and its values: 1, 3, 3 leaves one
  // string; 3, 3, 4 leaves three ints and drops the extra 9; 7, 2, 3 leaves two floats.
  PlayerPrefsData want = Record(3);
  want.brojStringova = 1;
  want.kljuceviString.resize(1);
  want.vrednostiString.resize(1);
  want.brojFloatova = 2;
  want.kljuceviFloat.resize(2);
  want.vrednostiFloat.resize(2);
  LogCapture log;
  EXPECT_EQ(SaveRecordCodec::Decode(SaveRecordCodec::Encode(r)), want);
  EXPECT_TRUE(log.Contains("brojStringova is 1 for 3 keys and 3 values; 1 entries are written"));
  EXPECT_TRUE(log.Contains("brojFloatova is 7 for 2 keys and 3 values; 2 entries are written"));

  // Bytes from outside that are not UTF-8 (a cut sequence, a stray continuation byte, an
  // encoded surrogate) become U+FFFD, each with a log line; good text stays as it is.
  PlayerPrefsData bad = SmallRecord();
  bad.DeviceID = "Tab\xC3";
  // The literal is split because a hex escape takes as many hex digits as follow, and would read
  // the b as part of the number.
  bad.kljuceviString[1] = "a\x80" "b";
  bad.vrednostiString[0] = "\xED\xA0\x80Đ";
  PlayerPrefsData fixed = SmallRecord();
  fixed.DeviceID = "Tab\uFFFD";
  fixed.kljuceviString[1] = "a\uFFFDb";
  // Replacement goes byte by byte here: the three bytes of the surrogate give three U+FFFD, and
  // the valid letter after them is kept.
  fixed.vrednostiString[0] = "\uFFFD\uFFFD\uFFFDĐ";
  LogCapture log2;
  EXPECT_EQ(SaveRecordCodec::Decode(SaveRecordCodec::Encode(bad)), fixed);
  EXPECT_TRUE(log2.Contains("DeviceID is not UTF-8 text"));
  EXPECT_TRUE(log2.Contains("kljuceviString[1] is not UTF-8 text"));
  EXPECT_TRUE(log2.Contains("vrednostiString[0] is not UTF-8 text"));
}

TEST(SaveRecordCodec, WritesTheFixedLayout) {
  // Compares bytes, because a round trip would still pass if Encode and Decode changed their
  // layout together.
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

TEST(SaveRecordCodec, ReadsTheLayoutsOfOtherWriters) {
  // Members in another order, strings on their own before and after their references, library
  // records before values, null strings among a list's used elements.
  PlayerPrefsData want;
  want.DeviceID = "Tablet";
  want.lvl_igraca = 4;
  want.brojKoina = 777;
  want.brojDijamanata = 9;
  want.brojStringova = 2;
  want.brojIntova = 1;
  // A null element reads as empty text and keeps its position, so keys and values stay paired by
  // index.
  want.kljuceviString = {"prazanKljuc", ""};
  want.vrednostiString = {"", "Srpski"};
  want.kljuceviInt = {"brojKoina"};
  want.vrednostiInt = {777};
  EXPECT_EQ(SaveRecordCodec::Decode(Fixture("foreign.bin")), want);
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
    // An accepted file yields an empty text, in which the expected words are not found, so
    // acceptance fails here as well.
    EXPECT_NE(Refusal(Fixture(c.file)).find(c.error), std::string::npos) << Refusal(Fixture(c.file));
  }
}

TEST(SaveRecordCodec, RefusesEveryTruncationAndTrailingBytes) {
  for (const char* name : {"written.bin", "shared.bin", "empty.bin", "inline.bin", "foreign.bin"}) {
    SCOPED_TRACE(name);
    std::vector<uint8_t> bytes = Fixture(name);
    // Tries each proper prefix, from no bytes at all to all but the last, so a reader that stops
    // once it has its members and ignores a missing end would be caught.
    for (size_t n = 0; n < bytes.size(); ++n)
      ASSERT_FALSE(Refusal(std::span(bytes).first(n)).empty()) << "accepted the first " << n << " bytes";
    bytes.push_back(0);
    EXPECT_NE(Refusal(bytes).find("data after the message end"), std::string::npos);
  }
}

TEST(SaveRecordCodec, RefusesDamagedStructure) {
  const std::vector<uint8_t> good = Fixture("written.bin");
  // Overwrites bytes in a copy without changing its length, so offsets found in the good record
  // stay valid.
  auto patched = [&](size_t at, std::vector<uint8_t> with) {
    std::vector<uint8_t> b = good;
    std::copy(with.begin(), with.end(), b.begin() + long(at));
    return b;
  };
  auto find = [&](std::vector<uint8_t> needle) {
    // Returns the first match, so a needle must be long enough to hit the intended record before
    // any chance repetition.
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
  // One byte for the kind of record, then a four-byte id with the low byte first: offset 0 changes
  // the kind, offset 1 the id.
  const size_t listOf5 = find({4, 5, 0, 0, 0});
  // After the kind and the id, the array length starts at offset 5 and the element type stands at
  // offset 9. Four 0xFF bytes as the length read as -1.
  const size_t intArray = find({15, 14, 0, 0, 0});
  const Case cases[] = {
      {"not a header", patched(0, {1}), "not a serialization header"},
      {"another version", patched(9, {2}), "unknown format version"},
      {"a member renamed", patched(kljuceviInt, {'K'}), "'KljuceviInt', not one of its members"},
      {"a count as a string", patched(find({1, 1, 0, 0}), {1, 1, 1, 0}), "wrong type"},
      {"the string list read as ints", patched(find({9, 5, 0, 0, 0}), {9, 8}), "which is not its list"},
      {"a reference to nothing", patched(find({9, 11, 0, 0, 0}), {9, 99}), "not defined"},
      {"the same id twice", patched(listOf5 + 1, {1}), "defined twice"},
      {"list size beyond its items", patched(find({9, 14, 0, 0, 0}) + 5, {5}), "larger than its item array"},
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

  // Two billion null keys take a few bytes; the list that claims them is refused, not filled.
  std::vector<uint8_t> nulls = good;
  const size_t emptyKeys = find({17, 15, 0, 0, 0, 0, 0, 0, 0});
  // The nine-byte empty array becomes fourteen bytes: the same kind and id, a length of 0x7FFFFFFF
  // (2,147,483,647), and one run of nulls with that same count.
  const std::vector<uint8_t> run = {17, 15, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 14, 0xFF, 0xFF, 0xFF, 0x7F};
  nulls.erase(nulls.begin() + long(emptyKeys), nulls.begin() + long(emptyKeys) + 9);
  nulls.insert(nulls.begin() + long(emptyKeys), run.begin(), run.end());
  // Looked up in the good record but used in the changed one, so it must lie before the replaced
  // array, whose five extra bytes shift what follows.
  const size_t floatKeysSize = find({9, 15, 0, 0, 0}) + 5;
  std::fill_n(nulls.begin() + long(floatKeysSize), 4, 0xFF);
  // Turns the size from -1 into 0x7FFFFFFF, equal to the array length, so neither a negative size
  // nor a list larger than its array is the reason for the refusal.
  nulls[floatKeysSize + 3] = 0x7F;
  EXPECT_NE(Refusal(nulls).find("holds more elements than the record has bytes"), std::string::npos) << Refusal(nulls);
}

}  // namespace
}  // namespace bamboo::test
