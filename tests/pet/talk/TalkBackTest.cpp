// Talk-back on a small listening object: what the child says decides when recording starts and
// stops, and the pet talks for as long as it recorded; the mouth follows the listener's low bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "pet/talk/MicControlC.h"
#include "pet/talk/slusanjeIsmaranje.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kRate = 44100;

// Stands in for the animation controller: the moments its listening and talking records were asked.
class SnimacZapisa : public Component {
  BAMBOO_COMPONENT(SnimacZapisa)
 public:
  static void RegisterMethods(auto& t) {
    t.Add("PustiAnimSlusanje", &SnimacZapisa::Slusanje);
    t.Add("PustiAnimPricanje", &SnimacZapisa::Pricanje);
  }
  void Slusanje() { slusanje.push_back(time().time()); }
  void Pricanje() { pricanje.push_back(time().time()); }
  std::vector<double> slusanje, pricanje;
};

// A microphone that opens and never delivers a sample.
class NemiMikrofon : public MicrophoneDevice {
 public:
  explicit NemiMikrofon(bool* open) : open_(open) {}
  std::vector<std::string> Devices() const override { return {"Nemi"}; }
  bool Open(const std::string&, int) override { return *open_ = true; }
  void Close() override { *open_ = false; }
  void Capture(std::vector<float>&, size_t) override {}

 private:
  bool* open_;
};

