// Tween engine: advancing a screenful of tweens must stay far inside a frame.
// Goal: 10,000 float tweens advanced in one update in at most 1 ms (Release).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/tweens.h"

namespace {

void BM_Advance10000Tweens(benchmark::State& state) {
  constexpr int kTweens = 10000;
  constexpr float kFrame = 1.0f / 60.0f;
  engine::Tweens::Reset();
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* const v = &values[static_cast<std::size_t>(i)];
    // Endless yoyos stay alive however long the benchmark runs.
    engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.0001f * static_cast<float>(i))
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (auto _ : state) {
    engine::Tweens::Update(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  engine::Tweens::Reset();
}
BENCHMARK(BM_Advance10000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
