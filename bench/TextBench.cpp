// Laying out every text of the real house: shaped words (looked up by string, font and size once
// shaped) against the glyph-by-glyph layout texts had before, timed alternately in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/DateTime.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Text.h"
#include "platform/PlatformServices.h"
#include "platform/SdlGraphics.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct HouseTexts {
  std::vector<std::pair<std::string, TextStyle>> texts;
  FontLibrary* fonts = nullptr;
};

// The house loaded headless and run for two seconds, so that its texts are localised; then every
// text mesh and interface text of it, active or not, with its style (an interface text that wraps
// at a typical card width).
HouseTexts LoadHouseTexts(Engine& engine) {
  HouseTexts out;
  if (!engine.scenes().LoadBuildTable() || !engine.scenes().LoadSceneNow(2)) return out;
  for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60);
  for (TextMesh* m : engine.FindObjectsOfType<TextMesh>(true))
    if (!m->text.empty()) out.texts.emplace_back(m->text, m->Style());
  for (Text* t : engine.FindObjectsOfType<Text>(true)) {
    if (t->text.empty()) continue;
    TextStyle s;
    s.font = t->font;
    s.fontSize = t->fontSize;
    s.lineSpacing = t->lineSpacing;
    s.wrapWidth = t->horizontalOverflow == HorizontalWrapMode::Wrap ? 400 : 0;
    out.texts.emplace_back(t->text, s);
  }
  out.fonts = engine.Service<FontLibrary>();
  return out;
}

void BM_HouseTextLayoutShapedVsGlyphByGlyph(benchmark::State& state) {
  Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
  const fs::path dir = fs::temp_directory_path() / ("bamboo-bench-text-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Engine engine;
    InstallPlatformServices(engine, dir, 7);
    engine.time().SetNow(*DateTime::ParseIso("2026-06-01T10:00:00"));
    InstallOffscreenGraphics(engine, 540, 960);
    HouseTexts house = LoadHouseTexts(engine);
    if (house.texts.empty() || !house.fonts) {
      state.SkipWithError("the house's texts are not there");
    } else {
      auto layOut = [&](bool shape) {
        float sum = 0;
        for (const auto& [text, style] : house.texts) sum += LayoutText(house.fonts, text, style, shape).width;
        benchmark::DoNotOptimize(sum);
      };
      layOut(true);  // the first layout shapes; every later one finds its runs
      double shaped = 0, plain = 0;
      for (auto _ : state) {
        auto t0 = Clock::now();
        layOut(true);
        auto t1 = Clock::now();
        layOut(false);
        auto t2 = Clock::now();
        shaped += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
      }
      const double n = static_cast<double>(state.iterations());
      state.counters["texts"] = static_cast<double>(house.texts.size());
      state.counters["shaped_us"] = shaped / n * 1e6;
      state.counters["glyph_by_glyph_us"] = plain / n * 1e6;
      state.counters["ratio"] = plain > 0 ? shaped / plain : 0;
    }
  }
  fs::remove_all(dir);
  Log::SetSink(previous);
}
BENCHMARK(BM_HouseTextLayoutShapedVsGlyphByGlyph)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bamboo
