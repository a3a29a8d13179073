#pragma once
// The real entry scene (build index 0) in a fresh launch: an empty store, a recording host, the
// device clock on a chosen date, and helpers to step frames and tap objects as a finger would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bridge/Komunikacija.h"
#include "core/flow/MedjuScenaLoader.h"
#include "core/state/SaveLoadControll.h"
#include "engine/render/Camera.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Presentation.h"
#include "engine/services/RecordingHost.h"
#include "engine/kernel/SceneManager.h"
#include "core/CoreTest.h"

namespace bamboo::test {

class EntrySceneTest : public CoreTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit EntrySceneTest(const char* clock = "2026-06-01T10:00:00") {
    Komunikacija::ResetProcessState();
    SaveLoadControll::control = nullptr;
    MedjuScenaLoader::ResetLaunchState();
    Presentation::Of(engine).ambientLight = {1, 1, 1, 1};
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    engine.SetService<Host>(std::move(recording));
    InstallHostCallbacks(engine);
    engine.time().SetNow(*DateTime::ParseIso(clock));
    EXPECT_TRUE(engine.scenes().LoadBuildTable());
  }
  ~EntrySceneTest() override {
    Komunikacija::ResetProcessState();
    MedjuScenaLoader::ResetLaunchState();
  }

  void LoadEntryScene() { ASSERT_TRUE(engine.scenes().LoadSceneNow(0)) << engine.scenes().lastError(); }

  // Loads the scene with the intro skipped: the age screen is up from the first frame.
  void LoadWithAgeScreen() {
    LoadEntryScene();
    Named("LogoVornhald")->SetActive(false);
    Named("GodineIPolEkran")->SetActive(true);
    Frame();
  }

  void Frame() { engine.Step(kFrame); }
  void Run(double seconds) {
    for (long i = std::lround(seconds / kFrame); i > 0; --i) Frame();
  }

  // Steps until the scene of that build index is the active one; false after `limit` seconds.
  bool RunUntilScene(int index, double limit = 10) {
    for (long i = std::lround(limit / kFrame); i > 0; --i) {
      if (engine.scenes().activeIndex() == index) return true;
      Frame();
    }
    return engine.scenes().activeIndex() == index;
  }

  // The object of that name, active or not (the first of them).
  GameObject* Named(const std::string& name) {
    const auto& all = engine.FindAllNamed(name);
    return all.empty() ? nullptr : all.front();
  }
  // An active object of that name.
  GameObject* Active(const std::string& name) { return engine.Find(name); }

  // Where a world point is on the screen, through the camera of that name.
  Vec2 Screen(Vec3 world, const std::string& cameraName) {
    Camera* cam = Named(cameraName)->GetComponent<Camera>();
    Vec3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  Vec2 ScreenOf(const std::string& object, const std::string& cameraName) {
    return Screen(Active(object)->transform().position(), cameraName);
  }

  void Press(Vec2 p) {
    Input::Of(engine).QueuePointerMove(p);
    Input::Of(engine).QueuePointerDown(p);
    Frame();
  }
  void Move(Vec2 p) {
    Input::Of(engine).QueuePointerMove(p);
    Frame();
  }
  void Release(Vec2 p) {
    Input::Of(engine).QueuePointerMove(p);
    Input::Of(engine).QueuePointerUp(p);
    Frame();
  }
  // A quick tap: the press frame, then the release frame.
  void Tap(const std::string& object, const std::string& cameraName) {
    Vec2 p = ScreenOf(object, cameraName);
    Press(p);
    Release(p);
  }
  void Key(const std::string& key) {
    Input::Of(engine).QueueKeyDown(key);
    Input::Of(engine).QueueKeyUp(key);
    Frame();
    Frame();
  }

  RecordingHost* host = nullptr;
};

}  // namespace bamboo::test
