/*
 * Turns a PlayerPrefsData record into a .NET binary serialization stream and back. Encode first
 * normalizes the record, then a Writer appends the header, the library, the root object, the six
 * lists and finally their item arrays, numbering objects from one running counter. Decode hands
 * the bytes to a Reader, which works in two passes: it parses records into a map keyed by object
 * id, then follows the references from the root and copies out strings, numbers and lists.
 * References may therefore point forward or backward. Both sides take member names, order and
 * element types from the same tables, so a table change alters what is written and what is
 * accepted together. A stream that breaks a rule ends in a SaveRecordError, not in a partly filled
 * record.
 */
#include "core/state/SaveRecordCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/kernel/Log.h"

namespace bamboo {

// Set by the build (CMake cache variable BAMBOO_SAVE_ASSEMBLY).
const std::string_view SaveRecordCodec::kAssemblyName = BAMBOO_SAVE_ASSEMBLY;

namespace {

// Record types.
enum : uint8_t {
  // These values are the bytes found in the stream, so they can't be renumbered; the Reader
  // refuses a record type it doesn't list.
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleString = 17,
};

// Member (binary) types.
enum : uint8_t {
  // Each member of a class record has one of these bytes. Primitives and system classes are
  // followed later by extra type information; strings and string arrays have none.
  kTypePrimitive = 0,
  kTypeString = 1,
  kTypeSystemClass = 3,
  kTypeStringArray = 6,
  kTypePrimitiveArray = 7,
};

// Primitive types.
enum : uint8_t { kInt32 = 8, kSingle = 11 };

// Its integer value also serves as the key of the two maps in Encode, one for class metadata and
// one for empty arrays.
enum class Elem { String, Int32, Single };

// Shared by writing and reading. It ends with the two opening brackets, so what follows directly
// is the element type name.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
// Used for writing only: ListElem stops at the first comma and accepts another qualifier.
constexpr std::string_view kSystemQualifier =
    ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string_view ElemTypeName(Elem e) {
  switch (e) {
    case Elem::String: return "System.String";
    case Elem::Int32: return "System.Int32";
    case Elem::Single: return "System.Single";
  }
  return "";
}

// For Int32 this gives the prefix, then "System.Int32", the qualifier and the two closing
// brackets, the shape ListElem takes apart again.
std::string ListClassName(Elem e) {
  return std::string(kListPrefix) + std::string(ElemTypeName(e)) + std::string(kSystemQualifier) + "]]";
}

// The element type of a generic list class name, whatever assembly qualifies the argument.
std::optional<Elem> ListElem(std::string_view name) {
  // The prefix holds no closing brackets, so it can't overlap the suffix: a name that passes both
  // tests is long enough for the subtraction below not to wrap.
  if (!name.starts_with(kListPrefix) || !name.ends_with("]]")) return std::nullopt;
  std::string_view arg = name.substr(kListPrefix.size(), name.size() - kListPrefix.size() - 2);
  // Without a comma, find gives npos and substr takes the whole argument, so an unqualified type
  // name is recognised too.
  const size_t comma = arg.find(',');
  const std::string_view type = arg.substr(0, comma);
  for (Elem e : {Elem::String, Elem::Int32, Elem::Single})
    if (type == ElemTypeName(e)) return e;
  return std::nullopt;
}

// The position in this table is the member's index throughout the codec: 0 and 1 are strings, 2 to
// 7 ints, 8 to 13 lists. Encode writes values by these groups and the Reader subtracts the group
// sizes to find its slot, so a new member must go into its group and the counts below must follow.
constexpr std::array<std::string_view, 14> kRootMembers = {
    "DeviceID",      "vremeFajla",      "lvl_igraca",  "brojKoina",    "brojDijamanata",
    "brojStringova", "brojIntova",      "brojFloatova", "kljuceviString", "vrednostiString",
    "kljuceviInt",   "vrednostiInt",    "kljuceviFloat", "vrednostiFloat"};
constexpr int kRootStrings = 2;
constexpr int kRootInts = 6;
constexpr int kRootLists = 6;
// Element type of each list in table order: entry 3 belongs to member 11, since 3 + 2 + 6 = 11.
// Key lists are strings even where their values are numbers.
constexpr std::array<Elem, kRootLists> kRootListElems = {Elem::String, Elem::String, Elem::String,
                                                         Elem::Int32,  Elem::String, Elem::Single};
// The Reader switches on these positions: 0 is the item array, 1 the number of items in use, 2 the
// version.
constexpr std::array<std::string_view, 3> kListMembers = {"_items", "_size", "_version"};

// ---------------------------------------------------------------------------------------------
// Writing

class Writer {
 public:
  std::vector<uint8_t> out;