std::vector<float> Ton(double seconds, float amplitude = 0.5f) {
  std::vector<float> s(size_t(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * float(std::sin(2 * 3.14159265358979 * 220 * double(i) / kRate));
  return s;
}

// The listening object as the house has it (switched off), beside a stand-in animation controller.
struct Slusanje {
  Engine engine;
  AudioSystem& audio = AudioSystem::Of(engine);
  SnimacZapisa* zapisi = engine.CreateObject("AnimationKontroler")->AddComponent<SnimacZapisa>();
  GameObject* objekat = engine.CreateObject("SlushanjeObjekat");
  MicControlC* mic = nullptr;
  slusanjeIsmaranje* pet = nullptr;
  AudioSource* izvor = nullptr;
  AudioMixer* mixer = nullptr;

  explicit Slusanje(bool sPetom = true) {
    objekat->SetActive(false);
    mic = objekat->AddComponent<MicControlC>();
    if (sPetom) pet = objekat->AddComponent<slusanjeIsmaranje>();
    izvor = objekat->AddComponent<AudioSource>();
    mixer = objekat->AddComponent<AudioMixer>();
    mixer->groups = {{"Master"}, {"Pricanje", -80, "PricanjeVolume"}};
    izvor->setOutput(mixer, "Pricanje");
    mic->mixer = mixer;
  }
  FakeMicrophone& fake() { return *audio.fakeMicrophone(); }
  float Mikser() const {
    float dB = 1;
    mixer->GetFloat("PricanjeVolume", dB);
    return dB;
  }
  void Koraci(double seconds) {
    for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) engine.Step(kFrame);
  }
  // Steps until the object has switched itself off (at most `limit` s); the game time then.
  double DoKraja(double limit = 20) {
    while (objekat->activeSelf() && engine.time().time() < limit) engine.Step(kFrame);
    return engine.time().time();
  }
};

TEST(TalkBack, TheChildsTalkDecidesRecordingAndThePetTalksForTheRecordedTime) {
  // Switched on at 0; the microphone opens at 0.5 s and hears the talk from then; recording starts
  // two frames later (the first samples, then their loudness), at about 0.533 s.
  constexpr double kPocetak = 0.5 + 2 * kFrame;
  struct Case {
    const char* what;
    double govor;  // seconds of talk
    double prica;  // the pet talks (and recorded) this long; 0: it never heard anything
  } cases[] = {
      {"silence for the whole window", 0, 0},
      {"one word, then a silent second", 0.3, 2},
      {"a sentence of 1.5 s", 1.5, 3},
      {"talk without a pause ends at the 7-s cap", 9, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Slusanje s;
    if (c.govor > 0) s.fake().Feed(Ton(c.govor));
    s.objekat->SetActive(true);
    s.Koraci(0.45);
    EXPECT_FALSE(s.fake().isOpen());
    s.Koraci(0.1);
    EXPECT_TRUE(s.fake().isOpen());
    EXPECT_EQ(s.Mikser(), -80) << "the child does not hear itself while the pet listens";
    const double kraj = s.DoKraja();
    if (c.prica == 0) {
      EXPECT_NEAR(kraj, 3.5, 0.04) << "silence ends the talk-back 3.5 s after it was switched on";
      EXPECT_TRUE(s.zapisi->slusanje.empty());
      EXPECT_TRUE(s.zapisi->pricanje.empty());
    } else {
      ASSERT_EQ(s.zapisi->slusanje.size(), 1u);
      EXPECT_NEAR(s.zapisi->slusanje[0], kPocetak, 0.02);
      ASSERT_EQ(s.zapisi->pricanje.size(), 1u) << "the pet talks once";
      // Each one-second window ends on a frame: a frame late at most, each.
      EXPECT_NEAR(s.zapisi->pricanje[0] - s.zapisi->slusanje[0], c.prica, 0.06) << "recorded";
      EXPECT_NEAR(kraj - s.zapisi->pricanje[0], s.zapisi->pricanje[0] - s.zapisi->slusanje[0], 0.02) << "talked";
    }
    EXPECT_FALSE(s.fake().isOpen());
    EXPECT_FALSE(s.izvor->isPlaying());
    EXPECT_FALSE(s.pet->Prica);
    EXPECT_EQ(s.Mikser(), -80);
  }
}

TEST(TalkBack, PlaybackStartsAtTheClipStartWithTheGroupOpen) {
  Slusanje s;
  s.fake().Feed(Ton(0.3));
  s.objekat->SetActive(true);
  while (!s.pet->Prica && s.engine.time().time() < 5) s.engine.Step(kFrame);
  ASSERT_TRUE(s.pet->Prica);
  EXPECT_EQ(s.Mikser(), 0);
  EXPECT_TRUE(s.izvor->isPlaying());
  EXPECT_FALSE(s.izvor->mute());
  EXPECT_LE(s.izvor->timeSamples(), kRate / 60 + 1) << "from the start of the microphone's recording";
  // The playback is what the microphone recorded: the word, at the clip's start.
  s.Koraci(0.1);
  std::vector<float> out(256);
  s.izvor->GetOutputData(out.data(), 256, 0);
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.3f);
  // A tap in the room switches the object off: sound and talking end at once.
  s.objekat->SetActive(false);
  EXPECT_FALSE(s.izvor->isPlaying());
  EXPECT_FALSE(s.pet->Prica);
  EXPECT_EQ(s.pet->drugipom, 0);
  EXPECT_EQ(s.Mikser(), -80);
}

TEST(TalkBack, TheHearingThresholdIsStrict) {
  // A square wave of +-1/16 at full source volume: the loudness is exactly sensitivity x 0.625.
  struct Case {
    float sensitivity;
    bool cuo;
  } cases[] = {{80.0f, false}, {80.016f, true}, {79.0f, false}, {160.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sensitivity);
    Slusanje s;
    s.mic->sourceVolume = 100;
    s.mic->sensitivity = c.sensitivity;
    std::vector<float> kvadrat(size_t(kRate) * 4);
    for (size_t i = 0; i < kvadrat.size(); ++i) kvadrat[i] = (i / 50) % 2 ? 0.0625f : -0.0625f;
    s.fake().Feed(kvadrat);
    s.objekat->SetActive(true);
    s.Koraci(1);
    EXPECT_NEAR(s.mic->loudness, c.sensitivity * 0.625f, 1e-3);
    EXPECT_EQ(s.mic->snima, c.cuo);
    EXPECT_EQ(s.zapisi->slusanje.size(), c.cuo ? 1u : 0u);
  }
  EXPECT_FLOAT_EQ(MicControlC::Glasnoca(0.0625f, 100, 80), 50);
}

TEST(TalkBack, WithoutAMicrophoneTheObjectSwitchesItselfOff) {
  Slusanje s;
  s.fake().SetDevices({});
  s.objekat->SetActive(true);
  EXPECT_FALSE(s.objekat->activeSelf());
  s.Koraci(1);
  EXPECT_FALSE(s.fake().isOpen());
  // A device with an empty name is no microphone either.
  s.fake().SetDevices({""});
  s.objekat->SetActive(true);
  EXPECT_FALSE(s.objekat->activeSelf());
}

TEST(TalkBack, AMicrophoneThatNeverDeliversIsGivenUpAfterFiveSeconds) {
  Slusanje s(false);
  bool open = false;
  s.audio.SetMicrophoneDevice(std::make_unique<NemiMikrofon>(&open));
  s.objekat->SetActive(true);
  s.mic->StartMicrophone();
  EXPECT_TRUE(open);
  EXPECT_EQ(s.Mikser(), -80);
  LogCapture log;
  s.Koraci(4.9);
  EXPECT_TRUE(s.objekat->activeSelf()) << "the game runs on meanwhile";
  EXPECT_FALSE(s.mic->microphoneStarted);
  s.Koraci(0.2);
  EXPECT_TRUE(log.Contains("mic problem"));
  EXPECT_FALSE(open);
  EXPECT_FALSE(s.objekat->activeSelf());
}

TEST(TalkBack, ThePauseOfTheAppEndsTheTalkBack) {
  Slusanje s;
  s.fake().Feed(Ton(3));
  s.objekat->SetActive(true);
  s.Koraci(1);
  ASSERT_TRUE(s.mic->snima);
  s.engine.SetApplicationPaused(true);
  EXPECT_FALSE(s.objekat->activeSelf());
  EXPECT_FALSE(s.fake().isOpen());
  EXPECT_FALSE(s.mic->snima);
}

TEST(TalkBack, TheMouthFollowsTheLowBandsOfTheListener) {
  // Bands: indices 0-1, 2-5, 6-13, ...; v_b = 10 x sum(samples[k] x (k+1)) / n.
  std::vector<float> jedinice(1024, 1.0f), bands(8);
  slusanjeIsmaranje::Pojasevi(jedinice.data(), bands.data(), 8);
  EXPECT_FLOAT_EQ(bands[0], 15);  // 10 x (1 + 2) / 2
  EXPECT_FLOAT_EQ(bands[1], 30);  // 10 x (3 + 4 + 5 + 6) / 6
  EXPECT_FLOAT_EQ(bands[2], 60);  // 10 x (7 + ... + 14) / 14
  std::vector<float> jedan(1024, 0.0f);
  jedan[4] = 0.012f;
  slusanjeIsmaranje::Pojasevi(jedan.data(), bands.data(), 8);
  EXPECT_FLOAT_EQ(bands[1], 0.1f);  // 10 x 0.012 x 5 / 6
  EXPECT_FLOAT_EQ(slusanjeIsmaranje::CiljUsta(bands.data(), 15), 1.5f);

  struct Case {
    float p, m, y;
  } cases[] = {
      {0, 0.5f, 0.395f},  // x = 0 + 0.15, y = x + 0.7 x 0.35: it opens quickly
      {0.5f, 0, 0.045f},  // x = 0 + 0.15, y = x - 0.7 x 0.15: silence closes it, not at once
      {0.2f, 3, 1},       // above 1 is fully open
      {0.5f, -1, 0},      // never below closed
      {0.6f, 0.6f, 0.6f},
  };
  for (const Case& c : cases) EXPECT_NEAR(slusanjeIsmaranje::PratiUsta(c.p, c.m), c.y, 1e-5) << c.p << " " << c.m;
}

TEST(TalkBack, ThePetsAnimatorGetsTheOpeningWhileItTalksAndOneWarningWithoutTheFloat) {
  struct Case {
    const char* what;
    bool imaUsta;  // the animator has the float "OtvorenaUsta"
  } cases[] = {{"an animator with the mouth", true}, {"an animator without it", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Slusanje s;
    AnimatorController kontroler;
    kontroler.parameters.push_back({"BrojAnimacije", AnimatorParameterType::Int});
    if (c.imaUsta) kontroler.parameters.push_back({slusanjeIsmaranje::kParametarUsta, AnimatorParameterType::Float});
    Animator* animator = s.engine.CreateObject("MainModelParrent")->AddComponent<Animator>();
    ASSERT_TRUE(animator->SetController(std::move(kontroler)));
    s.pet->AvatarAnimator = animator;
    s.fake().Feed(Ton(0.3));
    LogCapture log;
    s.objekat->SetActive(true);
    float najvise = 0;
    while (s.objekat->activeSelf() && s.engine.time().time() < 10) {
      s.engine.Step(kFrame);
      if (!c.imaUsta || !s.pet->Prica) continue;
      ASSERT_FLOAT_EQ(animator->GetFloat(slusanjeIsmaranje::kParametarUsta), s.pet->drugipom);
      najvise = std::max(najvise, s.pet->drugipom);
    }
    ASSERT_FALSE(s.objekat->activeSelf());
    if (c.imaUsta) {
      EXPECT_GT(najvise, 0.1f) << "the played voice opens the mouth";
      EXPECT_EQ(animator->GetFloat(slusanjeIsmaranje::kParametarUsta), 0) << "the end of the talk closes it";
    }
    EXPECT_EQ(log.Count("has no float"), c.imaUsta ? 0u : 1u);
  }
}

}  // namespace
}  // namespace bamboo
