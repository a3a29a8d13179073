#pragma once
// The saved-game record in the binary object format of [MS-NRBF], as stored games were written:
// a serialization header, the library record of the game's assembly, the record class
// "SaveLoadControll+PlayerPrefsData" with its 14 typed members, one generic list object
// (_items, _size, _version) per list, their item arrays, and the message end.
//
// The reader takes exactly this record, in every layout the format allows for it: class metadata
// reused by id, objects and strings referenced from several places or written on their own before
// or after their reference, members in any order, library records before any value, runs of
// nulls, null strings (read as empty wherever they stand), list capacities above their sizes, any
// assembly name. Anything else is refused with an error that
// says what and where; every length and count is checked against the bytes that remain, and the
// counts of the record against its lists.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/PlayerPrefsData.h"

namespace bamboo {

class SaveRecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveRecordCodec {
 public:
  static constexpr std::string_view kClassName = "SaveLoadControll+PlayerPrefsData";
  // The assembly named by the library record of what we write (a build setting).
  static const std::string_view kAssemblyName;

  // What Encode writes of a record: every string as UTF-8 text (a bad byte becomes U+FFFD, with a
  // log line) and each kind's count equal to the length of its key and value lists (the lists cut
  // to the count and to each other, with a log line), so that every reader takes it back.
  static PlayerPrefsData Normalized(const PlayerPrefsData& record);
  static std::vector<uint8_t> Encode(const PlayerPrefsData& record, std::string_view assemblyName = kAssemblyName);
  // Throws SaveRecordError.
  static PlayerPrefsData Decode(std::span<const uint8_t> bytes);

  SaveRecordCodec() = delete;
};

}  // namespace bamboo
