#pragma once
// The bridge of a fresh launch with a recording host, run for a frame so its start has happened
// (it is kept across scene loads from then on). Host answers are posted as the host would.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "bridge/Komunikacija.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/services/RecordingHost.h"
#include "support/TempDir.h"

namespace bamboo::test {

class MostSaHostom : public CoreTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  MostSaHostom() {
    auto h = std::make_unique<RecordingHost>();
    host = h.get();
    engine.SetService<Host>(std::move(h));
    Komunikacija::ResetProcessState();
    bridge = engine.CreateObject("Komunikacija")->AddComponent<Komunikacija>();
    callbacks = &InstallHostCallbacks(engine);
    engine.Step(kFrame);
    host->calls.clear();
  }
  ~MostSaHostom() override { Komunikacija::ResetProcessState(); }

  // A host answer, delivered at the next frame.
  void Javi(const char* metoda, const std::string& arg = "x") {
    callbacks->Post(metoda, arg);
    engine.Step(kFrame);
  }
  void Run(double seconds) {
    for (long i = std::lround(seconds / kFrame); i > 0; --i) engine.Step(kFrame);
  }
  // An empty scene under a build index, as the loader would load it.
  void UcitajScenu(int index) {
    // Each test has its own file: tests run in parallel processes.
    auto file = sceneDir.path() / "empty-scene.json";
    std::ofstream(file) << R"({"objects": []})";
    ASSERT_TRUE(engine.scenes().LoadSceneFile(file.string(), index, "scene" + std::to_string(index)));
  }
  // The host calls of one method, each with its first argument.
  std::vector<std::string> Pozivi(std::string_view metoda) const {
    std::vector<std::string> out;
    for (const auto& c : host->calls)
      if (c.method == metoda) out.push_back(c.args.empty() ? "" : std::get<std::string>(c.args[0]));
    return out;
  }
  std::vector<std::string> Dogadjaji() const { return Pozivi("LogujFlurryDogadjaj"); }

  RecordingHost* host = nullptr;
  HostCallbacks* callbacks = nullptr;
  Komunikacija* bridge = nullptr;
  LogCapture log;
  TempDir sceneDir{"video-scene"};
};

}  // namespace bamboo::test
