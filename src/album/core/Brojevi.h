#pragma once
// Counts the album reads back from the key store are brought into range where they are read: never
// below 0, and sums that stop at a limit instead of overflowing.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/state/KeyStore.h"

namespace bamboo::album {

// No count of bags, bought bags or placements comes near this.
inline constexpr int kNajviseBrojaca = 99'999'999;

inline int Opseg(int64_t v, int64_t limit = kNajviseBrojaca) {
  return static_cast<int>(std::clamp<int64_t>(v, 0, limit));
}
inline int Zbir(int a, int b, int64_t limit = kNajviseBrojaca) { return Opseg(int64_t(a) + b, limit); }
// A stored count, with its default when missing, within 0 .. limit.
inline int Broj(std::string_view key, int defaultValue) { return Opseg(KeyStore::GetInt(key, defaultValue)); }

}  // namespace bamboo::album
