// Costs of one frame of sound and animation: mixing many sources, the listener's spectrum, and an
// animator driving a model of many parts.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/Engine.h"

namespace bamboo {
namespace {

// Mixing one 60 Hz frame with `range(0)` sources playing (and as many idle ones registered).
void BM_MixFrame(benchmark::State& state) {
  Engine engine;
  auto& audio = AudioSystem::Of(engine);
  std::vector<float> tone(44100);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * float(std::sin(0.06 * double(i)));
  auto clip = std::make_shared<AudioClip>("tone", 1, 22050, tone);
  for (int i = 0; i < 2 * state.range(0); ++i) {
    auto* s = engine.CreateObject("Zvuk" + std::to_string(i))->AddComponent<AudioSource>();
    s->setClip(clip);
    s->setLoop(true);
    s->Play();
    if (i % 2) s->Stop();
  }
  for (auto _ : state) audio.Advance(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0) * 735);
}
BENCHMARK(BM_MixFrame)->Arg(8)->Arg(64);

void BM_Spectrum1024(benchmark::State& state) {
  Engine engine;
  auto& audio = AudioSystem::Of(engine);
  std::vector<float> out(1024);
  for (auto _ : state) {
    audio.GetSpectrumData(out.data(), 1024, 0);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Spectrum1024);

// One animator update of a model with `range(0)` parts, each with a position and a rotation track.
void BM_AnimatorTick(benchmark::State& state) {
  Engine engine;
  GameObject* pet = engine.CreateObject("Panda");
  AnimatorController c;
  AnimationClip clip;
  clip.name = "idle";
  clip.loop = true;
  for (int i = 0; i < state.range(0); ++i) {
    std::string part = "Deo" + std::to_string(i);
    engine.CreateObject(part, engine.CreateObject("Telo" + std::to_string(i), pet));
    for (auto [prop, target] : {std::pair{"position", AnimationTrack::Target::Position},
                                std::pair{"rotation", AnimationTrack::Target::Rotation}}) {
      AnimationTrack t;
      t.path = "Telo" + std::to_string(i) + "/" + part;
      t.property = prop;
      t.target = target;
      t.dims = 3;
      t.keys = {{0, 0, 0, 0}, {0.5f, 1, 2, 3}, {1, 0, 0, 0}};
      clip.tracks.push_back(t);
    }
  }
  c.clips.push_back(clip);
  AnimatorState s;
  s.name = "Idle";
  s.clip = "idle";
  c.states.push_back(std::move(s));
  auto* animator = pet->AddComponent<Animator>();
  animator->SetController(std::move(c));
  for (auto _ : state) animator->Tick(1.0 / 60);
}
BENCHMARK(BM_AnimatorTick)->Arg(30);

}  // namespace
}  // namespace bamboo
