/*
 * Turns arrays into typed byte blocks, wraps them in Base64 and keeps the text in KeyStore;
 * reading runs the same path backwards. The Read methods test HasKey first, so a missing key never
 * reaches the decoder. Decoding checks the Base64, then the block size, then the type byte, and
 * gives an empty array at the first failure. A caller therefore sees the same result for a damaged
 * value and for a stored empty array; only the log tells them apart.
 */
#include "core/state/ArrayStore.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/state/Base64.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/Log.h"

namespace bamboo {

namespace {

// Shifting byte by byte makes the layout independent of the device's own byte order: 0x01020304 is
// stored as 04 03 02 01. The caller must have sized the block so that at + 3 lies inside it.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
  b[at + 2] = uint8_t(v >> 16);
  b[at + 3] = uint8_t(v >> 24);
}
uint32_t GetU32(const std::vector<uint8_t>& b, size_t at) {
  // Each byte is widened before its shift; left as uint8_t it would be promoted to a signed int,
  // where 128 or more shifted by 24 does not fit.
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
// bit_cast moves the bit pattern unchanged, so negative zero and NaN payloads are not altered by a
// numeric conversion.
void PutFloat(std::vector<uint8_t>& b, size_t at, float f) { PutU32(b, at, std::bit_cast<uint32_t>(f)); }
float GetFloat(const std::vector<uint8_t>& b, size_t at) { return std::bit_cast<float>(GetU32(b, at)); }

void LogCorrupt(std::string_view key) { Log::Error(Log::Cat("Corrupt preference file for ", key)); }

// Decodes the text; logs the key as corrupt when it is not Base64 at all (nothing the game writes).
std::optional<std::vector<uint8_t>> Bytes(std::string_view key, std::string_view text) {
  auto bytes = Base64::Decode(text);
  if (!bytes) LogCorrupt(key);
  return bytes;
}

// For int and vector arrays: the element count, or -1 after logging why the block is unusable.
long ElementCount(std::string_view key, const std::vector<uint8_t>& bytes, size_t elementSize, uint8_t type,
                  std::string_view typeName) {
  // The empty test must come first, because size() - 1 would wrap around on an empty block. The
  // type byte is left out of the division: with 12-byte elements, 25 bytes hold (25 - 1) / 12 = 2
  // vectors, while 24 bytes are corrupt.
  if (bytes.empty() || (bytes.size() - 1) % elementSize != 0) {
    LogCorrupt(key);
    return -1;
  }
  if (bytes[0] != type) {
    Log::Error(Log::Cat(key, " is not a ", typeName, " array"));
    return -1;
  }
  return long((bytes.size() - 1) / elementSize);
}

}  // namespace

std::string ArrayStore::EncodeBoolArray(const std::vector<bool>& values) {
  // Five header bytes, then the flags rounded up to whole bytes: 10 flags need (10 + 7) / 8 = 2,
  // so the block has 7. The zero fill matters, since the loop only sets bits for true.
  std::vector<uint8_t> b(5 + (values.size() + 7) / 8, 0);
  b[0] = kTypeBool;
  // Flag 10, for example, lands in byte 5 + 10 / 8 = 6 as bit 2, which adds 4 to that byte.
  for (size_t i = 0; i < values.size(); ++i)
    if (values[i]) b[5 + i / 8] |= uint8_t(1u << (i % 8));
  PutU32(b, 1, uint32_t(values.size()));
  return Base64::Encode(b);
}

std::string ArrayStore::EncodeIntArray(const std::vector<int>& values) {
  std::vector<uint8_t> b(1 + 4 * values.size());
  b[0] = kTypeInt;
  // The cast keeps the two's complement bits, so -1 becomes FF FF FF FF and comes back as -1
  // through int32_t in DecodeIntArray.
  for (size_t i = 0; i < values.size(); ++i) PutU32(b, 1 + 4 * i, uint32_t(values[i]));
  return Base64::Encode(b);
}

std::string ArrayStore::EncodeVector3Array(const std::vector<Vec3>& values) {
  std::vector<uint8_t> b(1 + 12 * values.size());
  b[0] = kTypeVector3;
  for (size_t i = 0; i < values.size(); ++i) {
    PutFloat(b, 1 + 12 * i, values[i].x);
    PutFloat(b, 5 + 12 * i, values[i].y);
    PutFloat(b, 9 + 12 * i, values[i].z);
  }
  return Base64::Encode(b);
}

std::vector<bool> ArrayStore::DecodeBoolArray(std::string_view key, std::string_view text) {
  auto bytes = Bytes(key, text);
  if (!bytes) return {};
  if (bytes->size() < 5) {
    LogCorrupt(key);
    return {};
  }
  if ((*bytes)[0] != kTypeBool) {
    Log::Error(Log::Cat(key, " is not a boolean array"));
    return {};
  }
  // Read as signed, a count with its top bit set turns negative and is refused before anything is
  // allocated.
  const int32_t count = int32_t(GetU32(*bytes, 1));
  if (count < 0 || count > kMaxBoolCount) {
    LogCorrupt(key);
    return {};
  }
  // Flags beyond the stored bits read as false; bits beyond the count are ignored.
  std::vector<bool> out(static_cast<size_t>(count), false);
  // The size check above guarantees at least 5 bytes, so this unsigned subtraction cannot wrap.
  const size_t bits = (bytes->size() - 5) * 8;
  for (size_t i = 0; i < out.size() && i < bits; ++i) out[i] = ((*bytes)[5 + i / 8] >> (i % 8)) & 1;
  return out;
}

std::vector<int> ArrayStore::DecodeIntArray(std::string_view key, std::string_view text) {
  auto bytes = Bytes(key, text);
  if (!bytes) return {};
  const long n = ElementCount(key, *bytes, 4, kTypeInt, "Int32");
  if (n < 0) return {};
  std::vector<int> out(static_cast<size_t>(n));
  for (size_t i = 0; i < out.size(); ++i) out[i] = int(int32_t(GetU32(*bytes, 1 + 4 * i)));
  return out;
}

std::vector<Vec3> ArrayStore::DecodeVector3Array(std::string_view key, std::string_view text) {
  auto bytes = Bytes(key, text);
  if (!bytes) return {};
  const long n = ElementCount(key, *bytes, 12, kTypeVector3, "Vector3");
  if (n < 0) return {};
  std::vector<Vec3> out(static_cast<size_t>(n));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = {GetFloat(*bytes, 1 + 12 * i), GetFloat(*bytes, 5 + 12 * i), GetFloat(*bytes, 9 + 12 * i)};
  return out;
}

bool ArrayStore::WriteBoolArray(std::string_view key, const std::vector<bool>& values) {
  // SetString reports nothing back, so the result is true in every case. KeyStore::Save is not
  // called here.
  KeyStore::SetString(key, EncodeBoolArray(values));
  return true;
}
bool ArrayStore::WriteIntArray(std::string_view key, const std::vector<int>& values) {
  KeyStore::SetString(key, EncodeIntArray(values));
  return true;
}
bool ArrayStore::WriteVector3Array(std::string_view key, const std::vector<Vec3>& values) {
  KeyStore::SetString(key, EncodeVector3Array(values));
  return true;
}

std::vector<bool> ArrayStore::ReadBoolArray(std::string_view key, bool defaultValue, int size) {
  // `size` counts only for a missing key; a stored array keeps its own length, which may differ.
  // max() stops a negative size from becoming a huge size_t.
  if (!KeyStore::HasKey(key)) return std::vector<bool>(size_t(std::max(size, 0)), defaultValue);
  return DecodeBoolArray(key, KeyStore::GetString(key));
}

std::vector<int> ArrayStore::ReadIntArray(std::string_view key, int defaultValue, int size) {
  if (!KeyStore::HasKey(key)) return std::vector<int>(size_t(std::max(size, 0)), defaultValue);
  return DecodeIntArray(key, KeyStore::GetString(key));
}

std::vector<Vec3> ArrayStore::ReadVector3Array(std::string_view key) {
  if (!KeyStore::HasKey(key)) return {};
  return DecodeVector3Array(key, KeyStore::GetString(key));
}

}  // namespace bamboo
