/*
 * Decodes a recording into mono samples for the fake microphone and sets where the game's mixed
 * sound goes. Start-up and the script's mic verb both go through Feed, which loads the file and
 * hands it to the microphone. A failure at start-up comes back as false with a reason; a failure
 * of the verb is reported to the runner.
 */
#include "platform/HeadlessSound.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/kernel/Engine.h"
#include "platform/HeadlessRunner.h"
#include "platform/WavFileOutput.h"

namespace bamboo {

std::vector<float> LoadMicrophoneRecording(const std::string& path, std::string& error) {
  auto clip = LoadAudioClip(path, error);
  if (!clip) return {};
  const int channels = clip->channels(), frames = clip->samples();
  std::vector<float> mono(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) sum += clip->Sample(i, c);
    mono[size_t(i)] = sum / float(channels);
  }
  const int rate = Microphone::kDefaultFrequency;
  // With fewer than two frames there is nothing to interpolate, and with none the size below would
  // be computed from -1.
  if (clip->frequency() == rate || frames < 2) return mono;
  // Linear resampling: a recording of any rate is heard at the microphone's.
  const double step = double(clip->frequency()) / rate;
  // No output sample may lie past the last input frame: 5 frames at twice the microphone's rate
  // give step 2 and floor(4 / 2) + 1 = 3 samples, taken at 0, 2 and 4.
  std::vector<float> out(size_t(std::floor((frames - 1) / step)) + 1);
  for (size_t i = 0; i < out.size(); ++i) {
    double at = double(i) * step;
    size_t i0 = size_t(at);
    // The last frame has no right neighbour, so it serves as its own.
    size_t i1 = std::min(i0 + 1, size_t(frames - 1));
    float f = float(at - double(i0));
    out[i] = mono[i0] + (mono[i1] - mono[i0]) * f;
  }
  return out;
}

namespace {

bool Feed(Engine& engine, const std::string& path, std::string& error) {
  std::vector<float> recording = LoadMicrophoneRecording(path, error);
  if (recording.empty()) {
    // A file can decode without an error and still hold no frames.
    if (error.empty()) error = path + ": the recording is empty";
    return false;
  }
  FakeMicrophone* mic = AudioSystem::Of(engine).fakeMicrophone();
  if (!mic) {
    error = "the microphone is a real device";
    return false;
  }
  mic->Feed(recording);
  return true;
}

}  // namespace

bool InstallHeadlessSound(Engine& engine, const std::string& micFile, const std::string& audioOutFile,
                          std::string& error) {
  // The recording comes first, so when it fails no output file is created.
  if (!micFile.empty() && !Feed(engine, micFile, error)) return false;
  if (!audioOutFile.empty()) {
    auto out = WavFileOutput::Create(audioOutFile, error);
    if (!out) return false;
    AudioSystem::Of(engine).SetOutput(std::move(out));
  }
  // Nobody hears the run: sound is mixed only once something in the game asks for it.
  if (micFile.empty() && audioOutFile.empty()) AudioSystem::Of(engine).MixOnlyWhenAsked(true);
  return true;
}

void InstallSoundVerbs(HeadlessRunner& runner, Engine& engine) {
  runner.SetHandler("mic", [&runner, &engine](const ScriptCommand& c) {
    std::string error;
    if (!Feed(engine, c.args[0], error)) runner.Fail(c, error);
    AudioSystem::Of(engine).Asked();  // the game is about to listen: mix from here on
  });
}

}  // namespace bamboo
