#pragma once
// The headless runner's script: one command a line, "AT VERB ARGS", AT in game seconds.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bamboo {

// The longest run, and the latest time of a command, in game seconds (more than 30 years).
inline constexpr double kMaxRunSeconds = 1e9;

struct ScriptCommand {
  double at = 0;
  std::string verb;
  std::vector<std::string> args;  // verb-specific, already checked
  int line = 0;
};

// A verb the script knows: its name, its arguments and what it does, as --help prints them.
struct RunnerVerb {
  std::string_view name;
  std::string_view arguments;
  std::string_view help;
};
// Every verb, in the order --help lists them; the parser takes exactly these.
std::span<const RunnerVerb> RunnerVerbs();

// Blank lines and lines starting with '#' are skipped. On a malformed line (a number that is not
// finite or out of its range included) returns nullopt and sets error to "LINE: message".
// Commands come back sorted by time, stable for equal times.
std::optional<std::vector<ScriptCommand>> ParseRunnerScript(const std::string& text, std::string& error);

}  // namespace bamboo
