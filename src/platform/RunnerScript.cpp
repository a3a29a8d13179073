#include "platform/RunnerScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace bamboo {

namespace {

// A finite decimal number within [low, high]: "nan", "inf" and values past the range are refused
// here, so that no verb converts a number it cannot hold.
bool ParseNumber(const std::string& s, double& out, double low, double high) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out) && out >= low && out <= high;
}

// Screen coordinates: far outside the screen is still a position, but one a float holds exactly
// enough.
constexpr double kMaxPixel = 1e6;
// Finger ids of the touch verb; a phone knows about ten fingers.
constexpr double kMaxFinger = 9;
// A pinch moves its fingers this many times between the press and the release.
constexpr int kPinchSteps = 10;
constexpr double kPinchSeconds = 0.5;

// About 3,000 years either way; the device clock stops at its own limits anyway.
constexpr double kMaxClockStep = 1e11;

bool KnownKey(std::string key) {
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char ch) { return std::tolower(ch); });
  if (key.size() == 1) return (key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9');
  for (const char* name : {"back", "escape", "space", "return", "backspace", "tab", "left", "right", "up", "down"})
    if (key == name) return true;
  return false;
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

std::string Format(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// The rest of the line after the first n words, trimmed: names may contain spaces.
std::string RestAfter(const std::string& line, size_t words) {
  size_t pos = 0;
  for (size_t i = 0; i < words; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return "";
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return "";
  size_t end = line.find_last_not_of(" \t\r");
  return line.substr(pos, end - pos + 1);
}

// A value the runner can convert to its kind without failing: an int or float in range, true or
// false, or any string.
bool IsValueOfKind(const std::string& kind, const std::string& value) {
  const char* end = value.data() + value.size();
  if (kind == "int") {
    int i;
    auto [p, e] = std::from_chars(value.data(), end, i);
    return e == std::errc() && p == end;
  }
  if (kind == "float") {
    float f;
    auto [p, e] = std::from_chars(value.data(), end, f);
    return e == std::errc() && p == end && std::isfinite(f);
  }
  if (kind == "bool") return value == "true" || value == "false";
  return kind == "string";
}

constexpr RunnerVerb kVerbs[] = {
    {"tap", "NAME", "press and release on the active collider of that name"},
    {"press", "X Y", "the pointer goes down, in screenshot pixels (origin top-left)"},
    {"move", "X Y", "the pointer moves (while down: a drag)"},
    {"release", "X Y", "the pointer goes up"},
    {"touch", "ID press|move|release X Y",
     "finger ID (0 to 9) of a multi-touch gesture goes down, moves or\n"
     "goes up; finger 0 is also the pointer"},
    {"pinch", "X Y FROM TO [SECONDS]",
     "fingers 0 and 1 on a level line through X Y, FROM pixels apart,\n"
     "move evenly until TO apart after SECONDS (0.5), and lift"},
    {"key", "NAME",
     "back, a letter or digit, space, return, backspace, tab, left, right,\n"
     "up, down (a letter, digit or space is also typed into a text field that\n"
     "has focus)"},
    {"type", "TEXT", "TEXT typed at once into the text field that has focus"},
    {"host", "METHOD [ARG]", "a callback of the host app to the game's bridge"},
    {"pause", "", "the app going to the background"},
    {"resume", "", "the app coming back from the background"},
    {"advance-clock", "SECONDS", "time away; negative sets the device clock back"},
    {"screenshot", "FILE.png", "the current frame (the folder must exist)"},
    {"mic", "FILE.wav", "the microphone hears this recording next (after any before it)"},
    {"dump", "", "the scene and every active object"},
    {"memory", "", "the process's resident memory: memory AT s: N kB"},
    {"inspect", "PATH", "one JSON line: the active object at PATH and its components' fields"},
    {"prefs-set", "int|float|string KEY VALUE", "puts a value into the stored state"},
    {"prefs-get", "int|float|string KEY", "prints a value of the stored state"},
    {"send", "OBJECT METHOD [int|float|string|bool VALUE]", "a method by name on an active object"},
};

}  // namespace

std::span<const RunnerVerb> RunnerVerbs() { return kVerbs; }

std::optional<std::vector<ScriptCommand>> ParseRunnerScript(const std::string& text, std::string& error) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto words = Split(line);
    if (words.empty() || words[0][0] == '#') continue;
    auto fail = [&](const std::string& msg) {
      error = std::to_string(n) + ": " + msg;
      return std::nullopt;
    };
    ScriptCommand c;
    c.line = n;
    if (!ParseNumber(words[0], c.at, 0, kMaxRunSeconds))
      return fail("'" + words[0] + "' is not a time in seconds (0 to " + Format(kMaxRunSeconds) + ")");
    if (words.size() < 2) return fail("a verb is missing after the time");
    c.verb = words[1];
    const std::string& v = c.verb;
    if (std::none_of(std::begin(kVerbs), std::end(kVerbs), [&](const RunnerVerb& k) { return k.name == v; }))
      return fail("unknown verb '" + v + "'");
    size_t argc = words.size() - 2;
    if (v == "tap" || v == "key" || v == "type" || v == "screenshot" || v == "inspect" || v == "mic") {
      std::string rest = RestAfter(line, 2);
      if (rest.empty()) return fail(v + " needs one argument");
      if (v == "key" && argc != 1) return fail("key needs one key name");
      if (v == "key" && !KnownKey(rest))
        return fail("'" + rest + "' is not a key name (back, a letter or digit, space, return, backspace, tab, "
                    "left, right, up, down)");
      if (v == "screenshot" && (rest.size() < 5 || rest.substr(rest.size() - 4) != ".png"))
        return fail("screenshot needs a FILE.png");
      if (v == "mic" && (rest.size() < 5 || rest.substr(rest.size() - 4) != ".wav")) return fail("mic needs a FILE.wav");
      c.args = {rest};
    } else if (v == "press" || v == "move" || v == "release") {
      if (argc != 2) return fail(v + " needs X Y");
      double x, y;
      if (!ParseNumber(words[2], x, -kMaxPixel, kMaxPixel) || !ParseNumber(words[3], y, -kMaxPixel, kMaxPixel))
        return fail(v + " needs numbers X Y (pixels, at most " + Format(kMaxPixel) + " either way)");
      c.args = {words[2], words[3]};
    } else if (v == "touch") {
      // touch ID press|move|release X Y: one finger of a multi-touch gesture.
      double id, x, y;
      if (argc != 4) return fail("touch needs ID press|move|release X Y");
      if (!ParseNumber(words[2], id, 0, kMaxFinger) || id != std::floor(id))
        return fail("touch: '" + words[2] + "' is not a finger id (0 to " + Format(kMaxFinger) + ")");
      const std::string& what = words[3];
      if (what != "press" && what != "move" && what != "release")
        return fail("touch: '" + what + "' is not press, move or release");
      if (!ParseNumber(words[4], x, -kMaxPixel, kMaxPixel) || !ParseNumber(words[5], y, -kMaxPixel, kMaxPixel))
        return fail("touch needs numbers X Y (pixels, at most " + Format(kMaxPixel) + " either way)");
      c.args = {words[2], what, words[4], words[5]};
    } else if (v == "pinch") {
      // pinch X Y FROM TO [SECONDS]: fingers 0 and 1 on a level line through (X, Y), FROM pixels
      // apart at the press and TO at the release, moving evenly; written out as touch commands.
      double x, y, from, to, seconds = kPinchSeconds;
      if (argc != 4 && argc != 5) return fail("pinch needs X Y FROM TO [SECONDS]");
      if (!ParseNumber(words[2], x, -kMaxPixel, kMaxPixel) || !ParseNumber(words[3], y, -kMaxPixel, kMaxPixel) ||
          !ParseNumber(words[4], from, 0, kMaxPixel) || !ParseNumber(words[5], to, 0, kMaxPixel))
        return fail("pinch needs numbers X Y and distances FROM TO (pixels, 0 to " + Format(kMaxPixel) + ")");
      if (argc == 5 && (!ParseNumber(words[6], seconds, 0.05, 60)))
        return fail("pinch: SECONDS must be a number from 0.05 to 60");
      auto finger = [&](int id, const char* what, double at, double apart) {
        ScriptCommand t;
        t.at = std::min(c.at + at, kMaxRunSeconds);
        t.verb = "touch";
        t.line = n;
        const double dx = (id == 0 ? -apart : apart) / 2;
        t.args = {std::to_string(id), what, std::to_string(x + dx), std::to_string(y)};
        out.push_back(std::move(t));
      };
      for (int id = 0; id < 2; ++id) finger(id, "press", 0, from);
      for (int step = 1; step <= kPinchSteps; ++step)
        for (int id = 0; id < 2; ++id)
          finger(id, "move", seconds * step / (kPinchSteps + 1), from + (to - from) * step / kPinchSteps);
      for (int id = 0; id < 2; ++id) finger(id, "release", seconds, to);
      continue;
    } else if (v == "host") {
      if (argc < 1) return fail("host needs METHOD [ARG]");
      c.args = {words[2], RestAfter(line, 3)};
    } else if (v == "advance-clock") {
      // Negative: the device clock is set back.
      double s;
      if (argc != 1 || !ParseNumber(words[2], s, -kMaxClockStep, kMaxClockStep))
        return fail("advance-clock needs SECONDS (at most " + Format(kMaxClockStep) + " either way)");
      c.args = {words[2]};
    } else if (v == "prefs-set" || v == "prefs-get") {
      // Test verbs: put a value into the preferences store, or print one.
      const bool set = v == "prefs-set";
      if (set ? argc < 3 : argc != 2) return fail(v + " needs int|float|string KEY" + (set ? " VALUE" : ""));
      const std::string& kind = words[2];
      if (kind != "int" && kind != "float" && kind != "string")
        return fail(v + ": '" + kind + "' is not int, float or string");
      c.args = {kind, words[3]};
      if (set) {
        std::string value = RestAfter(line, 4);
        if (!IsValueOfKind(kind, value)) return fail("prefs-set " + kind + " needs a number, not '" + value + "'");
        c.args.push_back(value);
      }
    } else if (v == "send") {
      // Test verb: a message by name to an active object, with no argument or one typed value.
      if (argc != 2 && argc != 4) return fail("send needs OBJECT METHOD [int|float|string|bool VALUE]");
      c.args = {words[2], words[3]};
      if (argc == 4) {
        const std::string& kind = words[4];
        const std::string& value = words[5];
        if (!IsValueOfKind(kind, value)) return fail("send: '" + value + "' is not a value of kind '" + kind + "'");
        c.args.push_back(kind);
        c.args.push_back(value);
      }
    } else if (v == "pause" || v == "resume" || v == "dump" || v == "memory") {
      if (argc != 0) return fail(v + " takes no argument");
    }
    out.push_back(std::move(c));
  }
  std::stable_sort(out.begin(), out.end(), [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; });
  return out;
}

}  // namespace bamboo
