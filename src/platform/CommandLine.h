#pragma once
// The bamboo binary's options.
#include <optional>
#include <string>
#include <vector>

namespace bamboo {

struct CommandLine {
  bool headless = false;
  std::string dataDir;       // empty: the default data folder
  std::string resourceDir;   // empty: the resources the binary was built with
  double seconds = -1;       // game seconds to run (headless: required; the window: -1 runs until closed)
  std::string scriptFile;
  bool dump = false;
  std::string clock;         // ISO date-time; empty: now
  std::optional<unsigned long long> seed;
  bool devKeys = false;
  int screenWidth = 0;       // headless: the screen in pixels; 0: the window's default size
  int screenHeight = 0;
  bool downloads = false;    // headless: download from the web (the window game always does)
  std::string micFile;       // headless: a recording the microphone hears
  std::string audioOutFile;  // headless: a WAV file of everything the game plays
  bool verbose = false;      // the game's debug lines too (which animation or sound starts)
  bool help = false;
};

// Parses argv; on failure returns nullopt and sets error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string Usage();
// Usage, then every option and script verb explained, and the exit statuses.
std::string Help();

}  // namespace bamboo
