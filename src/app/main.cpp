// The bamboo binary: the game in a window, or headless for tests and automation.
#include <algorithm>
#include <chrono>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>

#include "core/state/DeveloperKeys.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "platform/CommandLine.h"
#include "platform/CurlDownloader.h"
#include "platform/DesktopHost.h"
#include "platform/FileDataFolder.h"
#include "platform/GameWindow.h"
#include "platform/HeadlessRunner.h"
#include "platform/HeadlessSound.h"
#include "platform/PlatformServices.h"
#include "platform/PresentationVerbs.h"
#include "platform/QuitSignals.h"
#include "platform/RunnerScript.h"
#include "platform/SdlFonts.h"
#include "platform/SdlGraphics.h"
#include "platform/SdlAudio.h"
#include "platform/SystemClock.h"

using namespace bamboo;

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
#if defined(__GLIBC__)
  // Large buffers (shape masks, pictures, decoded sounds) come and go all through play. With a
  // fixed threshold each is mapped on its own and given back when freed; glibc's own rising
  // threshold would put them in the heap, where freed ones stay with the process.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cl = ParseCommandLine(args, error);
  if (!cl) {
    std::cerr << "bamboo: " << error << "\n" << Usage();
    return 2;
  }
  if (cl->help) {
    std::cout << Help();
    return 0;
  }

  DeveloperKeys::enabled = cl->devKeys;
  Log::SetVerbose(cl->verbose);
  // SIGTERM and SIGINT quit the game through its quit path, in the window and headless alike.
  InstallQuitSignals();

  std::vector<ScriptCommand> script;
  if (!cl->scriptFile.empty()) {
    std::error_code fileError;
    std::ifstream in;
    if (std::filesystem::is_regular_file(cl->scriptFile, fileError)) in.open(cl->scriptFile);
    if (!in.is_open() || !in) {
      std::cerr << "bamboo: cannot read script " << cl->scriptFile << ": not a readable file\n";
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = ParseRunnerScript(text.str(), error);
    if (!parsed) {
      std::cerr << "bamboo: " << cl->scriptFile << ":" << error << "\n";
      return 2;
    }
    script = std::move(*parsed);
  }

  std::filesystem::path dataDir = cl->dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(cl->dataDir);
  if (dataDir.empty()) {
    std::cerr << "bamboo: no data folder: set XDG_DATA_HOME or HOME, or give --data-dir DIR\n";
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    std::cerr << "bamboo: cannot create data folder " << dataDir << ": " << ec.message() << "\n";
    return 2;
  }
  // Files of the data folder are handed to the host by their full path (photos to share).
  if (auto full = std::filesystem::absolute(dataDir, ec); !ec) dataDir = full.lexically_normal();

  // One clear message for a resources folder that is not one, instead of a line for each resource.
  if (!cl->resourceDir.empty() && !std::filesystem::is_regular_file(
                                      std::filesystem::path(cl->resourceDir) / "scenes" / "build.json", ec)) {
    std::cerr << "bamboo: --resources " << cl->resourceDir << " is not a resources folder (no scenes/build.json)\n";
    return 2;
  }
  Engine engine(cl->resourceDir.empty() ? std::filesystem::path(BAMBOO_RESOURCE_DIR)
                                        : std::filesystem::path(cl->resourceDir));
  SetLocalTimeZone(std::make_shared<SystemTimeZone>());
  // The seed is said at every start, so that any run, a picked seed's too, can be played again.
  const uint64_t seed = cl->seed ? *cl->seed : std::random_device{}();
  Log::Info(Log::Cat("bamboo: random seed ", seed, " (run again with --seed ", seed, ")"));
  InstallPlatformServices(engine, dataDir, seed);
  engine.time().SetNow(cl->clock.empty() ? SystemLocalNow() : *DateTime::ParseIso(cl->clock));
  InstallDesktopHost(engine);
  // Headless runs stay off the network unless asked: tests and automation never reach the web.
  if (!cl->headless || cl->downloads) InstallCurlDownloader(engine);

  // The drawing device exists before the first scene loads, so the screen size is known then.
  InstallFonts(engine);
  std::unique_ptr<GameWindow> window;
  if (cl->headless) {
    const int width = cl->screenWidth > 0 ? cl->screenWidth : GameWindow::kDefaultWidth;
    const int height = cl->screenHeight > 0 ? cl->screenHeight : GameWindow::kDefaultHeight;
    if (!InstallOffscreenGraphics(engine, width, height)) return 1;
    if (!InstallHeadlessSound(engine, cl->micFile, cl->audioOutFile, error)) {
      std::cerr << "bamboo: " << error << "\n";
      return 2;
    }
  } else {
    window = std::make_unique<GameWindow>(engine);
    if (!window->Open()) return 1;
    // Headless keeps the engine's null output and fake microphone; the window's sound device is
    // looked for while the first frames are drawn.
    StartSdlAudio(engine);
  }

  if (!engine.scenes().LoadBuildTable() || !engine.scenes().LoadSceneNow(0)) {
    std::cerr << "bamboo: " << engine.scenes().lastError() << "\n";
    return 1;
  }
  HeadlessRunner runner(engine, std::cout);
  InstallPresentationVerbs(runner, engine);
  InstallHostVerb(runner, engine);
  InstallSoundVerbs(runner, engine);
  if (!window) return runner.Run(cl->seconds, script, cl->dump);

  // In the window a script runs by the game's own clock, as headless: the seconds its frames have
  // played, each at most the engine's longest frame. A slow machine (a scene load, a sanitizer
  // build) then plays the same steps in the same order instead of tapping what is not up yet.
  if (script.empty()) return window->Run(cl->seconds, started);
  runner.Play(std::move(script));
  double sekundeIgre = 0;
  const int status = window->Run(cl->seconds, started, [&] {
    sekundeIgre += std::min(engine.time().unscaledDeltaTime(), Time::kMaximumDelta);
    runner.RunDue(sekundeIgre);
  });
  const int scriptStatus = runner.Finish(engine.quitRequested() ? "the game quit first" : "the window closed first");
  return status != 0 ? status : scriptStatus;
}
