#pragma once
// Friend ids come from the social network, outside the game. Only ids of 1 to 64 characters from
// A-Z a-z 0-9 _ - may become part of a file path or a stored key; anything else ("../x", "a/b",
// an empty id) is refused with a log line, so no outside id can reach another file or key.
#include <string_view>

namespace bamboo {

class SigurniId {
 public:
  static constexpr size_t kNajduzi = 64;

  // True when the id may be used in a path or key; otherwise logs "friend id refused" with `gde`
  // (what it was meant for) and returns false.
  static bool Dozvoljen(std::string_view id, std::string_view gde);
  // The same test without a log line.
  static bool Ispravan(std::string_view id);

  SigurniId() = delete;
};

}  // namespace bamboo
