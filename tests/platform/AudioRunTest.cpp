/*
 * Runs the game's sound without a real device: a small scene goes twice through the headless
 * runner with the same script, and SDL audio starts on its dummy driver. In the scene a probe logs
 * the sound heard, the microphone's position and the animator's state, so that two runs can be
 * compared as text. The SDL tests count mixed frames instead: at 44100 a second, each step of 1/60
 * s must add 735, whichever output is installed. They choose the driver through the environment,
 * which has to be set before the audio starts.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "platform/HeadlessRunner.h"
#include "platform/RunnerScript.h"
#include "platform/SdlAudio.h"

namespace bamboo::test {
namespace {

// Writes what the listener hears, the microphone and the animator to the log twice a second.
class SoundProbe : public Component {
  BAMBOO_COMPONENT(SoundProbe)
 public:
  // These methods are called by name: Report by InvokeRepeating, Korak by the clip's event and
  // Slusaj by SendMessage. A renamed method needs its string changed here and at its caller.
  static void RegisterMethods(auto& t) {
    t.Add("Report", &SoundProbe::Report);
    t.Add("Korak", &SoundProbe::Korak);
    t.Add("Slusaj", &SoundProbe::Slusaj);
  }
  // Off for the Panda's probe, which is there to receive the clip's event; with both reporting,
  // each report would be logged twice.
  bool reports = true;
  void Bind(FieldBinder& b) override { b("reports", reports); }
  void Start() override {
    if (reports) InvokeRepeating("Report", 0.5, 0.5);
  }
  // Logs the frame number and not the time, so an event that slips by a single frame makes the two
  // logs differ.
  void Korak() { Log::Info(Log::Cat("probe: event at frame ", time().frameCount())); }
  // Feeds one second of a 660 Hz tone to the fake microphone and plays the recording while it is
  // still being made. The clip takes the place of the purr on the same source, so from then on the
  // tone is what should stand out in the spectrum.
  void Slusaj() {
    auto& audio = AudioSystem::Of(engine());
    std::vector<float> tone(44100);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.6f * float(std::sin(2 * 3.14159265 * 660 * double(i) / 44100));
    audio.fakeMicrophone()->Feed(tone);
    auto clip = audio.microphone().Start("", true, 10, 44100);
    auto* source = GetComponent<AudioSource>();
    source->setClip(clip);
    source->setLoop(true);
    source->Play();
  }
  void Report() {
    auto& audio = AudioSystem::Of(engine());
    std::vector<float> spectrum(1024), out(256);
    audio.GetSpectrumData(spectrum.data(), 1024, 0);
    // The index of the strongest of the 1024 bins, which the test compares with the bin of 660 Hz.
    int peak = int(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
    audio.GetOutputData(out.data(), 256, 0);
    double sum = 0;
    for (float v : out) sum += std::fabs(v);
    auto* animator = engine().Find("Panda")->GetComponent<Animator>();
    // The level is the mean absolute sample in millionths, rounded to a whole number: a mean of
    // 0.25 is logged as 250000.
    Log::Info(Log::Cat("probe: t=", time().time(), " peak=", peak, " level=", std::lround(sum / 256 * 1e6),
                       " mic=", audio.microphone().GetPosition(""), " state=", animator->GetCurrentStateInfo().name));
  }
};
BAMBOO_REGISTER_COMPONENT(SoundProbe);

// Neither transition names a source state; the integer alone picks Mase (1) or Idle (0). The clip
// lasts 0.7 s and has its event at 0.35, so waving from 0.3 s to 2.0 s brings the event at about
// 0.65 s and 1.35 s.
const char* kScene = R"({"objects": [
  {"name": "Zvuci", "components": [
    {"type": "AudioMixer", "groups": [{"name": "Pricanje", "exposedAs": "PricanjeVolume"}]},
    {"type": "AudioSource", "clip": "Sounds/purr", "loop": true, "playOnAwake": true, "volume": 0.4},
    {"type": "SoundProbe"}]},
  {"name": "Panda", "components": [
    {"type": "SoundProbe", "reports": false},
    {"type": "Animator", "parameters": [{"name": "BrojAnimacije", "type": "int"}],
     "clips": [{"name": "mahanje", "length": 0.7, "loop": true, "events": [{"time": 0.35, "function": "Korak"}],
                "tracks": [{"property": "rotation.z", "keys": [[0, 0], [0.35, 20], [0.7, 0]]}]}],
     "states": [{"name": "Idle"}, {"name": "Mase", "clip": "mahanje"}],
     "transitions": [{"to": "Mase", "conditions": [{"parameter": "BrojAnimacije", "mode": "equals", "value": 1}]},
                     {"to": "Idle", "conditions": [{"parameter": "BrojAnimacije", "mode": "equals", "value": 0}]}]}]}
]})";

// One headless run of the scene and a script; everything it logged and printed.
std::string RunOnce(const std::filesystem::path& dir) {
  std::ostringstream out;
  LogCapture log;
  {
    // The engine lives in an inner block and is gone before the log is read, so lines logged while
    // it shuts down are compared too.
    Engine engine;
    EXPECT_TRUE(engine.scenes().LoadSceneFile((dir / "scene.json").string(), 0, "Zvuk"))
        << engine.scenes().lastError();
    HeadlessRunner runner(engine, out);
    // The script drives the scene through the host verb, as the bridge's callbacks would.
    runner.SetHandler("host", [&](const ScriptCommand& c) {
      if (c.args[0] == "wave")
        engine.Find("Panda")->GetComponent<Animator>()->SetInteger("BrojAnimacije", std::stoi(c.args[1]));
      else if (c.args[0] == "listen")
        engine.Find("Zvuci")->SendMessage("Slusaj");
    });
    std::string error;
    auto script = ParseRunnerScript("0.3 host wave 1\n1.1 host listen\n2.0 host wave 0\n2.4 dump\n", error);
    if (!script) {
      // Two runs that both return an empty string would compare equal, so the parse error has to
      // fail the test here.
      ADD_FAILURE() << error;
      return "";
    }
    EXPECT_EQ(runner.Run(3, *script, false), 0);
  }
  for (const auto& l : log.Lines()) out << l << "\n";
  return out.str();
}

TEST(AudioRunTest, TwoHeadlessRunsOfTheSameScriptLogTheSame) {
  auto dir = std::filesystem::temp_directory_path() / "bamboo-audio-run";
  std::filesystem::create_directories(dir);
  {
    std::ofstream f(dir / "scene.json");
    f << kScene;
  }
  std::string first = RunOnce(dir), second = RunOnce(dir);
  EXPECT_EQ(first, second);
  // The run did hear, record and animate something.
  EXPECT_NE(first.find("probe: event at frame"), std::string::npos) << first;
  EXPECT_NE(first.find("state=Mase"), std::string::npos) << first;
  // Finding the tone's bin shows the whole way works: microphone, clip, source, listener.
  EXPECT_NE(first.find("peak=" + std::to_string(AudioSystem::SpectrumBin(660, 1024))), std::string::npos) << first;
  // The last report, at about 2.5 s, has about 1.4 s of recording behind it.
  int mic = std::stoi(first.substr(first.rfind("mic=") + 4));
  // 1.4 s of recording is 61740 samples; the bounds of 57330 and 66150 leave a tenth of a second
  // on either side.
  EXPECT_GT(mic, int(1.3 * 44100));
  EXPECT_LT(mic, int(1.5 * 44100));
  std::filesystem::remove_all(dir);
}

// Started without waiting, the device arrives between frames; the frames before it ran silent on
// the null output, and the clock never skipped.
TEST(SdlAudioTest, StartsWithoutBlockingAndSwitchesOverBetweenFrames) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine engine;
  auto& audio = AudioSystem::Of(engine);
  StartSdlAudio(engine);
  int frames = 0;
  // The null output's type tells that the device has not arrived. The limit of 600 frames ends the
  // wait if it never does.
  while (dynamic_cast<NullAudioOutput*>(&audio.output()) && frames < 600) {
    engine.Step(1.0 / 60);
    ++frames;
    // Steps take hardly any real time, so the sleep gives the device time to open.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(dynamic_cast<NullAudioOutput*>(&audio.output()), nullptr) << "no device after " << frames << " frames";
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  // Frames before and after the switch count alike: with 10 frames of waiting, 70 x 735 = 51450.
  EXPECT_EQ(audio.framesMixed(), (frames + 60) * 735);
  unsetenv("SDL_AUDIODRIVER");
}

// Unlike StartSdlAudio, this call has the device in place when it returns, so no frames are spent
// waiting.
TEST(SdlAudioTest, InstallsAndPlaysOnSdlsDummyDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine engine;
  ASSERT_TRUE(InstallSdlAudio(engine));
  auto& audio = AudioSystem::Of(engine);
  EXPECT_EQ(dynamic_cast<NullAudioOutput*>(&audio.output()), nullptr);
  auto* s = engine.CreateObject("Ton")->AddComponent<AudioSource>();
  s->setClip(audio.Clip("Sounds/chime"));
  s->Play();
  for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
  // Half a second of steps: 30 x 735.
  EXPECT_EQ(audio.framesMixed(), 22050);
  // The dummy driver captures nothing: the game must carry on without a microphone.
  if (audio.microphone().devices().empty()) {
    EXPECT_FALSE(audio.microphone().Start("", true, 10, 44100));
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace bamboo::test
