// The microphone prompts: the three of the entry scene (on the real scene) and the house notice
// (on a small scene of its own).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/EntrySceneFixture.h"
#include "core/startup/ForcedUpdateController.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/startup/MIkrofonEkranGlavnaScena.h"
#include "core/flow/TapPattern.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/Log.h"
#include "engine/input/Physics.h"

namespace bamboo::test {
namespace {

// A microphone that opens (or refuses to) and never records a sample.
class SilentMicrophone : public MicrophoneDevice {
 public:
  explicit SilentMicrophone(bool opens) : opens_(opens) {}
  std::vector<std::string> Devices() const override { return {"Tihi mikrofon"}; }
  bool Open(const std::string&, int) override { return open = opens_; }
  void Close() override {
    open = false;
    ++closed;
  }
  void Capture(std::vector<float>&, size_t) override {}
  bool open = false;
  int closed = 0;

 private:
  bool opens_;
};

class Prompts : public EntrySceneTest {
 protected:
  // Loads the scene with the bridge on and the intro held back, and opens one prompt.
  void Open(const std::string& prompt, bool withBridge = true) {
    // Each case is a first start, which goes on to the tutorial.
    KeyStore::DeleteKey("OdgledaoIntroIGodine");
    MedjuScenaLoader::ResetLaunchState();
    LoadEntryScene();
    if (!withBridge) Named("ForcedUpdateController")->GetComponent<ForcedUpdateController>()->forcedUpdateShown = true;
    Named("LogoVornhald")->SetActive(false);
    Frame();
    Frame();
    Named(prompt)->SetActive(true);
    Frame();
    host->calls.clear();
    camera = prompt + "Kamera";
    this->prompt = prompt;
  }
  void TapButton(const std::string& button) { Tap(button, camera); }
  // Seconds from now until the entry loader is on (at most `limit`), -1 if it never is.
  double UntilLoader(double limit) {
    double start = engine.time().time();
    while (engine.time().time() - start < limit) {
      if (Named("LoaderUlaz")->activeSelf()) return engine.time().time() - start;
      Frame();
    }
    return -1;
  }
  bool Pressed(const std::string& object) {
    return Active(object)->GetComponent<Animator>()->GetBool(TapPattern::kPressedFlag);
  }
  size_t HostCommands(const std::string& command) {
    size_t n = 0;
    for (const auto& c : host->calls)
      if (c.method == "RazneFunkcije" && std::get<std::string>(c.args[0]) == command) ++n;
    return n;
  }

