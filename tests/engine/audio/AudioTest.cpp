/*
 * Plays generated tones and fixture sounds through a headless engine and checks what the sources,
 * mixer groups, listener, decoders and microphone report. Tests attach sources to game objects,
 * start them and then step the engine in fixed frames, because playback, mixing and recording
 * advance with that clock and not with real time. Results are read back as recent output samples,
 * as a spectrum or as a playback position, so enough frames must pass after a change before its
 * effect is measured. The damaged-file test at the end builds its own engine on a temporary
 * directory instead of sharing the fixture's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "support/TempDir.h"
#include "BambooPaths.h"

namespace bamboo::test {
namespace {

// At the 44,100 Hz output rate one step is exactly 735 samples. Whole numbers of frames therefore
// give exact sample counts: 60 frames make 44,100.
constexpr double kFrame = 1.0 / 60.0;
const std::filesystem::path kFixtures = std::filesystem::path(BAMBOO_TEST_DIR) / "engine" / "fixtures";

// The length is seconds times rate, cut to a whole number: 0.1 s at 22,050 Hz gives 2205 samples.
// The phase starts at zero.
std::vector<float> Sine(double hertz, double seconds, int rate, float amplitude = 0.5f) {
  std::vector<float> s(size_t(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * float(std::sin(2 * 3.14159265358979 * hertz * double(i) / rate));
  return s;
}

std::shared_ptr<AudioClip> Tone(double hertz, double seconds = 2, int rate = 44100, float amplitude = 0.5f) {
  return std::make_shared<AudioClip>("tone", 1, rate, Sine(hertz, seconds, rate, amplitude));
}

// For a sine of amplitude A this tends to A * 2/pi, about 0.318 for the default 0.5. The vector
// must not be empty, since the sum is divided by its size. A result of exactly 0 means that no
// sample differs from zero.
float MeanAbs(const std::vector<float>& v) {
  return std::accumulate(v.begin(), v.end(), 0.0f, [](float a, float b) { return a + std::fabs(b); }) / float(v.size());
}

// Bins are about 21.5 Hz wide (22,050 / 1024), so 440 Hz falls in bin 20. On a tie the lowest bin
// wins, which makes a silent spectrum report bin 0.
int PeakBin(AudioSystem& audio) {
  std::vector<float> spectrum(1024);
  audio.GetSpectrumData(spectrum.data(), 1024, 0);
  return int(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
}

// Reads channel 0 of the final mix, after groups and listener volume, whereas
// AudioSource::GetOutputData reads a single source.
std::vector<float> Listener(AudioSystem& audio, int n = 2048) {
  std::vector<float> v(static_cast<size_t>(n));
  audio.GetOutputData(v.data(), n, 0);
  return v;
}

// gtest builds a new fixture for each test, so no source or volume carries over. The engine must
// stay declared before the audio reference, which is initialised from it.
class AudioTest : public ::testing::Test {
 protected:
  Engine engine{kFixtures};
  AudioSystem& audio = AudioSystem::Of(engine);

  // Looping is the default so that a tone cannot run out while a test steps through its frames.
  // The source is not started here; the caller sets volume, pitch or output first and then calls
  // Play.
  AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip, bool loop = true) {
    auto* s = engine.CreateObject(name)->AddComponent<AudioSource>();
    s->setClip(std::move(clip));
    s->setLoop(loop);
    return s;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
};

TEST_F(AudioTest, SpectrumPeaksAtTheToneBeingPlayed) {
  struct Case {
    double hertz;
    int rate;  // the clip's own rate: the mixer resamples to 44,100 Hz
  };
  for (Case c : {Case{440, 44100}, Case{440, 22050}, Case{1000, 44100}, Case{3000, 48000}}) {
    SCOPED_TRACE(c.hertz);
    AudioSource* s = Source("Ton", Tone(c.hertz, 2, c.rate));
    s->Play();
    Frames(20);
    EXPECT_EQ(PeakBin(audio), AudioSystem::SpectrumBin(c.hertz, 1024));
    // The old tone has to go before the next case, or its peak could be found instead of the new
    // one. The 20 frames that follow push 14,700 samples of silence through the output.
    engine.DestroyImmediate(s->gameObject());
    Frames(20);
  }
  EXPECT_EQ(AudioSystem::SpectrumBin(440, 1024), 20);
}

TEST_F(AudioTest, OutputSamplesOfASourceScaleWithItsVolume) {
  AudioSource* s = Source("Ton", Tone(440));
  s->Play();
  std::vector<float> out(256);
  float full = 0;
  // Full volume must stay first: it sets the reference that the later volumes are compared with.
  for (float volume : {1.0f, 0.5f, 0.25f, 0.0f}) {
    SCOPED_TRACE(volume);
    s->setVolume(volume);
    // Three frames are 2205 samples, so the 256 read next lie wholly after the volume change.
    // Those 256 cover only about 2.5 periods of 440 Hz, which is why the means are compared with a
    // tolerance.
    Frames(3);
    s->GetOutputData(out.data(), 256, 0);
    if (volume == 1.0f) {
      full = MeanAbs(out);
      // 0.5 amplitude: the mean of |sin| is 2/pi of it.
      EXPECT_NEAR(full, 0.5f * 2 / 3.14159f, 0.02f);
    } else {
      EXPECT_NEAR(MeanAbs(out), full * volume, 0.01f);
    }
    EXPECT_NEAR(MeanAbs(Listener(audio, 256)), full * volume, 0.01f);
  }
  // The loop leaves the volume at 0. Raising it first makes sure that the silence measured below
  // comes from the mute alone.
  s->setVolume(1);
  s->setMute(true);
  Frames(3);
  s->GetOutputData(out.data(), 256, 0);
  EXPECT_EQ(MeanAbs(out), 0.0f);
}

TEST_F(AudioTest, MixerParameterAtMinus80DbSilencesItsGroupOnly) {
  auto* mixer = engine.CreateObject("Mixer")->AddComponent<AudioMixer>();
  // Each entry holds a group name, a level in dB and the parameter name under which SetFloat and
  // GetFloat reach that level.
  mixer->groups = {{"Master", 0, ""}, {"Pricanje", 0, "PricanjeVolume"}};
  AudioSource* talk = Source("Talk", Tone(440));
  talk->setOutput(mixer, "Pricanje");
  AudioSource* music = Source("Music", Tone(3000));
  // No group is named here, so the music does not pass through "Pricanje" and keeps sounding when
  // that group is turned down.
  music->setOutput(mixer);
  talk->Play();
  music->Play();
  Frames(10);
  std::vector<float> spectrum(1024);
  audio.GetSpectrumData(spectrum.data(), 1024, 0);
  EXPECT_GT(spectrum[20], 0.1f);

  ASSERT_TRUE(mixer->SetFloat("PricanjeVolume", -80));
  float db = 0;
  ASSERT_TRUE(mixer->GetFloat("PricanjeVolume", db));
  EXPECT_EQ(db, -80);
  Frames(10);
  audio.GetSpectrumData(spectrum.data(), 1024, 0);
  EXPECT_LT(spectrum[20], 1e-4f);                                   // the talk is gone
  EXPECT_GT(spectrum[AudioSystem::SpectrumBin(3000, 1024)], 0.1f);  // the music is not
  // The source itself still reports what it plays: loudness can be measured while unheard.
  std::vector<float> out(256);
  talk->GetOutputData(out.data(), 256, 0);
  EXPECT_GT(MeanAbs(out), 0.2f);

  music->Stop();
  Frames(10);
  // Exact zero is the point: a plain gain of -80 dB is 0.0001 and would leave a mean of about
  // 0.00003. The mixer has to treat this level as full silence.
  EXPECT_EQ(MeanAbs(Listener(audio)), 0.0f);

  ASSERT_TRUE(mixer->SetFloat("PricanjeVolume", 0));
  Frames(10);
  EXPECT_NEAR(MeanAbs(Listener(audio, 256)), 0.5f * 2 / 3.14159f, 0.02f);

  // The master scales every group; a name nobody exposes is refused.
  mixer->groups[0].volume = -6.0206f;
  Frames(10);
  // -6.0206 dB is a gain of 10^(-6.0206/20) = 0.5, so the tone's amplitude drops from 0.5 to 0.25
  // although its own group stays at 0 dB.
  EXPECT_NEAR(MeanAbs(Listener(audio, 256)), 0.25f * 2 / 3.14159f, 0.01f);
  LogCapture log;
  EXPECT_FALSE(mixer->SetFloat("Nepostojeci", 0));
  EXPECT_TRUE(log.Contains("Nepostojeci"));
}

TEST_F(AudioTest, ListenerVolumeScalesEverything) {
  Source("Ton", Tone(440))->Play();
  // Set after Play and without touching the source: amplitude 0.5 times listener volume 0.5 gives
  // the 0.25 expected below.
  audio.setListenerVolume(0.5f);
  Frames(5);
  EXPECT_NEAR(MeanAbs(Listener(audio, 256)), 0.25f * 2 / 3.14159f, 0.01f);
  audio.setListenerVolume(0);
  Frames(5);
  EXPECT_EQ(MeanAbs(Listener(audio, 256)), 0.0f);
}

TEST_F(AudioTest, PlaybackFollowsTheClockAndEndsOrLoops) {
  AudioSource* once = Source("Once", Tone(440, 0.5), false);
  AudioSource* loop = Source("Loop", Tone(440, 0.5), true);
  AudioSource* fast = Source("Fast", Tone(440, 0.5), false);
  fast->setPitch(2);
  EXPECT_FLOAT_EQ(once->clipLength(), 0.5f);
  once->Play();
  loop->Play();
  fast->Play();
  Frames(12);  // 0.2 s
  EXPECT_NEAR(once->playbackTime(), 0.2f, 1e-3);
  EXPECT_NEAR(fast->playbackTime(), 0.4f, 1e-3);
  Frames(6);  // 0.3 s: twice the speed ends at 0.25 s
  EXPECT_FALSE(fast->isPlaying());
  // A clip that runs out resets its position to 0 instead of staying at its end.
  EXPECT_EQ(fast->playbackTime(), 0);
  EXPECT_TRUE(once->isPlaying());
  Frames(18);  // 0.6 s
  EXPECT_FALSE(once->isPlaying());
  EXPECT_EQ(once->playbackTime(), 0);
  EXPECT_TRUE(loop->isPlaying());
  // 12 + 6 + 18 frames are 0.6 s; less one full pass of 0.5 s, that leaves 0.1 s.
  EXPECT_NEAR(loop->playbackTime(), 0.1f, 1e-3);

  // Pausing keeps the place; playing again starts from the beginning.
  loop->Pause();
  EXPECT_FALSE(loop->isPlaying());
  Frames(6);
  EXPECT_NEAR(loop->playbackTime(), 0.1f, 1e-3);
  loop->UnPause();
  Frames(6);
  EXPECT_NEAR(loop->playbackTime(), 0.2f, 1e-3);
  loop->Play();
  EXPECT_EQ(loop->playbackTime(), 0);
}

TEST_F(AudioTest, SwitchedOffSourcesStopAndRefuseToPlay) {
  AudioSource* s = Source("Ton", Tone(440));
  s->Play();
  Frames(2);
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  LogCapture log;
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
  Frames(200);  // long enough for its output window to empty
  // Filled with ones so that the zeros below must have been written by GetOutputData and cannot be
  // left from the buffer's initialisation.
  std::vector<float> out(256, 1.0f);
  s->GetOutputData(out.data(), 256, 0);
  EXPECT_EQ(MeanAbs(out), 0.0f);
}

TEST_F(AudioTest, WavFilesOfEachSampleFormatDecode) {
  // Builds a WAV file in memory, with a LIST chunk ahead of the format so that the decoder has to
  // walk the chunks and cannot rely on fixed offsets. Numbers are written low byte first, as RIFF
  // requires.
  auto wav = [](int format, int bits, int channels, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) {
      for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
      b.push_back(uint8_t(v));
      b.push_back(uint8_t(v >> 8));
    };
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    u32(uint32_t(36 + data.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'L', 'I', 'S', 'T'});  // a chunk to skip first
    u32(3);
    b.insert(b.end(), {1, 2, 3, 0});  // odd size, padded
    b.insert(b.end(), {'f', 'm', 't', ' '});
    u32(16);
    u16(uint16_t(format));
    u16(uint16_t(channels));
    u32(8000);
    // Bytes per second, then bytes per sample frame: 16-bit stereo gives 32,000 and 4.
    u32(uint32_t(8000 * channels * bits / 8));
    u16(uint16_t(channels * bits / 8));
    u16(uint16_t(bits));
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
  };
  struct Case {
    const char* what;
    int format, bits, channels;
    std::vector<uint8_t> data;
    std::vector<float> expected;
  };
  // Expected values follow from each format's scale. 8-bit samples are unsigned around 128, so 255
  // gives 127/128 and 0 gives -1. In 16 bits 0x4000 is 16384/32768 = 0.5 and 0xC000 is -0.5. In 24
  // bits 0x400000 is half of 0x800000. The float bytes form 0x3F400000, which is 0.75.
  const Case cases[] = {
      {"8-bit", 1, 8, 1, {128, 255, 0}, {0, 127 / 128.0f, -1}},
      {"16-bit stereo", 1, 16, 2, {0x00, 0x40, 0x00, 0xC0}, {0.5f, -0.5f}},
      {"24-bit", 1, 24, 1, {0, 0, 0x40}, {0.5f}},
      {"float", 3, 32, 1, {0, 0, 0x40, 0x3F}, {0.75f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto clip = DecodeWav(wav(c.format, c.bits, c.channels, c.data), "x", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), 8000);
    ASSERT_EQ(clip->data().size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(clip->data()[i], c.expected[i], 1e-6);
  }
  // Bad files are refused with a reason, never read past their end.
  std::string error;
  auto good = wav(1, 16, 1, {0, 0x40, 0, 0x40});
  // Twenty bytes end right after the LIST chunk's header, before any format or data chunk.
  EXPECT_FALSE(DecodeWav({good.begin(), good.begin() + 20}, "x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(DecodeWav(wav(2, 4, 1, {0, 0}), "x", error));  // ADPCM
  EXPECT_NE(error.find("unsupported"), std::string::npos);
  auto truncated = good;
  // The data chunk still announces 4 bytes but only 2 remain. The decoder keeps the one whole
  // sample that is there instead of refusing the file.
  truncated.resize(truncated.size() - 2);
  auto clip = DecodeWav(truncated, "x", error);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 1);
  auto round = DecodeWav(EncodeWav16(Sine(440, 0.1, 22050), 22050), "x", error);
  ASSERT_TRUE(round);
  EXPECT_EQ(round->samples(), 2205);
}

TEST_F(AudioTest, OggClipsDecodeAndPlay) {
  auto clip = audio.Clip("sounds/tone440");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_NEAR(clip->length(), 0.5, 0.01);
  // The name is accepted with its extension as well as without.
  EXPECT_EQ(audio.Clip("sounds/tone440.ogg").get() != nullptr, true);
  Source("Ton", clip)->Play();
  Frames(10);
  EXPECT_EQ(PeakBin(audio), 20);

  std::string error;
  EXPECT_FALSE(DecodeOgg({'O', 'g', 'g', 'S', 0, 0, 0}, "x", error));
  EXPECT_FALSE(audio.Clip("sounds/none", &error));
  EXPECT_NE(error.find("sounds/none"), std::string::npos);
}

TEST_F(AudioTest, ThePlaceholderSoundsAllLoad) {
  Engine game;  // the real resources
  auto& a = AudioSystem::Of(game);
  // Counted so that an empty directory fails the test instead of passing with nothing checked.
  int count = 0;
  for (const auto& f : std::filesystem::directory_iterator(game.resourceRoot() / "Sounds")) {
    SCOPED_TRACE(f.path().string());
    auto clip = a.Clip("Sounds/" + f.path().stem().string());
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length(), 0.01);
    // The peak must show that a sound is audible and stays within full scale.
    float peak = 0;
    for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
    ++count;
  }
  EXPECT_GT(count, 0);
}

TEST_F(AudioTest, SourcesAndMixersComeFromSceneData) {
  GameObject* root = engine.scenes().Instantiate(nlohmann::json::parse(R"({
    "name": "Zvuci",
    "components": [{"type": "AudioMixer", "groups": [{"name": "Pricanje", "volume": -80, "exposedAs": "PricanjeVolume"}]}],
    "children": [{"name": "Ton", "components": [{"type": "AudioSource", "clip": "sounds/tone440", "volume": 0.5,
                  "loop": true, "playOnAwake": true, "output": "Zvuci", "outputGroup": "Pricanje"}]}]
  })"));
  ASSERT_NE(root, nullptr);
  auto* s = root->Find("Ton")->GetComponent<AudioSource>();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(s->loop());
  EXPECT_FLOAT_EQ(s->volume(), 0.5f);
  EXPECT_EQ(s->outputMixer(), root->GetComponent<AudioMixer>());
  // The source reports that it is playing, yet the listener gets zeros: the child found the mixer
  // on its parent by object name, and the group starts at -80 dB.
  Frames(5);
  EXPECT_EQ(MeanAbs(Listener(audio, 256)), 0.0f);

  LogCapture log;
  // A clip that cannot be found fails the whole Instantiate call, and the log names both the field
  // and the missing sound.
  EXPECT_EQ(engine.scenes().Instantiate(nlohmann::json::parse(
                R"({"name": "Los", "components": [{"type": "AudioSource", "clip": "sounds/nema"}]})")),
            nullptr);
  EXPECT_TRUE(log.Contains("field 'clip'"));
  EXPECT_TRUE(log.Contains("sounds/nema"));
}

TEST_F(AudioTest, FakeMicrophoneFillsALoopingClipAndItsPositionWraps) {
  Microphone& mic = audio.microphone();
  ASSERT_EQ(mic.devices().size(), 1u);
  const std::string device = mic.devices()[0];
  auto tone = Sine(440, 1, 44100);
  // Fed before Start, so the recording begins with the first sample of the tone.
  audio.fakeMicrophone()->Feed(tone);
  auto clip = mic.Start(device, true, 10, 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 441000);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_TRUE(mic.IsRecording(device));
  EXPECT_EQ(mic.GetPosition(device), 0);

  int last = 0;
  // Stops at 9 s, short of the 10 s clip, because the position must keep growing for the
  // comparison with the last one to hold.
  for (int second = 1; second <= 9; ++second) {
    Frames(60);
    int position = mic.GetPosition(device);
    EXPECT_NEAR(position, second * 44100, 1) << second;
    EXPECT_GT(position, last);
    last = position;
  }
  // What was fed is in the clip, and silence after it.
  std::vector<float> head(44100);
  clip->GetData(head.data(), head.size(), 0);
  EXPECT_EQ(head, tone);
  EXPECT_EQ(clip->Sample(44100 + 10, 0), 0.0f);

  Frames(90);  // 10.5 s: round the loop
  // 10.5 s are 463,050 samples; less the clip's 441,000, the write position is 22,050.
  EXPECT_NEAR(mic.GetPosition(device), 22050, 1);
  EXPECT_TRUE(mic.IsRecording(device));
  mic.End(device);
  EXPECT_FALSE(mic.IsRecording(device));
  EXPECT_EQ(mic.GetPosition(device), 0);
}

TEST_F(AudioTest, MicrophoneStartsOnlyOnDevicesThatExist) {
  Microphone& mic = audio.microphone();
  LogCapture log;
  EXPECT_FALSE(mic.Start("Nepoznat", true, 10, 44100));
  EXPECT_TRUE(log.Contains("Nepoznat"));
  // Both start at -1 so that the zeros checked below prove the call wrote them.
  int lo = -1, hi = -1;
  mic.GetDeviceCaps("", lo, hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0);

  // A recording that does not loop ends when its clip is full.
  auto clip = mic.Start("", false, 1, 8000);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 8000);
  Frames(30);
  EXPECT_NEAR(mic.GetPosition(""), 4000, 1);
  // 70 frames in all are about 1.17 s, past the end of the 1 s clip.
  Frames(40);
  EXPECT_FALSE(mic.IsRecording(""));

  audio.fakeMicrophone()->SetDevices({});
  EXPECT_TRUE(mic.devices().empty());
  EXPECT_FALSE(mic.Start("", true, 10, 44100));
}

TEST_F(AudioTest, ASourcePlaysTheMicrophoneLiveThroughASilentGroup) {
  auto* mixer = engine.CreateObject("Mixer")->AddComponent<AudioMixer>();
  mixer->groups = {{"Pricanje", -80, "PricanjeVolume"}};
  audio.fakeMicrophone()->Feed(Sine(440, 3, 44100, 0.8f));
  auto clip = audio.microphone().Start("", true, 10, 44100);
  AudioSource* s = Source("Mic", clip);
  s->setOutput(mixer, "Pricanje");
  // One frame of recording puts samples into the clip before the source starts reading it, so
  // playback follows behind the write position.
  Frames(1);
  ASSERT_GT(audio.microphone().GetPosition(""), 0);
  s->Play();
  Frames(30);
  std::vector<float> out(256);
  s->GetOutputData(out.data(), 256, 0);
  EXPECT_NEAR(MeanAbs(out), 0.8f * 2 / 3.14159f, 0.03f);  // loud to the loudness meter
  EXPECT_EQ(MeanAbs(Listener(audio)), 0.0f);             // silent to the child
  // Played back afterwards at 0 dB from the beginning of the recording.
  audio.microphone().End("");
  mixer->SetFloat("PricanjeVolume", 0);
  // Play starts again from the beginning of the clip, which keeps its recorded samples after End.
  s->Play();
  Frames(10);
  EXPECT_EQ(PeakBin(audio), 20);
}

TEST_F(AudioTest, TheMixerRendersExactlyTheTimeThatPassed) {
  Frames(60);
  EXPECT_EQ(audio.framesMixed(), 44100);
  // The cast also checks that the engine uses the null output by default, whose counter shows that
  // the device receives as many frames as the mixer renders.
  auto* null = dynamic_cast<NullAudioOutput*>(&audio.output());
  ASSERT_NE(null, nullptr);
  EXPECT_EQ(null->framesSubmitted(), 44100);
  // 100 is not a power of two, so the spectrum request is turned down with a log message.
  std::vector<float> bad(100);
  LogCapture log;
  audio.GetSpectrumData(bad.data(), 100, 0);
  EXPECT_TRUE(log.Contains("power of two"));
}

// Once everything has gone quiet the mixer has nothing to mix, but the clock, the output window and
// the spectrum go on exactly as if it mixed silence.
TEST_F(AudioTest, SilenceAfterASoundReadsAsZerosAndTheClockStaysExact) {
  AudioSource* beep = Source("Beep", Tone(440, 0.2), false);
  beep->Play();
  Frames(120);  // the beep, then more silence than the output window holds
  EXPECT_FALSE(beep->sounding());
  EXPECT_EQ(audio.framesMixed(), 88200);
  EXPECT_EQ(dynamic_cast<NullAudioOutput&>(audio.output()).framesSubmitted(), 88200);
  std::vector<float> all(AudioSystem::kHistoryFrames), spectrum(1024);
  audio.GetOutputData(all.data(), int(all.size()), 1);
  EXPECT_EQ(MeanAbs(all), 0.0f);
  audio.GetSpectrumData(spectrum.data(), 1024, 0);
  EXPECT_EQ(*std::max_element(spectrum.begin(), spectrum.end()), 0.0f);

  // Playing again after the idle stretch shows that mixing resumes: 6 frames bring the position to
  // 0.1 s with the usual level and peak.
  beep->Play();
  Frames(6);
  EXPECT_NEAR(beep->playbackTime(), 0.1f, 1e-3);
  EXPECT_NEAR(MeanAbs(Listener(audio, 256)), 0.5f * 2 / 3.14159f, 0.02f);
  EXPECT_EQ(PeakBin(audio), AudioSystem::SpectrumBin(440, 1024));
}

}  // namespace

// One damaged sound file is named in the log and plays as silence; the scene that names it still
// loads. A sound that is not there at all stays an error of the scene.
TEST(DamagedSoundTest, ADamagedFilePlaysSilenceAndTheSceneLoads) {
  using namespace std::literals;
  // The sv suffix keeps the zero bytes inside these texts; as plain C strings they would end at
  // the first one.
  const std::string_view damaged[] = {"RIFF\x10\0\0\0WAVEjunkjunk"sv, "OggS\0\0\0\0not vorbis"sv, "RIFF"sv};
  for (std::string_view bytes : damaged) {
    SCOPED_TRACE(std::string(bytes.substr(0, 4)));
    test::TempDir dir("damaged-sound");
    std::filesystem::create_directories(dir / "sounds");
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the engine reads them.
    std::ofstream(dir / "sounds/broken.wav", std::ios::binary) << bytes;
    std::ofstream(dir / "scene.json") << R"({"objects": [{"name": "Zvuk", "components": [{"type": "AudioSource", "clip": "sounds/broken"}]}]})";
    std::ofstream(dir / "missing.json") << R"({"objects": [{"name": "Zvuk", "components": [{"type": "AudioSource", "clip": "sounds/none"}]}]})";
    Engine engine(dir.path());
    LogCapture log;
    ASSERT_TRUE(engine.scenes().LoadSceneFile((dir / "scene.json").string())) << engine.scenes().lastError();
    EXPECT_TRUE(log.Contains((dir / "sounds/broken.wav").string())) << testing::PrintToString(log.Lines());
    auto* source = engine.Find("Zvuk")->GetComponent<AudioSource>();
    source->Play();
    // The damaged clip leaves the source usable: Play may be called, but nothing starts.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(engine.scenes().LoadSceneFile((dir / "missing.json").string()));
    EXPECT_NE(engine.scenes().lastError().find("sounds/none"), std::string::npos);
  }
}

}  // namespace bamboo::test
