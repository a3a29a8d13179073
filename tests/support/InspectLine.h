#pragma once
// Reading what a headless run printed: the JSON line of an `inspect`.
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace bamboo::test {

// The JSON line `inspect` printed the `n`-th time (from 0) for the object at `path`, or for an
// object whose path ends in "/" + `path`; null when there is none.
inline nlohmann::json InspectLine(const std::string& out, const std::string& path, int n = 0) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] != '{') continue;
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object()) continue;
    const std::string p = j.value("path", "");
    if ((p == path || (p.size() > path.size() && p.ends_with("/" + path))) && n-- == 0) return j;
  }
  return {};
}

// The entry of the first component of `type` in an inspect line; null when there is none.
inline nlohmann::json ComponentOf(const nlohmann::json& line, const std::string& type) {
  if (!line.is_object() || !line.contains("components")) return {};
  for (const auto& c : line["components"])
    if (c["type"] == type) return c;
  return {};
}

}  // namespace bamboo::test
