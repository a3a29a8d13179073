/*
 * Tests the headless runner at three levels: parsing of scripts and command lines, runs inside the
 * test process on a bare engine, and runs of the built program. The parsers return an empty result
 * and fill in a message on failure, so these tests check both. The runs in process compare frames,
 * clock, log and output stream after Run. The runs of the program see no more than its printed
 * text, its wait status and the files it leaves behind.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"
#include "platform/CommandLine.h"
#include "platform/HeadlessRunner.h"
#include "platform/RunnerScript.h"
#include "engine/kernel/Log.h"
#include "support/RunBamboo.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

TEST(RunnerScript, ParsesEveryVerbAndSortsByTime) {
  std::string err;
  auto s = ParseRunnerScript(
      "# comment\n"
      "2 tap 6.ShopZaCoinsEkran\n"
      "0.5 press 10 20\n"
      "0.5 move 11 21\n"
      "0.6 release 11 21\n"
      "1 key back\n"
      "1 host PodesiJezik Engleski\n"
      "\n"
      "3 pause\n"
      "3 advance-clock 3600\n"
      "3 advance-clock -60\n"
      "3.5 key Q\n"
      "3.6 type Promo-42 X\n"
      "4 resume\n"
      "4 screenshot out/shot.png\n"
      "5 dump\n",
      err);
  ASSERT_TRUE(s) << err;
  ASSERT_EQ(s->size(), 14u);
  // The tap stands first in the text but is due at 2 s, so the five commands of 0.5 to 1 s come
  // before it and it ends up at index 5.
  EXPECT_EQ((*s)[0].verb, "press");
  EXPECT_EQ((*s)[1].verb, "move");
  EXPECT_EQ((*s)[4].args, (std::vector<std::string>{"PodesiJezik", "Engleski"}));
  EXPECT_EQ((*s)[5].verb, "tap");
  EXPECT_EQ((*s)[5].args[0], "6.ShopZaCoinsEkran");
  EXPECT_EQ((*s)[5].line, 2);
  // Typed text keeps its case and its spaces.
  EXPECT_EQ((*s)[10].verb, "type");
  EXPECT_EQ((*s)[10].args, (std::vector<std::string>{"Promo-42 X"}));
}

// Each pair is a script and a part of the message it must give, starting with the line number.
// Some numbers are well formed yet refused for their range: 1e300 as a time or a position, 1e7 as
// a pixel position, 99999999999 as an int and 1e50 as a float. Catching them while parsing keeps a
// script from stopping halfway through a run.
TEST(RunnerScript, RejectsMalformedLinesWithTheirNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"x tap A", "1: 'x' is not a time"},
      {"1", "1: a verb is missing"},
      {"# ok\n1 jump", "2: unknown verb 'jump'"},
      {"1 press 10", "1: press needs X Y"},
      {"1 press a b", "1: press needs numbers"},
      {"1 screenshot shot.jpg", "1: screenshot needs a FILE.png"},
      {"1 pause now", "1: pause takes no argument"},
      {"1 inspect", "1: inspect needs one argument"},
      {"1 type", "1: type needs one argument"},
      {"-1 dump", "1: '-1' is not a time"},
      // Numbers that are not finite, or past what the verb can hold, are refused where they are read.
      {"nan dump", "1: 'nan' is not a time"},
      {"inf dump", "1: 'inf' is not a time"},
      {"1e300 dump", "1: '1e300' is not a time"},
      {"1 dump\n1 press 1e300 5", "2: press needs numbers"},
      {"1 press nan 5", "1: press needs numbers"},
      {"1 move 5 -inf", "1: move needs numbers"},
      {"1 release 1e7 5", "1: release needs numbers"},
      {"1 advance-clock nan", "1: advance-clock needs SECONDS"},
      {"1 advance-clock 1e300", "1: advance-clock needs SECONDS"},
      {"1 advance-clock", "1: advance-clock needs SECONDS"},
      {"1 prefs-set float f nan", "1: prefs-set float needs a number"},
      {"1 prefs-set float f inf", "1: prefs-set float needs a number"},
      {"1 key F13", "1: 'F13' is not a key name"},
      {"1 key enter", "1: 'enter' is not a key name"},
      {"1 prefs-set int brojKoina", "1: prefs-set needs int|float|string KEY VALUE"},
      {"1 prefs-set int brojKoina lots", "1: prefs-set int needs a number, not 'lots'"},
      {"1 prefs-set int brojKoina 99999999999", "1: prefs-set int needs a number"},
      {"1 prefs-set float f 1.5x", "1: prefs-set float needs a number"},
      {"1 prefs-set float f 1e50", "1: prefs-set float needs a number"},
      {"1 prefs-set bool b 1", "1: prefs-set: 'bool' is not int, float or string"},
      {"1 prefs-get int", "1: prefs-get needs int|float|string KEY"},
      {"1 send CoinsControler", "1: send needs OBJECT METHOD"},
      {"1 send CoinsControler PovecajBrojKoina int", "1: send needs OBJECT METHOD"},
      {"1 send CoinsControler PovecajBrojKoina int many", "1: send: 'many' is not a value of kind 'int'"},
      {"1 send X Y bool yes", "1: send: 'yes' is not a value of kind 'bool'"},
      {"1 send X Y list 1", "1: send: '1' is not a value of kind 'list'"},
  };
  for (auto [text, expected] : cases) {
    // A fresh message for each case, so that the text of an earlier failure cannot satisfy the
    // search below.
    std::string err;
    EXPECT_FALSE(ParseRunnerScript(text, err)) << text;
    // Searches for a part instead of comparing the whole, which lets the table leave out the end
    // of longer messages.
    EXPECT_NE(err.find(expected), std::string::npos) << text << " -> " << err;
  }
}

// For a string the value is the rest of the line, so "Srpski jezik" is one argument and not two.
// Numbers are checked by the parser but handed on as text, together with their kind.
TEST(RunnerScript, PrefsVerbsKeepKindKeyAndValue) {
  std::string err;
  auto s = ParseRunnerScript("0 prefs-set string jezik Srpski jezik\n0 prefs-set float f -2.5\n1 prefs-get int k\n", err);
  ASSERT_TRUE(s) << err;
  EXPECT_EQ((*s)[0].args, (std::vector<std::string>{"string", "jezik", "Srpski jezik"}));
  EXPECT_EQ((*s)[1].args, (std::vector<std::string>{"float", "f", "-2.5"}));
  EXPECT_EQ((*s)[2].args, (std::vector<std::string>{"int", "k"}));
}

// One complete command line is accepted first; after it come variants that each lack or spoil
// something: no seconds, no data folder, a clock that is no date, an unknown option. The last
// check shows that --dump is refused outside a headless run.
TEST(CommandLineTest, HeadlessNeedsSecondsAndDataDir) {
  std::string err;
  auto ok = ParseCommandLine({"--headless", "--data-dir", "/tmp/x", "--seconds", "5", "--dump", "--clock",
                              "2024-03-03T14:05:09", "--seed", "7"},
                             err);
  ASSERT_TRUE(ok) << err;
  EXPECT_TRUE(ok->headless && ok->dump);
  EXPECT_EQ(ok->seconds, 5);
  // The seed is optional, so it is dereferenced here; the value was given on the command line
  // above.
  EXPECT_EQ(*ok->seed, 7u);
  EXPECT_FALSE(ParseCommandLine({"--headless", "--data-dir", "/tmp/x"}, err));
  EXPECT_FALSE(ParseCommandLine({"--headless", "--seconds", "1"}, err));
  EXPECT_FALSE(ParseCommandLine({"--headless", "--data-dir", "d", "--seconds", "1", "--clock", "yesterday"}, err));
  EXPECT_FALSE(ParseCommandLine({"--bogus"}, err));
  // The list holds values that a plain number conversion might let through: nan, inf, a number far
  // too large, a negative one, and 5 with a letter left over after it.
  for (const char* bad : {"nan", "inf", "1e300", "-1", "5s"}) {
    EXPECT_FALSE(ParseCommandLine({"--headless", "--data-dir", "d", "--seconds", bad}, err)) << bad;
    EXPECT_NE(err.find("--seconds wants a number"), std::string::npos) << bad;
  }
  EXPECT_FALSE(ParseCommandLine({"--dump"}, err));
}

TEST(CommandLineTest, ScreenSizeIsWidthByHeightForTheHeadlessRunner) {
  std::string err;
  auto ok = ParseCommandLine({"--headless", "--data-dir", "d", "--seconds", "1", "--screen", "1080x2340"}, err);
  ASSERT_TRUE(ok) << err;
  EXPECT_EQ(ok->screenWidth, 1080);
  EXPECT_EQ(ok->screenHeight, 2340);
  // The format is strict: two numbers with one small x between them. Missing or extra parts, a
  // capital X, zero, a negative width and a width of 99999 are refused, so that no device is asked
  // for an impossible size.
  for (const char* bad : {"1080", "1080x", "x2340", "1080x2340x1", "0x960", "1080X2340", "99999x960", "-540x960"})
    EXPECT_FALSE(ParseCommandLine({"--headless", "--data-dir", "d", "--seconds", "1", "--screen", bad}, err)) << bad;
  // The same size that was accepted above is refused without --headless.
  EXPECT_FALSE(ParseCommandLine({"--screen", "1080x2340"}, err));
}

// Two clocks are told apart. Frames stop between 1 s and 2 s, so 2 of the 3 seconds are played at
// 60 frames each, which makes 120. The device clock gets the whole 3 seconds and the 3600 of the
// script: 14:05:09 becomes 15:05:12.
TEST(HeadlessRunnerTest, PauseStopsFramesButTheDeviceClockMoves) {
  Engine engine;
  engine.time().SetNow(*DateTime::ParseIso("2024-03-03T14:05:09"));
  std::ostringstream out;
  HeadlessRunner runner(engine, out);
  std::string err;
  auto script = ParseRunnerScript("1 pause\n1 advance-clock 3600\n2 resume\n", err);
  ASSERT_TRUE(script);
  EXPECT_EQ(runner.Run(3, *script, false), 0);
  EXPECT_EQ(engine.time().frameCount(), 120);  // 3 s less the paused second
  EXPECT_EQ(engine.time().Now().ToIso(), "2024-03-03T15:05:12");
}

// The script moves the clock back by 86400 seconds, one day, and the run of 1 s then adds its own
// second: 14:05:09 on the 3rd becomes 14:05:10 on the 2nd. Asking for a value under the wrong kind
// prints the kind it really has, without converting it and without failing the run.
TEST(HeadlessRunnerTest, TheClockGoesBackLateCommandsAreReportedAndPrefsGetNamesTheKind) {
  Engine engine;
  engine.time().SetNow(*DateTime::ParseIso("2024-03-03T14:05:09"));
  engine.prefs().SetString("jezik", "Srpski");
  engine.prefs().SetInt("brojKoina", 5);
  std::ostringstream out;
  HeadlessRunner runner(engine, out);
  std::string err;
  auto script = ParseRunnerScript(
      "0 advance-clock -86400\n0 prefs-get int jezik\n0 prefs-get float brojKoina\n0 prefs-get int brojKoina\n"
      "5 dump\n",
      err);
  ASSERT_TRUE(script) << err;
  // Set up before Run, because the report about the late command goes to the log, while the prefs
  // lines go to the output stream.
  LogCapture log;
  EXPECT_EQ(runner.Run(1, *script, false), 0);
  EXPECT_EQ(engine.time().Now().ToIso(), "2024-03-02T14:05:10");
  EXPECT_NE(out.str().find("prefs jezik is a string, not int\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("prefs brojKoina is an int, not float\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("prefs brojKoina = 5\n"), std::string::npos) << out.str();
  // The dump is due at 5 s in a run of 1 s. It is reported with its script line and its time, the
  // result stays 0, and the check after this one confirms that no dump was printed.
  EXPECT_TRUE(log.Contains("runner: line 5: 'dump' at 5 s was not run: the run ends at 1 s")) << log.Lines().size();
  EXPECT_EQ(out.str().find("scene:"), std::string::npos);
}

// The real binary on the real resources.
std::string RunBinary(const std::string& args, int& status) { return test::RunBamboo(args, &status); }

TEST(HeadlessBinary, RunsAndDumpsTheEntryScene) {
  auto dir = std::filesystem::temp_directory_path() / "bamboo-runner-test";
  int status = 0;
  std::string out = RunBinary("--headless --data-dir " + dir.string() + " --seconds 5 --dump", status);
  EXPECT_EQ(status, 0) << out;
  // The space after the 0 ends the number, so a scene whose number merely starts with 0 would not
  // match.
  EXPECT_NE(out.find("scene: 0 "), std::string::npos) << out;
}

// A plain run prints what a player or developer reads: its seed, the scenes, the host's calls and one
// line for the holidays' placeholder icon addresses; the game's own tracing waits for --verbose.
TEST(HeadlessBinary, APlainRunKeepsTheGamesTracingForVerbose) {
  // Both runs use the same seed, clock, script and length, so that --verbose is the one difference
  // between them. The script lies beside the data folder and not inside it, and so survives the
  // clearing between the runs.
  test::TempDir dir("runner-verbose");
  std::ofstream(dir / "s.txt") << "8 tap OkDugme\n";
  auto run = [&](const std::string& verbose) {
    int status = 0;
    std::string out = test::RunCommand(std::string(BAMBOO_BINARY) + " --headless --seed 5 " + verbose +
                                           " --clock 2026-03-03T10:00:00 --data-dir " + (dir / "data").string() +
                                           " --seconds 12 --script " + (dir / "s.txt").string(),
                                       &status);
    EXPECT_EQ(status, 0) << out;
    return out;
  };
  const std::string plain = run("");
  EXPECT_NE(plain.find("bamboo: random seed 5 (run again with --seed 5)"), std::string::npos) << plain;
  EXPECT_NE(plain.find("scene loaded: 13 13.Tutorial"), std::string::npos) << plain;
  for (const char* trace : {"Pustam animaciju", "windowaspect: ", "LogujFlurryDogadjaj: ", "godishte: "})
    EXPECT_EQ(plain.find(trace), std::string::npos) << trace << "\n" << plain;
  // Counts how often a text occurs by searching on from one character past the last hit. Needed
  // because the message about the icon addresses must appear once, not merely at least once.
  auto count = [](const std::string& out, const std::string& what) {
    size_t n = 0;
    for (size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(plain, "icon addresses are placeholders"), 1u) << plain;
  EXPECT_EQ(count(plain, "Error downloading"), 0u) << plain;

  // The first run may have saved progress. Removing its data gives the second run the same start,
  // so that it passes through the same scenes and reaches the same traces.
  std::filesystem::remove_all(dir / "data");
  const std::string verbose = run("--verbose");
  // The counterpart of the check above: the same four texts must be present now. Without it the
  // plain run could pass simply because a text had been renamed.
  for (const char* trace : {"Pustam animaciju", "windowaspect: ", "LogujFlurryDogadjaj: ", "godishte: "})
    EXPECT_NE(verbose.find(trace), std::string::npos) << trace << "\n" << verbose;
}

// A run says its seed, the one it picked too, so that it can be played again.
TEST(HeadlessBinary, SaysItsSeedSoThatARunCanBeReplayed) {
  // Covers a seed given on the command line and one the program picks itself. In the second case
  // the test cannot know the number and takes it from the output.
  test::TempDir dir("runner-seed");
  auto run = [&](const std::string& seed) {
    int status = 0;
    std::string out = test::RunCommand(std::string(BAMBOO_BINARY) + " --headless " + seed + " --data-dir " +
                                           (dir / "data").string() + " --seconds 1",
                                       &status);
    EXPECT_EQ(status, 0) << out;
    return out;
  };
  EXPECT_NE(run("--seed 77").find("random seed 77 (run again with --seed 77)"), std::string::npos);
  const std::string picked = run("");
  const size_t at = picked.find("random seed ");
  ASSERT_NE(at, std::string::npos) << picked;
  // "random seed " has 12 characters, so the number starts at at + 12 and runs to the next space.
  // For "random seed 77 (run again" this cuts out 77, and the output must then contain "--seed
  // 77)", the same number in the advice for a replay.
  EXPECT_NE(picked.find("--seed " + picked.substr(at + 12, picked.find(' ', at + 12) - at - 12) + ")"), std::string::npos);
}

TEST(HeadlessBinary, BadArgumentsOrScriptExitNonZeroWithAMessage) {
  int status = 0;
  std::string out = RunBinary("--headless --seconds 1", status);
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("--data-dir"), std::string::npos);

  auto script = std::filesystem::temp_directory_path() / "bamboo-bad-script.txt";
  std::ofstream(script) << "1 dump\n2 fly away\n";
  out = RunBinary("--headless --data-dir /tmp/bamboo-runner-test --seconds 1 --script " + script.string(), status);
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find(":2: unknown verb 'fly'"), std::string::npos) << out;
  std::filesystem::remove(script);
}

// Each bad number, a folder as the script and a folder that is no resources folder: a clear
// message (with the line for a script) and exit status 2, before the game starts.
TEST(HeadlessBinary, BadNumbersAndFilesExitWith2) {
  test::TempDir dir("runner-bad");
  const std::string data = " --data-dir " + (dir / "data").string();
  // An empty script leaves out --script altogether, so that a case can pass its own, as the one
  // with a folder in place of a script file does. The message is a part of the expected output;
  // for scripts it starts with the colon that follows the file name.
  struct Case {
    std::string script;  // empty: no script
    std::string args;
    std::string message;
  };
  const Case cases[] = {
      {"0 dump\n1 press 1e300 5\n", " --seconds 2", ":2: press needs numbers"},
      {"nan dump\n", " --seconds 2", ":1: 'nan' is not a time"},
      {"0 dump\n0 dump\n1 advance-clock nan\n", " --seconds 2", ":3: advance-clock needs SECONDS"},
      {"1 key F13\n", " --seconds 2", ":1: 'F13' is not a key name"},
      {"", " --seconds nan", "--seconds wants a number"},
      {"", " --seconds inf", "--seconds wants a number"},
      {"", " --seconds 1e300", "--seconds wants a number"},
      {"", " --seconds 1 --script " + dir.path().string(), "cannot read script"},
      {"", " --seconds 1 --resources " + dir.path().string(), "is not a resources folder"},
      {"", " --seconds 1 --mic " + (dir / "none.wav").string(), "none.wav"},
      {"", " --seconds 1 --mic " + dir.path().string(), "bamboo: "},
      {"", " --seconds 1 --audio-out " + (dir / "missing" / "out.wav").string(), "cannot write"},
      {"1 mic voice.ogg\n", " --seconds 2", ":1: mic needs a FILE.wav"},
  };
  for (const Case& c : cases) {
    std::string args = "--headless" + data + c.args;
    if (!c.script.empty()) {
      // Opening the file this way empties it first, so nothing of the previous case's script
      // remains, and the stream is closed before the program starts.
      std::ofstream(dir / "s.txt") << c.script;
      args += " --script " + (dir / "s.txt").string();
    }
    int status = 0;
    std::string out = RunBinary(args, status);
    SCOPED_TRACE(args);
    // The status is the one a wait call gives, not the bare exit code, so it has to be taken
    // apart. WIFEXITED comes first because a program ended by a signal has no exit code to read.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << "\n" << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    // Counts lines to keep the answer short: a log of a started game would go past 4 lines.
    EXPECT_LE(std::count(out.begin(), out.end(), '\n'), 4) << "one message, then the usage at most";
  }
}

// This failure shows up during the run and not while the arguments are read, hence exit status 1
// instead of the 2 of the test before. The script itself is valid: its target ends in .png, but
// the folder is missing.
TEST(HeadlessBinary, AScreenshotThatCannotBeWrittenFailsTheRunAndCreatesNoFolder) {
  test::TempDir dir("runner-shot");
  std::ofstream(dir / "s.txt") << "0.5 screenshot " << (dir / "missing" / "shot.png").string() << "\n";
  int status = 0;
  std::string out = RunBinary("--headless --data-dir " + (dir / "data").string() + " --seconds 1 --script " +
                                  (dir / "s.txt").string(),
                              status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status << "\n" << out;
  EXPECT_NE(out.find("runner: line 1: screenshot: cannot write"), std::string::npos) << out;
  // The program must leave the missing folder missing: a mistyped path should give an error and
  // not a new folder.
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(HeadlessBinary, HelpExplainsTheOptionsAndTheVerbs) {
  int status = 0;
  std::string out = RunBinary("--help", status);
  EXPECT_EQ(status, 0);
  // Looks for the words anywhere in the text, so the help may be reordered or reworded as long as
  // the options and the verbs with their arguments stay.
  for (const char* word : {"--data-dir", "--resources", "--seed", "--dev-keys", "--headless", "--seconds", "--clock",
                           "--dump", "--script", "tap NAME", "press X Y", "touch ID press|move|release X Y", "pinch X Y FROM TO", "key NAME", "type TEXT", "host METHOD", "pause", "resume", "inspect PATH", "--verbose",
                           "advance-clock SECONDS", "screenshot FILE.png", "prefs-set", "prefs-get", "Exit status", "--mic FILE.wav",
                           "--audio-out FILE.wav", "mic FILE.wav"})
    EXPECT_NE(out.find(word), std::string::npos) << word;
}

// The verbs --help lists are those the manual documents: each bullet of the manual's verb list
// starts with the verbs it explains, in backticks, before its first colon.
TEST(HeadlessBinary, HelpAndTheRunnerManualListTheSameVerbs) {
  int status = 0;
  std::istringstream help(RunBinary("--help", status));
  std::set<std::string> helpVerbs;
  bool inVerbs = false;
  for (std::string line; std::getline(help, line);) {
    // The list starts after its heading and ends at the first empty line. A verb line is indented
    // by two spaces, so its third character is not a space; deeper lines continue an explanation
    // and are skipped. From "  press X Y" the part between index 2 and the next space is kept:
    // press.
    if (line == "Script verbs:") inVerbs = true;
    else if (inVerbs && line.empty()) break;
    else if (inVerbs && line.size() > 2 && line[2] != ' ') helpVerbs.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  std::ifstream manual(std::filesystem::path(BAMBOO_TEST_DIR).parent_path() / "docs" / "runner.md");
  ASSERT_TRUE(manual.is_open());
  std::set<std::string> manualVerbs;
  inVerbs = false;
  for (std::string line; std::getline(manual, line);) {
    // Tested before the next branch, because the line that opens the section may itself be a
    // bullet and would otherwise end the search at once. Bullets indented by two spaces belong to
    // the list.
    if (line.find("`--script FILE`") != std::string::npos) inVerbs = true;
    else if (inVerbs && line.rfind("- ", 0) == 0) break;  // the next option
    else if (inVerbs && line.rfind("  - ", 0) == 0) {
      // Keeps what stands between the bullet and the first colon followed by a space, or the whole
      // rest when there is none. Backticks in the explanation after it would otherwise be taken
      // for verbs.
      std::string head = line.substr(4, line.find(": ") == std::string::npos ? std::string::npos : line.find(": ") - 4);
      // Walks through the pairs of backticks. From a head such as "`pause`, `press X Y`" it takes
      // the first word of each span, pause and press. A backtick without a partner ends the walk,
      // and pos moves past the closing one so that it is not read as the next opening.
      for (size_t pos = 0, open; (open = head.find('`', pos)) != std::string::npos;) {
        const size_t close = head.find('`', open + 1);
        if (close == std::string::npos) break;
        const std::string span = head.substr(open + 1, close - open - 1);
        manualVerbs.insert(span.substr(0, span.find(' ')));
        pos = close + 1;
      }
    }
  }
  // If the heading in the help changed, nothing would be collected from it. This check then names
  // the cause, where the comparison below would just show two different sets, or pass if both were
  // empty.
  EXPECT_TRUE(helpVerbs.count("inspect")) << "the verb list was not read";
  EXPECT_EQ(helpVerbs, manualVerbs);
}

// Without a display the window build says so and stops by itself, instead of running unseen.
TEST(WindowBinary, WithoutADisplaySaysSoAndExitsNonZero) {
  // The display variables are removed from the environment, and so is SDL_VIDEODRIVER, since a
  // driver chosen there could let a window open without a display. The timeout keeps a program
  // that goes on running from blocking the tests.
  auto dir = std::filesystem::temp_directory_path() / "bamboo-no-display-test";
  int status = 0;
  std::string out = test::RunBamboo("--data-dir " + dir.string(), &status,
                                    "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_NE(status, 0);
  // timeout itself exits with 124 when it has to stop the program. That is not zero either, so the
  // check before this one would also accept a program that hung for 20 seconds.
  EXPECT_NE(WEXITSTATUS(status), 124) << "still running when killed";
  EXPECT_NE(out.find("cannot open a window; run with --headless"), std::string::npos) << out;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace bamboo