  std::string camera, prompt;
};

TEST_F(Prompts, PressingOneButtonAndReleasingOverTheOtherStartsNothing) {
  Open("MikrofonEkranAndroid");
  Press(ScreenOf("OkDugme", camera));
  EXPECT_TRUE(Pressed("OkDugme"));
  Release(ScreenOf("xDugme", camera));
  EXPECT_FALSE(Pressed("OkDugme"));
  EXPECT_EQ(UntilLoader(1), -1);
  EXPECT_TRUE(host->calls.empty());
  EXPECT_TRUE(Named(prompt)->activeSelf());
}

TEST_F(Prompts, ThePromptCoversTheAgeScreen) {
  LoadEntryScene();
  Named("LogoVornhald")->SetActive(false);
  Named("GodineIPolEkran")->SetActive(true);
  Named("MikrofonEkranAndroid")->SetActive(true);
  Frame();
  // A tap where the age screen's OK lies reaches the prompt's dimmed backdrop, not the button.
  Tap("GodineIPolEkran/OkDugme", "GodineKamera");
  EXPECT_FALSE(KeyStore::HasKey("GodishteIgraca"));
}

// The Android prompts: which button, whether the host hears a command, and when the loader starts.
TEST_F(Prompts, TheAndroidPromptsAskTheHostAndGoOnOnTime) {
  struct Case {
    const char* prompt;
    const char* button;
    const char* command;  // "" for none
    double loaderAt;
  };
  const Case cases[] = {
      {"MikrofonEkranAndroid", "OkDugme", "PozoviPermisijuMicrophone", 0.6},
      {"MikrofonEkranAndroid", "xDugme", "PozoviPermisijuMicrophone", 0.6},
      {"MikrofonEkranAndroid2", "OkDugme", "GoToSettingsMicrophone", 0.6},
      {"MikrofonEkranAndroid2", "xDugme", "", 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prompt) + " " + c.button);
    Open(c.prompt);
    TapButton(c.button);
    if (*c.command) {
      EXPECT_EQ(HostCommands(c.command), 1u);
    } else {
      EXPECT_TRUE(host->calls.empty());
    }
    double at = UntilLoader(2);
    // The wait starts on the release frame, which the tap helper has already stepped.
    EXPECT_GE(at, c.loaderAt - 2 * kFrame);
    EXPECT_LE(at, c.loaderAt + 2 * kFrame);
    Frame();
    EXPECT_FALSE(Named(c.prompt)->activeSelf());
    // The way to the tutorial ends before the next case loads the scene again.
    EXPECT_TRUE(RunUntilScene(1));
    EXPECT_TRUE(RunUntilScene(13));
  }
}

TEST_F(Prompts, WithoutTheBridgeTheLoaderStillStarts) {
  Open("MikrofonEkranAndroid", false);
  ASSERT_EQ(Active("Komunikacija"), nullptr);
  TapButton("OkDugme");
  EXPECT_GT(UntilLoader(2), 0.5);
  EXPECT_TRUE(host->calls.empty());
}

TEST_F(Prompts, TheGenericPromptStartsAndStopsTheMicrophoneForEitherButton) {
  for (const char* button : {"OkDugme", "xDugme"}) {
    SCOPED_TRACE(button);
    Open("MikrofonEkran");
    FakeMicrophone* mic = AudioSystem::Of(engine).fakeMicrophone();
    ASSERT_NE(mic, nullptr);
    LogCapture log;
    TapButton(button);
    bool opened = false, sounded = false, soundedWhileOpen = false;
    auto* zvuk = Named("MikrofonEkranZvuk")->GetComponent<AudioSource>();
    double start = engine.time().time();
    while (!Named("LoaderUlaz")->activeSelf() && engine.time().time() - start < 2) {
      opened = opened || mic->isOpen();
      sounded = sounded || zvuk->isPlaying();
      soundedWhileOpen = soundedWhileOpen || (zvuk->isPlaying() && mic->isOpen());
      Frame();
    }
    EXPECT_TRUE(opened) << "the microphone was started";
    EXPECT_FALSE(mic->isOpen()) << "and stopped again";
    EXPECT_FALSE(log.Contains("mic problem"));
    double took = engine.time().time() - start;
    EXPECT_GT(took, 0.6);
    EXPECT_LT(took, 0.7);
    EXPECT_TRUE(sounded) << "the button sounds";
    EXPECT_FALSE(soundedWhileOpen) << "after the microphone is stopped";
    Frame();
    EXPECT_FALSE(Named("MikrofonEkran")->activeSelf());
    EXPECT_TRUE(RunUntilScene(1));
    EXPECT_TRUE(RunUntilScene(13));
  }
}

TEST_F(Prompts, WithoutAMicrophoneTheGenericPromptLogsAndGoesOn) {
  Open("MikrofonEkran");
  AudioSystem::Of(engine).fakeMicrophone()->SetDevices({});
  LogCapture log;
  TapButton("OkDugme");
  double at = UntilLoader(2);
  EXPECT_TRUE(log.Contains("mic problem"));
  EXPECT_NEAR(at, 0.6, 3 * kFrame);
}

TEST_F(Prompts, AMicrophoneThatDoesNotOpenCountsAsNone) {
  Open("MikrofonEkran");
  AudioSystem::Of(engine).SetMicrophoneDevice(std::make_unique<SilentMicrophone>(false));
  LogCapture log;
  TapButton("xDugme");
  EXPECT_NEAR(UntilLoader(2), 0.6, 3 * kFrame);
  EXPECT_TRUE(log.Contains("mic problem"));
}

// A microphone that never records: after 5 s of game time the prompt goes on as without one, and
// the recording it started is ended.
TEST_F(Prompts, AMicrophoneThatNeverRecordsIsGivenUpAfterFiveSeconds) {
  Open("MikrofonEkran");
  auto silent = std::make_unique<SilentMicrophone>(true);
  SilentMicrophone* mic = silent.get();
  AudioSystem::Of(engine).SetMicrophoneDevice(std::move(silent));
  LogCapture log;
  TapButton("OkDugme");
  Run(4.9);
  EXPECT_FALSE(log.Contains("mic problem"));
  EXPECT_TRUE(mic->open) << "still waiting for the first sample";
  EXPECT_FALSE(Named("LoaderUlaz")->activeSelf());
  double at = UntilLoader(2);
  EXPECT_TRUE(log.Contains("mic problem"));
  EXPECT_FALSE(mic->open);
  EXPECT_EQ(mic->closed, 1);
  EXPECT_GT(at, 0.1 + 0.5);
  EXPECT_LT(at, 0.1 + 0.5 + 0.2 + 3 * kFrame);
}

// The bridge's side of the wiring: the host opens the Android prompts and its answers start the
// loader.
TEST_F(Prompts, TheHostOpensThePromptsAndItsAnswerStartsTheLoader) {
  LoadEntryScene();
  Frame();
  Frame();
  HostCallbacks& callbacks = InstallHostCallbacks(engine);
  callbacks.Post("PrikaziPrviDijalog", "microphone");
  callbacks.Post("PrikaziDrugiDijalog", "camera");
  Frame();
  EXPECT_TRUE(Named("MikrofonEkranAndroid")->activeSelf());
  EXPECT_FALSE(Named("MikrofonEkranAndroid2")->activeSelf());
  callbacks.Post("PrikaziDrugiDijalog", "microphone");
  callbacks.Post("ImaPermisiju", "microphone");
  Frame();
  EXPECT_TRUE(Named("MikrofonEkranAndroid2")->activeSelf());
  EXPECT_TRUE(Named("LoaderUlaz")->activeSelf());
  EXPECT_TRUE(RunUntilScene(1));
}

// --- the house notice ---

// Stands in for the screen-flow hub.
class Recorder : public Component {
  BAMBOO_COMPONENT(Recorder)
 public:
  static void RegisterMethods(auto& t) { t.Add("UgasiSveDijaloge", &Recorder::UgasiSveDijaloge); }
  void UgasiSveDijaloge() { ++zatvaranja; }
  int zatvaranja = 0;
};

class HouseNotice : public CoreTest {
 protected:
  HouseNotice() {
    GameObject* cam = engine.CreateObject("HudKamera");
    cam->transform().setLocalPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    hub = engine.CreateObject("KontrolaProtokaKrozEkrane")->AddComponent<Recorder>();
    GameObject* zvuci = engine.CreateObject("KontrolaZvuka");
    klik = engine.CreateObject("Klik", zvuci)->AddComponent<AudioSource>();
    klik->setClip(AudioSystem::Of(engine).Clip("Sounds/click"));
    zvuci->AddComponent<KontrolaZvuka>()->sviZvuci = {KontrolaZvuka::Zvuci{"klik", klik}};
    dialog = engine.CreateObject("21.MikrofonEkran");
    dialog->SetActive(false);
    notice = dialog->AddComponent<MIkrofonEkranGlavnaScena>();
    notice->HudCamera = camera;
    for (auto [name, x] : {std::pair{"OkDugme", 1.5f}, std::pair{"xDugme", -1.5f}}) {
      GameObject* b = engine.CreateObject(name, dialog);
      b->transform().setLocalPosition({x, 0, 0});
      b->AddComponent<BoxCollider>();
    }
  }
  // Taps the point and tells whether interface sound 0 played.
  bool TapAt(Vec3 world) {
    klik->Stop();
    Vec3 s = camera->WorldToScreenPoint(world);
    Input::Of(engine).QueuePointerMove({s.x, s.y});
    Input::Of(engine).QueuePointerDown({s.x, s.y});
    Input::Of(engine).QueuePointerUp({s.x, s.y});
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    return klik->isPlaying();
  }

  Camera* camera = nullptr;
  Recorder* hub = nullptr;
  AudioSource* klik = nullptr;
  GameObject* dialog = nullptr;
  MIkrofonEkranGlavnaScena* notice = nullptr;
};

TEST_F(HouseNotice, ItIsADialogWhileOpenAndItsButtonsCloseEveryDialog) {
  EXPECT_FALSE(Konstante::dialogActive);
  dialog->SetActive(true);
  EXPECT_TRUE(Konstante::dialogActive);

  EXPECT_TRUE(TapAt({0, 3, 0})) << "a tap on empty space sounds";
  EXPECT_EQ(hub->zatvaranja, 0) << "and leaves the notice open";

  EXPECT_TRUE(TapAt({1.5f, 0, 0}));
  EXPECT_EQ(hub->zatvaranja, 1);
  EXPECT_TRUE(TapAt({-1.5f, 0, 0}));
  EXPECT_EQ(hub->zatvaranja, 2);

  // The Back key is not the notice's.
  Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
  engine.Step(1.0 / 60);
  EXPECT_EQ(hub->zatvaranja, 2);

  dialog->SetActive(false);
  EXPECT_FALSE(Konstante::dialogActive);
}

}  // namespace
}  // namespace bamboo::test
