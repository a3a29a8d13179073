#pragma once
// Typed arrays kept under one key of the key store, as the Base64 text of a byte block whose first
// byte names the element type (1 int, 2 bool, 5 three-float vector). Saved games copy these
// strings as they are, so the block layout is fixed byte for byte; numbers are little-endian on
// every device:
//   bool:   02, count (int32), then one bit per element from byte 5, lowest bit first
//   int:    01, then each element as int32
//   vector: 05, then x, y, z of each element as IEEE-754 singles
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Math.h"

namespace bamboo {

class ArrayStore {
 public:
  static constexpr uint8_t kTypeInt = 1;
  static constexpr uint8_t kTypeBool = 2;
  static constexpr uint8_t kTypeVector3 = 5;
  // A stored bool count above this is read as corrupt: no catalogue comes near it, and a damaged
  // or foreign value must not make the game allocate gigabytes of flags.
  static constexpr int kMaxBoolCount = 1 << 20;

  static bool WriteBoolArray(std::string_view key, const std::vector<bool>& values);
  static bool WriteIntArray(std::string_view key, const std::vector<int>& values);
  static bool WriteVector3Array(std::string_view key, const std::vector<Vec3>& values);

  // A missing key gives `size` copies of the default; a bad stored value is logged and read as an
  // empty array (the stored value stays as it is).
  static std::vector<bool> ReadBoolArray(std::string_view key, bool defaultValue, int size);
  static std::vector<int> ReadIntArray(std::string_view key, int defaultValue, int size);
  // Empty when the key is missing.
  static std::vector<Vec3> ReadVector3Array(std::string_view key);

  // The stored text of an array, and its decoding; a decoding failure is logged under the key.
  static std::string EncodeBoolArray(const std::vector<bool>& values);
  static std::string EncodeIntArray(const std::vector<int>& values);
  static std::string EncodeVector3Array(const std::vector<Vec3>& values);
  static std::vector<bool> DecodeBoolArray(std::string_view key, std::string_view text);
  static std::vector<int> DecodeIntArray(std::string_view key, std::string_view text);
  static std::vector<Vec3> DecodeVector3Array(std::string_view key, std::string_view text);

  ArrayStore() = delete;
};

}  // namespace bamboo
