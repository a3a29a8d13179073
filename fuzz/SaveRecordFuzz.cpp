// Feeds arbitrary bytes to the saved-game reader. It must either refuse them with SaveRecordError
// or return a record; a record it returns must survive being written and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/state/SaveRecordCodec.h"

namespace {
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using bamboo::PlayerPrefsData;
  using bamboo::SaveRecordCodec;
  PlayerPrefsData record;
  try {
    record = SaveRecordCodec::Decode(std::span<const uint8_t>(data, size));
  } catch (const bamboo::SaveRecordError&) {
    return 0;
  }
  const auto bytes = SaveRecordCodec::Encode(record);
  const PlayerPrefsData again = SaveRecordCodec::Decode(bytes);
  PlayerPrefsData a = record, b = again;
  const bool floatsSame = SameBits(a.vrednostiFloat, b.vrednostiFloat);
  a.vrednostiFloat.clear();
  b.vrednostiFloat.clear();
  if (!(a == b) || !floatsSame) std::abort();
  return 0;
}
