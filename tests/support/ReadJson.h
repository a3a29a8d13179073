#pragma once
// A data file of the game (comments allowed) read as JSON; null when it cannot be read.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace bamboo::test {

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {};
  return nlohmann::json::parse(in, nullptr, false, true);
}

}  // namespace bamboo::test
