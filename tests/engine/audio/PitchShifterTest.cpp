// The pitch-shift group of the mixer: what passes through it comes out at a higher (or lower)
// pitch and just as long, and a group left silent hands out nothing stale when it sounds again.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PitchShifter.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "support/Sound.h"

namespace bamboo::test {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = AudioSystem::kOutputRate;

// Keeps the left channel of everything the mixer puts out.
class RecordingOutput : public AudioOutputDevice {
 public:
  explicit RecordingOutput(std::vector<float>& into) : into_(into) {}
  void Submit(const float* stereo, size_t frames) override {
    for (size_t i = 0; i < frames; ++i) into_.push_back(stereo[i * 2]);
  }

 private:
  std::vector<float>& into_;
};

std::shared_ptr<AudioClip> Tone(double hertz, double seconds) {
  std::vector<float> s(size_t(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * float(std::sin(2 * kPi * hertz * double(i) / kRate));
  return std::make_shared<AudioClip>("tone", 1, kRate, std::move(s));
}

struct Played {
  std::vector<float> out;
  size_t toneStart = 0;
};

// Plays `seconds` of a 440-Hz tone through a mixer group of that pitch, after `lead` s of silence,
// and records two seconds of what the listener hears.
Played PlayThroughGroup(float pitch, double seconds, double lead = 0.2) {
  Played p;
  Engine engine;
  auto& audio = AudioSystem::Of(engine);
  audio.SetOutput(std::make_unique<RecordingOutput>(p.out));
  auto* mixer = engine.CreateObject("Mikser")->AddComponent<AudioMixer>();
  mixer->groups = {{"Master"}, {"Glas", 0, "GlasVolume"}};
  EXPECT_TRUE(mixer->SetGroupPitch("Glas", pitch));
  auto* glas = engine.CreateObject("Glas")->AddComponent<AudioSource>();
  glas->setClip(Tone(440, seconds));
  glas->setOutput(mixer, "Glas");
  for (int i = 0; i < 120; ++i) {
    if (i == int(lead * 60)) {
      glas->Play();
      p.toneStart = p.out.size();
    }
    engine.Step(1.0 / 60);
  }
  return p;
}

TEST(PitchShifter, TheGroupRaisesOrLowersThePitchAndKeepsTheLength) {
  struct Case {
    float pitch;
    double seconds;
  } cases[] = {{1.0f, 0.6}, {1.6f, 0.6}, {1.6f, 1.2}, {1.25f, 0.8}, {0.8f, 0.6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", " << c.seconds << " s");
    Played p = PlayThroughGroup(c.pitch, c.seconds);
    auto [first, last] = LoudSpan(p.out, kRate);
    ASSERT_LT(first, last);
    // As long as the tone, give or take two 10-ms windows, and late by at most the effect's delay.
    EXPECT_NEAR(double(last - first) / kRate, c.seconds, 0.025);
    EXPECT_GE(first + kRate / 100, p.toneStart);
    EXPECT_LE(first, p.toneStart + size_t(kRate / 5));
    const size_t middle = (first + last) / 2, window = kRate / 5;
    EXPECT_NEAR(DominantHertz(p.out, kRate, middle - window / 2, window), 440.0 * c.pitch, 440.0 * c.pitch * 0.02);
  }
}

TEST(PitchShifter, AStreamNeverRunsDryOnceItSounds) {
  // A steady tone shifted up, in mixer-frame blocks: after the first shifted frames no block
  // holds a gap of silence until the tone ends.
  PitchShifter shifter(kRate, 1.6f);
  const int block = kRate / 60;
  std::vector<float> in(size_t(block) * 2), out(size_t(block) * 2);
  double phase = 0;
  int silentAfterStart = 0, blocksWithSound = 0;
  for (int b = 0; b < 120; ++b) {
    for (int i = 0; i < block; ++i, phase += 2 * kPi * 300 / kRate) in[size_t(i) * 2] = in[size_t(i) * 2 + 1] = 0.4f * float(std::sin(phase));
    shifter.Process(in.data(), out.data(), block);
    int zeros = 0;
    for (int i = 0; i < block; ++i) zeros += out[size_t(i) * 2] == 0.0f;
    if (blocksWithSound > 0 && zeros > block / 4) ++silentAfterStart;
    if (zeros < block) ++blocksWithSound;
  }
  EXPECT_GT(blocksWithSound, 100);
  EXPECT_EQ(silentAfterStart, 0);
  EXPECT_LT(shifter.latencyFrames(), kRate / 5);
}

TEST(PitchShifter, NothingStaleComesOutAfterTheGroupWasSilent) {
  // A tone through the group, then the group muted while the tone plays again, then a short
  // tone: what comes out is that short tone alone, none of the earlier sound left in the effect.
  Engine engine;
  std::vector<float> out;
  auto& audio = AudioSystem::Of(engine);
  audio.SetOutput(std::make_unique<RecordingOutput>(out));
  auto* mixer = engine.CreateObject("Mikser")->AddComponent<AudioMixer>();
  mixer->groups = {{"Glas", 0, "GlasVolume"}};
  ASSERT_TRUE(mixer->SetGroupPitch("Glas", 1.6f));
  auto* glas = engine.CreateObject("Glas")->AddComponent<AudioSource>();
  glas->setClip(Tone(440, 0.5));
  glas->setOutput(mixer, "Glas");
  glas->Play();
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  mixer->SetFloat("GlasVolume", -80);
  glas->Play();
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  mixer->SetFloat("GlasVolume", 0);
  const size_t again = out.size();
  glas->setClip(Tone(440, 0.1));
  glas->Play();
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  std::vector<float> tail(out.begin() + long(again), out.end());
  auto [s, e] = LoudSpan(tail, kRate);
  EXPECT_NEAR(double(e - s) / kRate, 0.1, 0.025);
}

TEST(PitchShifter, APitchOutsideTwoOctavesIsRefused) {
  Engine engine;
  auto* mixer = engine.CreateObject("Mikser")->AddComponent<AudioMixer>();
  mixer->groups = {{"Glas"}};
  for (float bad : {0.0f, 0.2f, 4.5f, NAN}) EXPECT_FALSE(mixer->SetGroupPitch("Glas", bad)) << bad;
  EXPECT_FALSE(mixer->SetGroupPitch("Nema", 1.5f));
  EXPECT_EQ(mixer->GroupEffect("Glas"), nullptr);
  EXPECT_TRUE(mixer->SetGroupPitch("Glas", 1.5f));
  EXPECT_NE(mixer->GroupEffect("Glas"), nullptr);
  EXPECT_TRUE(mixer->SetGroupPitch("Glas", 1.0f));
  EXPECT_EQ(mixer->GroupEffect("Glas"), nullptr);

  // In scene data the same range holds: a group of pitch 1.6 gets its effect, one of 5 is a load error.
  GameObject* ok = engine.scenes().Instantiate(nlohmann::json::parse(
      R"({"name": "M1", "components": [{"type": "AudioMixer", "groups": [{"name": "Glas", "pitch": 1.6}]}]})"));
  ASSERT_NE(ok, nullptr);
  EXPECT_NE(ok->GetComponent<AudioMixer>()->GroupEffect("Glas"), nullptr);
  LogCapture log;
  EXPECT_EQ(engine.scenes().Instantiate(nlohmann::json::parse(
                R"({"name": "M2", "components": [{"type": "AudioMixer", "groups": [{"name": "Glas", "pitch": 5}]}]})")),
            nullptr);
  EXPECT_TRUE(log.Contains("pitch of 5"));
}

}  // namespace
}  // namespace bamboo::test
