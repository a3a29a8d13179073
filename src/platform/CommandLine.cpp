/*
 * Turns the argument list into a CommandLine and builds the usage and help texts. ParseCommandLine
 * works in two passes: a loop checks each option and its value alone, then the finished set is
 * checked for combinations that don't fit together. The first problem found fills the error text
 * and ends parsing with nullopt. Help joins Usage, a fixed option list and the verb table from
 * RunnerVerbs, so a new script verb shows up there without an edit here.
 */
#include "platform/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/kernel/DateTime.h"
#include "platform/RunnerScript.h"

namespace bamboo {

namespace {

// "1080x2340": two whole numbers of pixels, each within what an offscreen surface can hold.
bool ParseScreenSize(const std::string& v, int& width, int& height) {
  // Splits at the first 'x', and each half must be used up to its last character. "1080x2340"
  // gives 1080 and 2340; "1080x2340x2" fails because the second number stops at the next 'x', and
  // "x2340" fails because the first half is empty.
  const size_t x = v.find('x');
  if (x == std::string::npos) return false;
  auto number = [](const char* first, const char* last, int& out) {
    auto [p, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && p == last && out >= 64 && out <= 8192;
  };
  return number(v.data(), v.data() + x, width) && number(v.data() + x + 1, v.data() + v.size(), height);
}

// The script verbs as --help lists them: name and arguments, then what it does, its further lines
// indented under the first.
std::string Verbs() {
  // Width of the left column. A head of up to 29 characters shares its line with the help text,
  // which leaves at least two blanks between them.
  constexpr size_t kColumn = 31;
  std::string out;
  for (const RunnerVerb& v : RunnerVerbs()) {
    std::string head = "  " + std::string(v.name);
    if (!v.arguments.empty()) head += " " + std::string(v.arguments);
    // A head too long for its column gets a line of its own.
    if (head.size() + 2 > kColumn) {
      out += head + "\n";
      head.clear();
    }
    std::string_view help = v.help;
    while (!help.empty()) {
      // With no newline left, nl becomes the length of the rest, so the last line is taken whole.
      // For "ab\ncd" the first pass takes "ab" and drops 3 characters, the second takes "cd" and
      // drops 2, capped by the min below.
      const size_t nl = std::min(help.find('\n'), help.size());
      // Pads the verb's head to the column on the first line. On later lines head is empty, so the
      // same call produces the pure indent.
      head.resize(kColumn, ' ');
      out += head;
      out.append(help.substr(0, nl));
      out += '\n';
      head.clear();
      help.remove_prefix(std::min(nl + 1, help.size()));
    }
  }
  return out;
}

}  // namespace

std::string Usage() {
  return "usage: bamboo [--data-dir DIR] [--resources DIR] [--dev-keys] [--seed N] [--seconds N] [--verbose]\n"
         "       bamboo --headless --data-dir DIR --seconds N [--script FILE] [--dump] [--screen WxH] [--seed N]\n"
         "              [--clock YYYY-MM-DDTHH:MM:SS] [--dev-keys] [--downloads] [--mic FILE.wav] [--audio-out FILE.wav] [--verbose]\n";
}

std::string Help() {
  std::string help = Usage();
  help.append(
         "\n"
         "Without --headless the game opens its window. Options:\n"
         "  --data-dir DIR     where the stored state lives (default $XDG_DATA_HOME/bamboo-house)\n"
         "  --resources DIR    another resources folder (it must hold scenes/build.json)\n"
         "  --seed N           seed of the game's random numbers (default: a new one each run)\n"
         "  --dev-keys         the developer keyboard shortcuts that change the game's state\n"
         "  --headless         no window or sound device: 60 frames per game second, as fast as it goes\n"
         "  --seconds N        headless: game seconds to run, 0 to 1e9\n"
         "  --clock DATETIME   headless: the device's local date-time at the start (default: now)\n"
         "  --dump             headless: at exit print 'scene: INDEX NAME' and every active object\n"
         "  --script FILE      headless: one command a line, 'AT VERB ARGS', AT in game seconds\n"
         "  --screen WxH       headless: the screen in pixels (default 540x960), e.g. 1080x2340\n"
         "  --mic FILE.wav     headless: the microphone hears this recording from the moment the game\n"
         "                     first opens it, then silence\n"
         "  --audio-out FILE.wav  headless: everything the game plays, mixed, into a WAV file\n"
         "                     (16-bit stereo, 44,100 Hz; silence included, so its time is the game's)\n"
         "  --verbose          the game's debug lines too (which animation or sound starts, and why)\n"
         "  --help, -h         this text\n"
         "\n"
         "Script verbs:\n" +
         Verbs() +
         "\n"
         "Exit status: 0 after a clean run; 1 when a scene failed to load or a command failed (a\n"
         "screenshot not written); 2 on bad arguments or a malformed script line (its number is given).\n");
  return help;
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i past it, so the loop does not read it as an
    // option itself. The value is taken as it stands, even if it begins with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--dump") {
      cl.dump = true;
    } else if (a == "--dev-keys") {
      cl.devKeys = true;
    } else if (a == "--downloads") {
      cl.downloads = true;
    } else if (a == "--verbose") {
      cl.verbose = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (a == "--resources") {
      if (!value(cl.resourceDir)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(cl.scriptFile)) return std::nullopt;
    } else if (a == "--mic") {
      if (!value(cl.micFile)) return std::nullopt;
    } else if (a == "--audio-out") {
      if (!value(cl.audioOutFile)) return std::nullopt;
    } else if (a == "--clock") {
      if (!value(cl.clock)) return std::nullopt;
      // Parsed only to reject a malformed value early; the option keeps its text form.
      if (!DateTime::ParseIso(cl.clock)) {
        error = "--clock wants a date-time like 2024-03-03T14:05:09, not '" + cl.clock + "'";
        return std::nullopt;
      }
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      double s = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
      // from_chars also accepts "inf" and "nan", and nan would pass both range comparisons, so
      // isfinite is needed. The end check refuses trailing text such as "10s". Refusing negatives
      // keeps -1 free to mean that the option was not given.
      if (ec != std::errc() || p != v.data() + v.size() || !std::isfinite(s) || s < 0 || s > kMaxRunSeconds) {
        error = "--seconds wants a number of seconds from 0 to 1e9, not '" + v + "'";
        return std::nullopt;
      }
      cl.seconds = s;
    } else if (a == "--screen") {
      if (!value(v)) return std::nullopt;
      if (!ParseScreenSize(v, cl.screenWidth, cl.screenHeight)) {
        error = "--screen wants WIDTHxHEIGHT in pixels from 64 to 8192, like 1080x2340, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      unsigned long long s = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
      // An unsigned from_chars takes no minus sign, so "-1" is refused instead of wrapping to a
      // huge seed. A number too large for the type is reported through ec.
      if (ec != std::errc() || p != v.data() + v.size()) {
        error = "--seed wants a whole number, not '" + v + "'";
        return std::nullopt;
      }
      cl.seed = s;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Help skips the combination checks, so "--headless --help" works without --seconds or
  // --data-dir. A bad option anywhere on the line still fails first, because the loop has already
  // read everything.
  if (cl.help) return cl;
  if (cl.headless) {
    // Still the initial -1, so no --seconds was given; an explicit 0 passes.
    if (cl.seconds < 0) {
      error = "--headless needs --seconds N";
      return std::nullopt;
    }
    if (cl.dataDir.empty()) {
      error = "--headless needs --data-dir DIR";
      return std::nullopt;
    }
  } else if (!cl.scriptFile.empty() || cl.dump || !cl.clock.empty() || cl.screenWidth > 0 || !cl.micFile.empty() ||
             !cl.audioOutFile.empty()) {
    // Refused rather than ignored, so that a forgotten --headless is noticed instead of opening a
    // window that runs no script. Each option is recognised by having left its default, which is
    // why the screen is tested by a width above 0.
    error = "--script, --dump, --clock, --screen, --mic and --audio-out are for --headless";
    return std::nullopt;
  }
  return cl;
}

}  // namespace bamboo
