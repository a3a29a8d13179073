#pragma once
// Standard Base64 (the "+" and "/" alphabet, "=" padding, no line breaks).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bamboo::Base64 {

std::string Encode(std::span<const uint8_t> bytes);
// Nullopt for text that is not padded Base64: a length that is not a multiple of four, a
// character outside the alphabet, or padding anywhere but at the end.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace bamboo::Base64
