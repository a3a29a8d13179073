// What a photo costs in the frame that makes it: the stamp's blend over its corner of a phone-sized
// picture, and the whole share step (read, decode, blend, encode, write back) of a 540 x 960 photo.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "bridge/share/Watermark.h"
#include "engine/render/Image.h"
#include "platform/FileDataFolder.h"
#include "platform/PngImageCodec.h"

namespace bamboo {
namespace {

Image Stamp() {
  Image stamp(170, 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 170; ++x) stamp.Set(x, y, {255, 250, 240, uint8_t((x + y) % 256)});
  return stamp;
}

void BM_WatermarkCorner1080x1920(benchmark::State& state) {
  Image picture(1080, 1920, {200, 180, 150, 255});
  const Image stamp = Stamp();
  for (auto _ : state) {
    Watermark::AddWatermark(picture, stamp);
    benchmark::DoNotOptimize(picture.pixels().data());
  }
}
BENCHMARK(BM_WatermarkCorner1080x1920);

void BM_SharePhoto540x960(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("bamboo-photo-bench-" + std::to_string(::getpid()));
  FileDataFolder folder(dir);
  PngImageCodec codec;
  Image photo(540, 960);
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x) photo.Set(x, y, {uint8_t(x / 3), uint8_t(y / 4), 180, 255});
  folder.Write("Photo01.png", *codec.EncodePng(photo));
  const Image stamp = Stamp();
  for (auto _ : state) benchmark::DoNotOptimize(Watermark::AddWatermark(folder, codec, "Photo01.png", stamp));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SharePhoto540x960)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bamboo
