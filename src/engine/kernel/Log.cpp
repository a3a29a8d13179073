/*
 * Passes each diagnostic line to one process-wide sink, or to stderr while that sink is empty.
 * Write drops unwanted debug lines, shortens overlong ones and then hands them over. LogCapture
 * installs a sink that stores lines in the object itself and puts the previous sink back at the
 * end, so nested captures must end in reverse order.
 */
#include "engine/kernel/Log.h"

#include <algorithm>
#include <cstdio>

namespace bamboo {

namespace {
// A function-local static is built on first call, so code that logs during static initialisation
// still finds a constructed sink.
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

bool& VerboseFlag() {
  static bool verbose = false;
  return verbose;
}

// The length of the longest start of `text` of at most `max` bytes that does not split a UTF-8
// character.
size_t CutAt(std::string_view text, size_t max) {
  // With "aé" (3 bytes) and max 2, byte 2 is a continuation byte, so n steps back to 1 and the é
  // is dropped whole.
  size_t n = std::min(max, text.size());
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

std::string CutNote(size_t length) { return "... (" + std::to_string(length) + " bytes in all)"; }
}  // namespace

std::string Log::Printable(std::string_view value, size_t max) {
  const size_t keep = CutAt(value, max);
  std::string out;
  out.reserve(keep + 32);
  for (unsigned char c : value.substr(0, keep)) {
    if (c >= 0x20 && c != 0x7F) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      // A newline becomes \x0A, so a value cannot break its log line in two.
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  if (keep < value.size()) out += CutNote(value.size());
  return out;
}

void Log::SetVerbose(bool verbose) { VerboseFlag() = verbose; }
bool Log::Verbose() { return VerboseFlag(); }

void Log::Write(LogLevel level, std::string_view line) {
  auto& sink = CurrentSink();
  if (!sink && level == LogLevel::Debug && !VerboseFlag()) return;
  // Declared outside the if because `line` points into it until the sink or fprintf is done.
  std::string cut;
  if (line.size() > kMaxLine) {
    cut.assign(line.substr(0, CutAt(line, kMaxLine)));
    cut += CutNote(line.size());
    line = cut;
  }
  if (sink) {
    sink(level, line);
    return;
  }
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view needle) const { return Count(needle) > 0; }

size_t LogCapture::Count(std::string_view needle) const {
  size_t n = 0;
  for (const auto& l : lines_)
    if (l.find(needle) != std::string::npos) ++n;
  return n;
}

}  // namespace bamboo