  void U8(uint8_t v) { out.push_back(v); }
  // Lowest byte first, whatever the machine's byte order: 300 becomes 2C 01 00 00. Going through
  // uint32_t keeps the shifts well defined for negative values.
  void I32(int32_t v) {
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(u >> (8 * i)));
  }
  // The bit pattern is written, not a decimal form, so a float comes back exactly as it was
  // stored.
  void F32(float f) { I32(std::bit_cast<int32_t>(f)); }
  // A length-prefixed string: the byte count goes out seven bits at a time, low part first, with
  // the top bit set while more follows. A length of 300 gives AC 02. The do-while makes an empty
  // string write its single 0 byte.
  void Lps(std::string_view s) {
    uint32_t n = uint32_t(s.size());
    do {
      uint8_t b = n & 0x7F;
      n >>= 7;
      if (n) b |= 0x80;
      out.push_back(b);
    } while (n);
    out.insert(out.end(), s.begin(), s.end());
  }
  // Picks the shortest record for a run of nulls in a string array. Five strings in a capacity of
  // 8 leave three nulls, written as the two bytes 13 and 3; a full array has none and writes
  // nothing.
  void Nulls(int32_t n) {
    if (n == 1) {
      U8(kObjectNull);
    } else if (n > 1 && n < 256) {
      U8(kObjectNullMultiple256);
      U8(uint8_t(n));
    } else if (n >= 256) {
      U8(kObjectNullMultiple);
      I32(n);
    }
  }
};

// The length of the well-formed UTF-8 sequence at the start of `s`; 0 when there is none.
size_t Utf8SequenceLength(std::span<const uint8_t> s) {
  // Needs at least one byte; both callers only pass a span that starts before the end of the text.
  const uint8_t c = s[0];
  int extra;
  uint32_t cp;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    return 0;
  }
  // The lead byte and its `extra` followers must all be present: a three-byte lead with only two
  // bytes left is refused before s[2] is touched.
  if (s.size() <= size_t(extra)) return 0;
  for (int k = 1; k <= extra; ++k) {
    if ((s[k] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (s[k] & 0x3F);
  }
  // Smallest code point that needs each sequence length. C0 80 decodes to 0, below the 0x80 needed
  // for two bytes, and is refused as overlong; surrogates and values above 0x10FFFF are refused
  // with it.
  static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return size_t(extra) + 1;
}

// Empty text counts as valid, since the loop has nothing to refuse.
bool ValidUtf8(std::span<const uint8_t> s) {
  for (size_t i = 0; i < s.size();) {
    const size_t n = Utf8SequenceLength(s.subspan(i));
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// A view of the same characters, not a copy: the text must outlive the span.
std::span<const uint8_t> Bytes(std::string_view s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// The text with every byte that starts no well-formed sequence replaced by U+FFFD; `what` names
// it in the log line.
std::string ValidUtf8Text(std::string_view text, std::string_view what) {
  const auto bytes = Bytes(text);
  // Valid text, the usual case, is returned unchanged and without a log line.
  if (ValidUtf8(bytes)) return std::string(text);
  std::string out;
  for (size_t i = 0; i < bytes.size();) {
    const size_t n = Utf8SequenceLength(bytes.subspan(i));
    if (n == 0) {
      // Only one byte is skipped, so decoding can pick up again at the next one. A three-byte
      // sequence cut to two bytes therefore becomes two replacement characters.
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  Log::Warning(Log::Cat("save record: ", what, " is not UTF-8 text; its bad bytes are written as U+FFFD"));
  return out;
}

// Capacity as a list grown by adding one element at a time has it.
int32_t Capacity(size_t size) {
  // An empty list has no capacity at all; without this line the minimum of 4 would apply, and
  // Encode would pad empty arrays.
  if (size == 0) return 0;
  // Starts at 4 and doubles: 3 items give 4, 5 give 8 and 9 give 16.
  return int32_t(std::max<size_t>(4, std::bit_ceil(size)));
}

}  // namespace

// Brings a record into a form the Reader accepts: valid UTF-8 text, and counts equal to the
// lengths of their lists. Mismatches are cut down and logged, so a save still succeeds; the input
// itself is left as it was.
PlayerPrefsData SaveRecordCodec::Normalized(const PlayerPrefsData& in) {
  PlayerPrefsData r;
  r.DeviceID = ValidUtf8Text(in.DeviceID, "DeviceID");
  r.vremeFajla = ValidUtf8Text(in.vremeFajla, "vremeFajla");
  r.lvl_igraca = in.lvl_igraca;
  r.brojKoina = in.brojKoina;
  r.brojDijamanata = in.brojDijamanata;
  // Readers take the first `count` entries of each list: what lies past them is no part of the
  // record, and a count past a list would be refused.
  auto entries = [](int count, size_t keys, size_t values, std::string_view name) {
    // A negative count becomes 0 before the cast, which would otherwise make it huge. With a count
    // of 5, 4 keys and 5 values, 4 entries remain, so each key that is written has its value.
    const size_t n = std::min({size_t(std::max(count, 0)), keys, values});
    if (count < 0 || size_t(count) != keys || size_t(count) != values)
      Log::Warning(Log::Cat("save record: ", name, " is ", count, " for ", keys, " keys and ", values,
                            " values; ", n, " entries are written"));
    return n;
  };
  // Copies the first n texts, repairing each; used for text values as well as for keys. A logged
  // name carries the index, such as kljuceviInt[3].
  auto keys = [](const std::vector<std::string>& from, size_t n, std::string_view list) {
    std::vector<std::string> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) out.push_back(ValidUtf8Text(from[i], Log::Cat(list, "[", i, "]")));
    return out;
  };
  const size_t s = entries(in.brojStringova, in.kljuceviString.size(), in.vrednostiString.size(), "brojStringova");
  const size_t i = entries(in.brojIntova, in.kljuceviInt.size(), in.vrednostiInt.size(), "brojIntova");
  const size_t f = entries(in.brojFloatova, in.kljuceviFloat.size(), in.vrednostiFloat.size(), "brojFloatova");
  // The counts are replaced by the lengths really kept, as the Reader refuses a count larger than
  // its lists.
  r.brojStringova = int(s);
  r.brojIntova = int(i);
  r.brojFloatova = int(f);
  r.kljuceviString = keys(in.kljuceviString, s, "kljuceviString");
  r.vrednostiString = keys(in.vrednostiString, s, "vrednostiString");
  r.kljuceviInt = keys(in.kljuceviInt, i, "kljuceviInt");
  r.vrednostiInt.assign(in.vrednostiInt.begin(), in.vrednostiInt.begin() + long(i));
  r.kljuceviFloat = keys(in.kljuceviFloat, f, "kljuceviFloat");
  r.vrednostiFloat.assign(in.vrednostiFloat.begin(), in.vrednostiFloat.begin() + long(f));
  return r;
}

// Object ids are handed out in writing order: root 1, library 2, the two strings 3 and 4, the
// lists 5 to 10, then the item arrays and last the strings inside them. The order of the blocks
// below is the stream layout, so moving one changes the format.
std::vector<uint8_t> SaveRecordCodec::Encode(const PlayerPrefsData& record, std::string_view assemblyName) {
  const PlayerPrefsData r = Normalized(record);
  Writer w;
  int32_t nextId = 1;
  const int32_t rootId = nextId++;
  const int32_t libraryId = nextId++;

  w.U8(kHeader);
  // The Reader takes this id as the one the record object must carry; the header id after it is
  // read and ignored, and the version pair must be 1 and 0.
  w.I32(rootId);
  w.I32(-1);
  w.I32(1);
  w.I32(0);

  // Must precede the root object, whose class record names this library: the Reader looks the id
  // up at once.
  w.U8(kBinaryLibrary);
  w.I32(libraryId);
  w.Lps(ValidUtf8Text(assemblyName, "the assembly name"));

  w.U8(kClassWithMembersAndTypes);
  w.I32(rootId);
  w.Lps(kClassName);
  w.I32(int32_t(kRootMembers.size()));
  for (auto m : kRootMembers) w.Lps(m);
  // All type bytes come first, as one block. The extra information follows in the same member
  // order: nothing for the strings, a primitive type for each int, a class name for each list.
  for (int i = 0; i < kRootStrings; ++i) w.U8(kTypeString);
  for (int i = 0; i < kRootInts; ++i) w.U8(kTypePrimitive);
  for (int i = 0; i < kRootLists; ++i) w.U8(kTypeSystemClass);
  for (int i = 0; i < kRootInts; ++i) w.U8(kInt32);
  for (Elem e : kRootListElems) w.Lps(ListClassName(e));
  w.I32(libraryId);

  for (const std::string* s : {&r.DeviceID, &r.vremeFajla}) {
    w.U8(kBinaryObjectString);
    w.I32(nextId++);
    w.Lps(*s);
  }
  // Raw values with no record byte in front, since the metadata already declared them as Int32.
  // The order must match members 2 to 7.
  for (int v : {r.lvl_igraca, r.brojKoina, r.brojDijamanata, r.brojStringova, r.brojIntova, r.brojFloatova})
    w.I32(v);
  std::array<int32_t, kRootLists> listIds{};
  // The list ids are reserved here, so the root can point to lists that are written only after it.
  for (auto& id : listIds) {
    id = nextId++;
    w.U8(kMemberReference);
    w.I32(id);
  }

  // The lists, in member order. The first list of each element type carries the class metadata;
  // later ones point back to it. Empty lists share one empty item array per element type, as the
  // lists of the standard library do.
  struct Items {
    Elem elem;
    size_t index;  // which list of the record
    int32_t id;
  };
  std::vector<Items> arrays;
  std::unordered_map<int, int32_t> metadataOf;  // Elem -> object id of its class record
  std::unordered_map<int, int32_t> emptyArrayOf;
  // Same order as kRootListElems: the loops below use one index k for ids, element types and
  // sizes.
  const std::array<size_t, kRootLists> sizes = {r.kljuceviString.size(), r.vrednostiString.size(),
                                                r.kljuceviInt.size(),    r.vrednostiInt.size(),
                                                r.kljuceviFloat.size(),  r.vrednostiFloat.size()};
  for (int k = 0; k < kRootLists; ++k) {
    const Elem e = kRootListElems[k];
    // Lists 0, 3 and 5 are the first of their element type and write full metadata. Lists 1, 2 and
    // 4 only name the object id of list 0.
    auto meta = metadataOf.find(int(e));
    if (meta != metadataOf.end()) {
      w.U8(kClassWithId);
      w.I32(listIds[k]);
      w.I32(meta->second);
    } else {
      metadataOf[int(e)] = listIds[k];
      w.U8(kSystemClassWithMembersAndTypes);
      w.I32(listIds[k]);
      w.Lps(ListClassName(e));
      w.I32(int32_t(kListMembers.size()));
      for (auto m : kListMembers) w.Lps(m);
      w.U8(e == Elem::String ? kTypeStringArray : kTypePrimitiveArray);
      w.U8(kTypePrimitive);
      w.U8(kTypePrimitive);
      // Extra type information in member order: the element type of a number array (a string array
      // has none), then Int32 for `_size` and for `_version`.
      if (e != Elem::String) w.U8(e == Elem::Int32 ? kInt32 : kSingle);
      w.U8(kInt32);
      w.U8(kInt32);
    }
    int32_t itemsId;
    // With all lists empty only three arrays are written: ids 11, 12 and 13 for strings, ints and
    // floats. A list that has items gets its own array.
    if (sizes[k] == 0 && emptyArrayOf.contains(int(e))) {
      itemsId = emptyArrayOf[int(e)];
    } else {
      itemsId = nextId++;
      if (sizes[k] == 0) emptyArrayOf[int(e)] = itemsId;
      // Arrays are queued and written after the last list record, so their ids are fixed before
      // their content goes out.
      arrays.push_back({e, size_t(k), itemsId});
    }
    w.U8(kMemberReference);
    w.I32(itemsId);
    w.I32(int32_t(sizes[k]));
    w.I32(int32_t(sizes[k]));  // one change per element added
  }

  // The null entries stand at the two number lists. They are not dereferenced, because the loop
  // looks here only for arrays whose element type is String.
  const std::array<const std::vector<std::string>*, kRootLists> stringLists = {
      &r.kljuceviString, &r.vrednostiString, &r.kljuceviInt, nullptr, &r.kljuceviFloat, nullptr};
  for (const Items& a : arrays) {
    const int32_t capacity = Capacity(sizes[a.index]);
    const int32_t size = int32_t(sizes[a.index]);
    if (a.elem == Elem::String) {
      w.U8(kArraySingleString);
      w.I32(a.id);
      w.I32(capacity);
      for (const std::string& s : *stringLists[a.index]) {
        w.U8(kBinaryObjectString);
        w.I32(nextId++);
        w.Lps(s);
      }
      // A string array is declared at full capacity, so its unused places have to be accounted
      // for; the Reader goes on reading elements until it has covered the declared length.
      w.Nulls(capacity - size);
    } else {
      w.U8(kArraySinglePrimitive);
      w.I32(a.id);
      w.I32(capacity);
      if (a.elem == Elem::Int32) {
        w.U8(kInt32);
        // One list each of ints and floats exists, so the values are taken from the record
        // directly. Number arrays have no null records; spare places are written as zeros, and the
        // list's size keeps them out on reading.
        for (int v : r.vrednostiInt) w.I32(v);
        for (int32_t i = size; i < capacity; ++i) w.I32(0);
      } else {
        w.U8(kSingle);
        for (float v : r.vrednostiFloat) w.F32(v);
        for (int32_t i = size; i < capacity; ++i) w.F32(0);
      }
    }
  }

  w.U8(kMessageEnd);
  // `w.out` is a member, not a local variable, so without the move the whole buffer would be
  // copied.
  return std::move(w.out);
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

// A member value that is an object: null, or the id of an object defined anywhere in the stream.
struct Ref {
  // A null reference is the starting state; `id` means something only once this is false.
  bool null = true;
  int32_t id = 0;
};

// Values are stored by table index, not by stream order, so what follows the parse needs no
// knowledge of how the writer ordered the members. Strings and lists are still unresolved
// references here.
struct RootObject {
  std::array<Ref, kRootStrings> strings;
  std::array<int32_t, kRootInts> ints{};
  std::array<Ref, kRootLists> lists;
};
struct ListObject {
  Elem elem;
  Ref items;
  int32_t size = 0;
  int32_t version = 0;
};
// Only the elements that are not null are kept, with their places: a run of nulls can stand for
// any number of elements in a few bytes.
struct StringArray {
  // Counts null places too, so it can be far larger than the number of stored elements.
  int32_t length = 0;
  std::vector<std::pair<int32_t, Ref>> elements;  // by place, ascending
};
struct IntArray {
  std::vector<int32_t> values;
};
struct FloatArray {
  std::vector<float> values;
};
using Object = std::variant<std::string, RootObject, ListObject, StringArray, IntArray, FloatArray>;

// What a class record declares, kept so that a later record can reuse it by id. `elem` applies
// only when `root` is false.
struct ClassMeta {
  bool root = false;
  Elem elem = Elem::String;  // lists
  // Other writers may list the members in another order: the member at each place of the stream,
  // as its index in kRootMembers or kListMembers.
  std::array<uint8_t, kRootMembers.size()> order{};
};

// Good for one Read. It keeps a view of the input, which must stay alive meanwhile, and its maps
// are filled during the parse and only looked up afterwards.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> data) : data_(data) {}

  PlayerPrefsData Read();

 private:
  // Does not return, so code after a failed check can rely on the condition. The position is where
  // reading stands, just past the last byte taken; for errors found while resolving, that is the
  // end of the stream.
  [[noreturn]] void Fail(std::string_view what) const {
    throw SaveRecordError("save record: " + std::string(what) + " (at byte " + std::to_string(pos_) + ")");
  }
  // Compares with the bytes left instead of adding to `pos_`, so a huge `n` can't overflow; `pos_`
  // moves only after this check and stays within the data.
  void Need(uint64_t n, std::string_view what) const {
    if (n > data_.size() - pos_) Fail("truncated: " + std::string(what) + " needs more bytes than remain");
  }
  uint8_t U8(std::string_view what) {
    Need(1, what);
    return data_[pos_++];
  }
  int32_t I32(std::string_view what) {
    Need(4, what);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return int32_t(v);
  }
  float F32(std::string_view what) { return std::bit_cast<float>(I32(what)); }
  int32_t Count(std::string_view what) {
    const int32_t n = I32(what);
    if (n < 0) Fail(std::string(what) + " is negative");
    return n;
  }
  std::string Lps(std::string_view what);

  // Strings, lists, arrays and the root share one id space. Refusing a second definition means
  // that a reference has one possible target, whatever the order of records.
  void Define(int32_t id, Object object) {
    if (id == 0) Fail("object id 0");
    if (!objects_.emplace(id, std::move(object)).second) Fail("object " + std::to_string(id) + " is defined twice");
  }

  void ReadLibrary() {
    const int32_t id = I32("library id");
    Lps("library name");  // any assembly
    if (!libraries_.insert(id).second) Fail("library " + std::to_string(id) + " is defined twice");
  }
  // The record type of a member's value. A library record may stand before any value.
  uint8_t SkipLibraries(std::string_view member) {
    uint8_t t = U8(member);
    while (t == kBinaryLibrary) {
      ReadLibrary();
      t = U8(member);
    }
    return t;
  }
  // The library must have been read already: unlike object references, library ids are not
  // resolved later.
  void CheckLibrary(int32_t id) {
    if (!libraries_.contains(id)) Fail("library " + std::to_string(id) + " is not defined");
  }

  int32_t ReadClass(uint8_t recordType, bool rootAllowed, std::optional<Elem> wantedList);
  ClassMeta ReadClassMetadata(uint8_t recordType);
  void ReadListClassName(Elem wanted, std::string_view member);
  int32_t ReadArray(uint8_t recordType, std::optional<Elem> wanted);
  Ref ReadStringValue(std::string_view member);
  Ref ReadObjectValue(std::string_view member, bool list, Elem elem);

  const std::string& ResolveString(Ref ref, std::string_view where);
  template <class T>
  void ResolveList(Ref ref, Elem elem, std::string_view member, std::vector<T>& out);

  std::span<const uint8_t> data_;
  size_t pos_ = 0;
  std::unordered_map<int32_t, Object> objects_;
  // Keyed by the object id of the class record that spelled the metadata out; records that reuse
  // it add no entry.
  std::unordered_map<int32_t, ClassMeta> metas_;
  std::unordered_set<int32_t> libraries_;
  // Lists and item arrays that the root's members lead to. Read compares it with `objects_` at the
  // end to find leftovers.
  std::unordered_set<int32_t> reached_;
  int32_t rootId_ = 0;
  bool rootSeen_ = false;
};

// Reads what Writer::Lps writes. The text is checked as UTF-8, so strings that reach the record
// need no further test.
std::string Reader::Lps(std::string_view what) {
  uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    const uint8_t b = U8(what);
    // The fifth byte may use only its low three bits: 28 + 3 = 31 bits, so the length fits a
    // positive int32. The mask also covers the continuation bit, which rules out a sixth byte and
    // a shift past the width of `length`.
    if (shift == 28 && (b & 0xF8)) Fail(std::string(what) + ": string length out of range");
    length |= uint32_t(b & 0x7F) << shift;
    if (!(b & 0x80)) break;
  }
  // Checked before the view and the copy are made, so a false length fails without a large
  // allocation.
  Need(length, what);
  const auto bytes = data_.subspan(pos_, length);
  if (!ValidUtf8(bytes)) Fail(std::string(what) + " is not UTF-8 text");
  pos_ += length;
  return std::string(bytes.begin(), bytes.end());
}

// The class name, member names and member types of a class record; checked against the root
// record and the three list classes, the only classes of a saved game.
ClassMeta Reader::ReadClassMetadata(uint8_t recordType) {
  const std::string name = Lps("class name");
  ClassMeta meta;
  if (name == SaveRecordCodec::kClassName) {
    meta.root = true;
  } else if (auto e = ListElem(name)) {
    meta.elem = *e;
  } else {
    Fail("unexpected class '" + name + "'");
  }
  // The record class comes from the game's library; the lists are system classes.
  if (meta.root != (recordType == kClassWithMembersAndTypes))
    Fail("class '" + name + "' is written with the wrong kind of class record");

  const std::span<const std::string_view> names =
      meta.root ? std::span<const std::string_view>(kRootMembers) : std::span<const std::string_view>(kListMembers);
  const size_t expected = names.size();
  const int32_t count = Count("member count");
  if (size_t(count) != expected)
    Fail("class '" + name + "' has " + std::to_string(count) + " members, not " + std::to_string(expected));
  // Every member once, in any order.
  std::array<bool, kRootMembers.size()> seen{};
  // The count was matched above and repeats are refused, so after this loop each member has been
  // named once. If a list names `_size` first, order[0] becomes 1.
  for (size_t i = 0; i < expected; ++i) {
    const std::string member = Lps("member name");
    const auto it = std::find(names.begin(), names.end(), member);
    if (it == names.end()) Fail("member " + std::to_string(i) + " of '" + name + "' is '" + member + "', not one of its members");
    const size_t c = size_t(it - names.begin());
    if (seen[c]) Fail("member " + member + " of '" + name + "' is named twice");
    seen[c] = true;
    meta.order[i] = uint8_t(c);
  }

  std::array<uint8_t, kRootMembers.size()> types{};
  // The type bytes stand together before any extra information, so they are all read before the
  // first check below can take its bytes.
  for (size_t i = 0; i < expected; ++i) types[i] = U8("member type");
  // The type each member must have, by its index in the member table, and the extra type
  // information that follows the type bytes in stream order.
  for (size_t i = 0; i < expected; ++i) {
    const size_t c = meta.order[i];
    const std::string member(names[c]);
    // Compares a byte already read, while `wantPrimitive` takes the next one from the stream. The
    // calls must therefore stay in member order, or later fields are misread.
    auto want = [&](uint8_t t) {
      if (types[i] != t) Fail("member " + member + " has the wrong type");
    };
    auto wantPrimitive = [&](uint8_t p) {
      if (U8("primitive type") != p) Fail("member " + member + " has the wrong primitive type");
    };
    if (meta.root) {
      if (c < kRootStrings) {
        want(kTypeString);
      } else if (c < kRootStrings + kRootInts) {
        want(kTypePrimitive);
        wantPrimitive(kInt32);
      } else {
        want(kTypeSystemClass);
        // Subtracting the 2 strings and 6 ints turns member index 11 into list 3, whose element
        // type is Int32.
        ReadListClassName(kRootListElems[c - kRootStrings - kRootInts], member);
      }
    } else if (c == 0) {
      if (meta.elem == Elem::String) {
        want(kTypeStringArray);
      } else {
        want(kTypePrimitiveArray);
        wantPrimitive(meta.elem == Elem::Int32 ? kInt32 : kSingle);
      }
    } else {
      want(kTypePrimitive);
      wantPrimitive(kInt32);
    }
  }
  // Closes the metadata of the root class only; system classes carry no library id.
  if (recordType == kClassWithMembersAndTypes) CheckLibrary(I32("library id"));
  return meta;
}

void Reader::ReadListClassName(Elem wanted, std::string_view member) {
  const std::string name = Lps("member class name");
  const auto e = ListElem(name);
  if (!e || *e != wanted) Fail("member " + std::string(member) + " is of class '" + name + "'");
}

// A class record and the values of its members; returns its object id.
int32_t Reader::ReadClass(uint8_t recordType, bool rootAllowed, std::optional<Elem> wantedList) {
  const int32_t id = I32("object id");
  ClassMeta meta;
  // Such a record has no metadata of its own and borrows that of an earlier class record, which
  // must already have been read.
  if (recordType == kClassWithId) {
    const int32_t metadataId = I32("metadata id");
    auto it = metas_.find(metadataId);
    if (it == metas_.end()) Fail("class metadata " + std::to_string(metadataId) + " is not defined");
    meta = it->second;
  } else {
    meta = ReadClassMetadata(recordType);
    if (!metas_.emplace(id, meta).second) Fail("class metadata " + std::to_string(id) + " is defined twice");
  }

  if (meta.root) {
    // `rootAllowed` is true only for top-level records until the root has been seen, so a second
    // root, one nested in a member or one whose id differs from the header's is refused.
    if (!rootAllowed || id != rootId_) Fail("the record object must come first, once, as the root");
    // Set before the members are read: a list written in place inside the root comes back through
    // this method and ReadArray, and both demand that the root has begun.
    rootSeen_ = true;
    RootObject root;
    // Goes through the stream's order but stores by table index: member 8 lands in lists[0], since
    // 8 - 2 - 6 = 0.
    for (size_t i = 0; i < kRootMembers.size(); ++i) {
      const size_t c = meta.order[i];
      if (c < kRootStrings)
        root.strings[c] = ReadStringValue(kRootMembers[c]);
      else if (c < kRootStrings + kRootInts)
        root.ints[c - kRootStrings] = I32(kRootMembers[c]);
      else
        root.lists[c - kRootStrings - kRootInts] =
            ReadObjectValue(kRootMembers[c], true, kRootListElems[c - kRootStrings - kRootInts]);
    }
    Define(id, std::move(root));
    return id;
  }
  if (!rootSeen_) Fail("a list comes before the record object");
  // Applies to lists written in place of a member. One standing on its own has no wanted type yet;
  // ResolveList checks it against the member that refers to it.
  if (wantedList && *wantedList != meta.elem) Fail("a list of the wrong element type");
  ListObject list{meta.elem, {}, 0, 0};
  for (size_t i = 0; i < kListMembers.size(); ++i) {
    switch (meta.order[i]) {
      case 0: list.items = ReadObjectValue("_items", false, meta.elem); break;
      case 1: list.size = I32("_size"); break;
      default: list.version = I32("_version"); break;
    }
  }
  Define(id, list);
  return id;
}

// An item array: strings, ints or floats, whichever the record type and its header say; when the
// array is written in place of a list's items, it must be of that list's element type. Returns its
// object id.
int32_t Reader::ReadArray(uint8_t recordType, std::optional<Elem> wanted) {
  if (!rootSeen_) Fail("an array comes before the record object");
  const int32_t id = I32("array id");
  const int32_t length = Count("array length");
  if (recordType == kArraySingleString) {
    if (wanted && *wanted != Elem::String) Fail("a string array where numbers belong");
    StringArray a;
    a.length = length;
    // No step in the loop header: a string or a single null advances by one, a run by its own
    // length. With length 8, five strings and a run of three, `i` goes from 5 straight to 8.
    for (int32_t i = 0; i < length;) {
      uint8_t t = U8("array element");
      while (t == kBinaryLibrary) {
        ReadLibrary();
        t = U8("array element");
      }
      if (t == kObjectNull) {
        ++i;
        continue;
      }
      if (t == kObjectNullMultiple256 || t == kObjectNullMultiple) {
        const int32_t n = t == kObjectNullMultiple256 ? U8("null count") : I32("null count");
        // A run must cover at least one place, since zero or a negative count would stall the loop
        // or move it back. `length - i` is positive here, so the comparison can't overflow.
        if (n < 1 || n > length - i) Fail("a run of nulls past the end of its array");
        i += n;
        continue;
      }
      Ref ref;
      ref.null = false;
      if (t == kBinaryObjectString) {
        ref.id = I32("string id");
        Define(ref.id, Lps("string"));
      } else if (t == kMemberReference) {
        // The string may be defined further on, so only the id is kept; ResolveString looks it up
        // after the parse.
        ref.id = I32("reference");
      } else {
        Fail("record type " + std::to_string(t) + " in a string array");
      }
      a.elements.emplace_back(i, ref);
      ++i;
    }
    Define(id, std::move(a));
    return id;
  }
  // kArraySinglePrimitive
  const uint8_t type = U8("primitive type");
  if (type != kInt32 && type != kSingle) Fail("an array of primitive type " + std::to_string(type));
  const Elem got = type == kInt32 ? Elem::Int32 : Elem::Single;
  if (wanted && *wanted != got) Fail("an item array of the wrong element type");
  // Done before the resize, so a length the stream can't back up costs no memory. The product is
  // taken in 64 bits because a large int32 length times 4 would not fit in 32.
  Need(uint64_t(length) * 4, "array elements");
  if (got == Elem::Int32) {
    IntArray a;
    a.values.resize(size_t(length));
    for (auto& v : a.values) v = I32("array element");
    Define(id, std::move(a));
  } else {
    FloatArray a;
    a.values.resize(size_t(length));
    for (auto& v : a.values) v = F32("array element");
    Define(id, std::move(a));
  }
  return id;
}

Ref Reader::ReadStringValue(std::string_view member) {
  const uint8_t t = SkipLibraries(member);
  Ref ref;
  // A null stays a null reference, and Read then leaves that text as a new PlayerPrefsData has it.
  if (t == kObjectNull) return ref;
  ref.null = false;
  if (t == kBinaryObjectString) {
    ref.id = I32("string id");
    Define(ref.id, Lps(member));
  } else if (t == kMemberReference) {
    ref.id = I32("reference");
  } else {
    Fail("record type " + std::to_string(t) + " for string member " + std::string(member));
  }
  return ref;
}

// A member that holds a list (in the record) or an item array (in a list): a reference to an
// object written elsewhere, null, or the object itself written in place.
Ref Reader::ReadObjectValue(std::string_view member, bool list, Elem elem) {
  const uint8_t t = SkipLibraries(member);
  Ref ref;
  if (t == kObjectNull) return ref;
  ref.null = false;
  if (t == kMemberReference) {
    ref.id = I32("reference");
    return ref;
  }
  if (list && (t == kClassWithId || t == kSystemClassWithMembersAndTypes || t == kClassWithMembersAndTypes)) {
    // Passing false for the root limits nesting to three levels: the root, a list in it, an item
    // array in the list. Recursion depth doesn't grow with the input.
    ref.id = ReadClass(t, false, elem);
  } else if (!list && (t == kArraySingleString || t == kArraySinglePrimitive)) {
    ref.id = ReadArray(t, elem);
  } else {
    Fail("record type " + std::to_string(t) + " for member " + std::string(member));
  }
  return ref;
}

// Gives a reference into `objects_`, which no longer changes once the parse is over. Callers pass
// only references that are not null.
const std::string& Reader::ResolveString(Ref ref, std::string_view where) {
  auto it = objects_.find(ref.id);
  if (it == objects_.end()) Fail(std::string(where) + " refers to object " + std::to_string(ref.id) + ", which is not defined");
  const auto* s = std::get_if<std::string>(&it->second);
  if (!s) Fail(std::string(where) + " refers to object " + std::to_string(ref.id) + ", which is not a string");
  return *s;
}

template <class T>
void Reader::ResolveList(Ref ref, Elem elem, std::string_view member, std::vector<T>& out) {
  out.clear();
  if (ref.null) return;  // a list the record never filled
  auto it = objects_.find(ref.id);
  if (it == objects_.end()) Fail(std::string(member) + " refers to object " + std::to_string(ref.id) + ", which is not defined");
  const auto* list = std::get_if<ListObject>(&it->second);
  if (!list || list->elem != elem) Fail(std::string(member) + " refers to object " + std::to_string(ref.id) + ", which is not its list");
  // Two members may share one list, or two lists one item array, as the writer's empty lists do;
  // marking an id twice has no effect.
  reached_.insert(ref.id);
  const std::string name = std::string(member) + "._items";
  if (list->size < 0) Fail(std::string(member) + " has a negative size");
  if (list->items.null) {
    if (list->size != 0) Fail(name + " is null");
    return;
  }
  auto at = objects_.find(list->items.id);
  if (at == objects_.end()) Fail(name + " refers to object " + std::to_string(list->items.id) + ", which is not defined");
  reached_.insert(list->items.id);
  const size_t size = size_t(list->size);
  if constexpr (std::is_same_v<T, std::string>) {
    const auto* a = std::get_if<StringArray>(&at->second);
    if (!a) Fail(name + " is not a string array");
    if (list->size > a->length) Fail(std::string(member) + " is larger than its item array");
    // A null element reads as an empty string, as a null string member does; a run of nulls is
    // short in the stream, so the number of elements is also held to the stream's length.
    if (size > data_.size()) Fail(std::string(member) + " holds more elements than the record has bytes");
    out.assign(size, std::string());
    for (const auto& [place, element] : a->elements) {
      // Elements are in ascending place, so the first one beyond the list's size ends the work.
      // What lies there is spare capacity and is not resolved.
      if (size_t(place) >= size) break;
      out[size_t(place)] = ResolveString(element, name);
    }
  } else {
    using Array = std::conditional_t<std::is_same_v<T, int>, IntArray, FloatArray>;
    const auto* a = std::get_if<Array>(&at->second);
    if (!a) Fail(name + " is not an array of its element type");
    // The array may be longer than the list but not shorter: a list of 5 in an array of 8 takes
    // the first 5 values and ignores the padding.
    if (size > a->values.size()) Fail(std::string(member) + " is larger than its item array");
    out.assign(a->values.begin(), a->values.begin() + long(size));
  }
}

// Parses up to the end record, then resolves, then checks that nothing is left over. The result is
// returned only after the last check.
PlayerPrefsData Reader::Read() {
  if (U8("header") != kHeader) Fail("not a serialization header");
  rootId_ = I32("root id");
  I32("header id");
  if (I32("major version") != 1 || I32("minor version") != 0) Fail("unknown format version");

  for (;;) {
    const uint8_t t = U8("record type");
    if (t == kMessageEnd) break;
    if (t == kBinaryLibrary) {
      ReadLibrary();
      continue;
    }
    if (t == kBinaryObjectString) {
      // A string written on its own and referenced from a member, before or after the reference.
      const int32_t id = I32("string id");
      // A string may even precede the root; class and array records may not.
      Define(id, Lps("string"));
      continue;
    }
    if (t == kClassWithMembersAndTypes || t == kSystemClassWithMembersAndTypes || t == kClassWithId) {
      ReadClass(t, !rootSeen_, std::nullopt);
    } else if (t == kArraySingleString || t == kArraySinglePrimitive) {
      // Its element type is checked against the list that uses it.
      ReadArray(t, std::nullopt);
    } else {
      Fail("unexpected record type " + std::to_string(t));
    }
    if (!rootSeen_) Fail("the stream does not start with the record object");
  }
  if (!rootSeen_) Fail("no record object before the message end");
  // The end record must be the last byte, so a stream with something appended is refused as a
  // whole.
  if (pos_ != data_.size()) Fail("data after the message end");

  // Can't fail here: the root was seen, its id was held to `rootId_`, and an id can't be defined
  // again.
  const auto& root = std::get<RootObject>(objects_.at(rootId_));
  PlayerPrefsData r;
  std::array<std::string*, kRootStrings> strings = {&r.DeviceID, &r.vremeFajla};
  for (int k = 0; k < kRootStrings; ++k)
    if (!root.strings[k].null) *strings[k] = ResolveString(root.strings[k], kRootMembers[k]);
  // Same order as members 2 to 7 of the table, matching the slots ReadClass filled.
  std::array<int*, kRootInts> ints = {&r.lvl_igraca,    &r.brojKoina,  &r.brojDijamanata,
                                      &r.brojStringova, &r.brojIntova, &r.brojFloatova};
  for (int k = 0; k < kRootInts; ++k) *ints[k] = root.ints[k];
  // List k is member 8 + k of the table; the name is used only in error messages.
  ResolveList(root.lists[0], Elem::String, kRootMembers[8], r.kljuceviString);
  ResolveList(root.lists[1], Elem::String, kRootMembers[9], r.vrednostiString);
  ResolveList(root.lists[2], Elem::String, kRootMembers[10], r.kljuceviInt);
  ResolveList(root.lists[3], Elem::Int32, kRootMembers[11], r.vrednostiInt);
  ResolveList(root.lists[4], Elem::String, kRootMembers[12], r.kljuceviFloat);
  ResolveList(root.lists[5], Elem::Single, kRootMembers[13], r.vrednostiFloat);

  // A list or array no member leads to means the stream holds more than a saved game, and it is
  // refused. Strings are exempt: they are not marked when resolved.
  for (const auto& [id, object] : objects_)
    if (!std::holds_alternative<std::string>(object) && !std::holds_alternative<RootObject>(object) &&
        !reached_.contains(id))
      Fail("object " + std::to_string(id) + " is not part of the record");

  // A count may be smaller than its lists, since users read only that many entries, but not
  // larger: 5 with 4 values would send them past the end.
  auto checkCount = [&](int count, size_t keys, size_t values, std::string_view name) {
    if (count < 0 || size_t(count) > keys || size_t(count) > values)
      Fail(std::string(name) + " is " + std::to_string(count) + " but its lists hold " + std::to_string(keys) +
           " keys and " + std::to_string(values) + " values");
  };
  checkCount(r.brojStringova, r.kljuceviString.size(), r.vrednostiString.size(), "brojStringova");
  checkCount(r.brojIntova, r.kljuceviInt.size(), r.vrednostiInt.size(), "brojIntova");
  checkCount(r.brojFloatova, r.kljuceviFloat.size(), r.vrednostiFloat.size(), "brojFloatova");
  return r;
}

}  // namespace

// Throws SaveRecordError when the bytes hold no valid record, so callers must be ready to catch
// it.
PlayerPrefsData SaveRecordCodec::Decode(std::span<const uint8_t> bytes) { return Reader(bytes).Read(); }

}  // namespace bamboo
