#pragma once
// Numbers that arrive as text from outside (a look string, a count, a database field): only a
// whole decimal number, optionally signed, with nothing before or after it and within the range.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace bamboo {

class CeoBroj {
 public:
  template <class T = int>
  static std::optional<T> Procitaj(std::string_view t) {
    T n{};
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return n;
  }

  CeoBroj() = delete;
};

}  // namespace bamboo
