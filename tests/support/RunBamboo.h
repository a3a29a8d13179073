#pragma once
// Runs a command (or the bamboo binary) and returns everything it printed, stdout and stderr.
#include <cstdio>
#include <string>
#include "BambooPaths.h"

namespace bamboo::test {

inline std::string RunCommand(const std::string& command, int* status = nullptr) {
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  std::string out;
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int s = pclose(p);
  if (status) *status = s;
  return out;
}

// `env` goes before the binary ("LC_ALL=C"), `args` after it. A headless run that names no seed
// gets seed 1, so that every run test plays the same game each time it runs.
inline std::string RunBamboo(const std::string& args, int* status = nullptr, const std::string& env = "") {
  const bool seeded = args.find("--headless") == std::string::npos || args.find("--seed") != std::string::npos;
  return RunCommand((env.empty() ? "" : env + " ") + BAMBOO_BINARY + (seeded ? " " : " --seed 1 ") + args, status);
}

// The sqlite3 tool's answer to a query of the stored state in a data folder.
inline std::string QueryPrefs(const std::string& dataDir, const std::string& query) {
  return RunCommand("sqlite3 " + dataDir + "/prefs.sqlite \"" + query + "\"");
}

}  // namespace bamboo::test
