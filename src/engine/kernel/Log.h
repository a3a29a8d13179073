#pragma once
// One sink for the game's diagnostic lines. The binary writes them to stderr; tests capture them.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace bamboo {

// Debug: the game's own tracing (which animation or sound starts), printed only in a verbose run.
enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  // A line longer than this is cut and ends with its full length: one value of megabytes would
  // otherwise make a log of megabytes.
  static constexpr size_t kMaxLine = 2000;
  static constexpr size_t kMaxValue = 200;

  static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  // Whether stderr shows the debug lines (off by default). A sink of its own gets every line.
  static void SetVerbose(bool verbose);
  static bool Verbose();

  // Replaces the sink; returns the previous one. An empty sink restores stderr.
  static Sink SetSink(Sink sink);

  // A value from outside as a line shows it: control characters escaped, cut after `max` bytes
  // with its length.
  static std::string Printable(std::string_view value, size_t max = kMaxValue);

  template <class... Args>
  static std::string Cat(Args&&... args) {
    std::ostringstream s;
    (s << ... << args);
    return s.str();
  }
};

// Collects every line written while it lives; restores the previous sink on destruction.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view needle) const;
  size_t Count(std::string_view needle) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  Log::Sink previous_;
};

}  // namespace bamboo
