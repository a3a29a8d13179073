#include "bridge/friends/SigurniId.h"

#include <string>

#include "engine/kernel/Log.h"

namespace bamboo {

bool SigurniId::Ispravan(std::string_view id) {
  if (id.empty() || id.size() > kNajduzi) return false;
  for (char c : id) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool SigurniId::Dozvoljen(std::string_view id, std::string_view gde) {
  if (Ispravan(id)) return true;
  // The id is shown cut and with its unprintable bytes as '?', so a hostile id cannot forge log lines.
  std::string shown;
  for (char c : id.substr(0, kNajduzi)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
  Log::Warning("friend id refused for " + std::string(gde) + ": \"" + shown + "\" (" + std::to_string(id.size()) +
               " bytes; only 1 to 64 of A-Z a-z 0-9 _ -)");
  return false;
}

}  // namespace bamboo
