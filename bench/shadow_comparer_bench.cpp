// Guards: reading the 64 × 64 shadow difference costs at most three times a
// minimal kernel that does the same counting (the XOR of the two thresholded
// red masks, then the same plus-shaped erosion count).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/silent_log.h"
#include "engine/graphics/render_texture.h"
#include "engine/runtime/runtime.h"
#include "game/shadow/render_texture_comparer.h"

namespace {

constexpr int kSize = 64;

struct Pictures {
  engine::RenderTexture render{"lowRes", kSize, kSize};
  engine::Texture2D model{"target", kSize, kSize};
  Pictures() {
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const auto i = static_cast<std::size_t>(y * kSize + x);
        const bool inModel = (x - 30) * (x - 30) + (y - 34) * (y - 34) < 400;
        const bool inRender = (x - 26) * (x - 26) + (y - 30) * (y - 30) < 380;
        model.pixels32()[i] = inModel ? engine::Color32{0, 0, 0, 255} : engine::Color32{255, 255, 255, 255};
        render.target().pixels32()[i] = inRender ? engine::Color32{0, 0, 0, 255} : engine::Color32{255, 255, 255, 255};
      }
  }
  // The player moves a finger: a few pixels change between readings.
  void Wiggle(int frame) {
    auto& p = render.target().pixels32()[static_cast<std::size_t>((frame % kSize) * kSize + 40)];
    p.r = static_cast<std::uint8_t>(255 - p.r);
  }
};

void BM_ShadowDifference64(benchmark::State& state) {
  engine::Runtime::Reset();
  bench::SilentLog quiet;
  Pictures pictures;
  game::RenderTextureComparer comparer(&pictures.render, &pictures.model, 0.35f);
  int frame = 0;
  for (auto _ : state) {
    pictures.Wiggle(++frame);
    benchmark::DoNotOptimize(comparer.GetTextureDifference());
  }
  engine::Runtime::Reset();
}
BENCHMARK(BM_ShadowDifference64)->Unit(benchmark::kMicrosecond);

// The floor to compare with: no colours, no history, no log.
void BM_ShadowDifference64ReferenceKernel(benchmark::State& state) {
  Pictures pictures;
  std::vector<std::uint8_t> differs(kSize * kSize);
  const std::uint8_t threshold = 89;  // |Δred| > 0.35 in 8-bit steps
  int frame = 0;
  for (auto _ : state) {
    pictures.Wiggle(++frame);
    const auto& a = pictures.render.contents().pixels32();
    const auto& b = pictures.model.pixels32();
    for (std::size_t i = 0; i < differs.size(); ++i) {
      const int delta = int(a[i].r) - int(b[i].r);
      differs[i] = (delta > threshold || -delta > threshold) ? 1 : 0;
    }
    int sum = 0;
    for (int x = 1; x < kSize - 1; ++x)
      for (int y = 1; y < kSize - 1; ++y) {
        const std::size_t p = static_cast<std::size_t>(x + y * kSize);
        sum += differs[p] & differs[p + 1] & differs[p - 1] & differs[p + kSize] & differs[p - kSize];
      }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ShadowDifference64ReferenceKernel)->Unit(benchmark::kMicrosecond);

}  // namespace
