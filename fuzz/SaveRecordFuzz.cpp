// Feeds arbitrary bytes to the saved-game reader. It must either refuse them with SaveRecordError
// or return a record; a record it returns, written and read again, must come back as what the
// writer makes of it, and writing that again must give the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/state/SaveRecordCodec.h"
#include "engine/kernel/Log.h"

namespace {
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}
}  // namespace

// The writer's log lines about what it mends would drown the fuzzer's own output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bamboo::Log::SetSink([](bamboo::LogLevel, std::string_view) {});
  return 0;
}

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
  if (SaveRecordCodec::Encode(again) != bytes) std::abort();
  PlayerPrefsData a = SaveRecordCodec::Normalized(record), b = again;
  const bool floatsSame = SameBits(a.vrednostiFloat, b.vrednostiFloat);
  a.vrednostiFloat.clear();
  b.vrednostiFloat.clear();
  if (!(a == b) || !floatsSame) std::abort();
  return 0;
}
