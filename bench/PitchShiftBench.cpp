// One 60-Hz mixer frame with the talk-back group's pitch shift at work: the pet's voice through the
// shifted group beside `range(0)` plain sources, against the same frame with the group unshifted.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/Engine.h"

namespace bamboo {
namespace {

void MixFrameWithVoice(benchmark::State& state, float pitch) {
  Engine engine;
  auto& audio = AudioSystem::Of(engine);
  std::vector<float> voice(44100 * 4);
  for (size_t i = 0; i < voice.size(); ++i)
    voice[i] = 0.3f * float(std::sin(0.04 * double(i)) + 0.5 * std::sin(0.17 * double(i)));
  auto clip = std::make_shared<AudioClip>("glas", 1, 44100, voice);
  auto* mixer = engine.CreateObject("Mikser")->AddComponent<AudioMixer>();
  mixer->groups = {{"Master"}, {"Pricanje", 0, "PricanjeVolume"}};
  mixer->SetGroupPitch("Pricanje", pitch);
  auto* glas = engine.CreateObject("Glas")->AddComponent<AudioSource>();
  glas->setClip(clip);
  glas->setLoop(true);
  glas->setOutput(mixer, "Pricanje");
  glas->Play();
  for (int i = 0; i < state.range(0); ++i) {
    auto* s = engine.CreateObject("Zvuk" + std::to_string(i))->AddComponent<AudioSource>();
    s->setClip(clip);
    s->setLoop(true);
    s->Play();
  }
  for (auto _ : state) audio.Advance(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 735);
}

void BM_MixFrameVoicePitchShifted(benchmark::State& state) { MixFrameWithVoice(state, 1.6f); }
void BM_MixFrameVoiceUnshifted(benchmark::State& state) { MixFrameWithVoice(state, 1.0f); }
BENCHMARK(BM_MixFrameVoicePitchShifted)->Arg(0)->Arg(8);
BENCHMARK(BM_MixFrameVoiceUnshifted)->Arg(0)->Arg(8);

}  // namespace
}  // namespace bamboo
