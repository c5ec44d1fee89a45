// One headless frame of the whole scene "Game", built from the game's own
// assets and baked content, once the first figure is primed and its circles
// are in: every behaviour, routine, tween, the finger IK and both shadow
// renders (the comparer's and the wall's).
//
// Goals (median, Release), printed beside each figure:
//   a frame with the player looking at the figure     ≤ 1 ms
//   a frame while a circle is dragged                 ≤ 0.5 ms
//   the outside services (analytics, remote configs, attribution, the social
//   platform, the ads and their stand-ins) add at most 5 % to a frame: the
//   "WithoutServices" frame of the same run is the one to compare with. On a
//   shared machine one run's medians stray further than that; `make bench`
//   interleaves the repetitions of all benchmarks at random, so that both
//   frames meet the same moments of the machine, and the ratio is read over
//   several runs.
// Dragging moves a finger and so the shadow every frame: the comparer's
// exact low-resolution render and the small one of the target frame are
// rendered again (the wall's shadow is cast by the GPU, not here).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/primed_game.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/screen/screen.h"

namespace game::scenes {
namespace {

using bench::kFrameTime;
using bench::PrimedGame;

constexpr int kTouchId = 1;

void BM_GameSceneFrame_FigureInPlay(benchmark::State& state) {
  const PrimedGame game;
  for (auto _ : state) engine::Runtime::Step(kFrameTime);
  state.SetLabel("goal <= 1000 us");
}
BENCHMARK(BM_GameSceneFrame_FigureInPlay)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GameSceneFrame_FigureInPlayWithoutServices(benchmark::State& state) {
  const PrimedGame game(false);
  for (auto _ : state) engine::Runtime::Step(kFrameTime);
  state.SetLabel("FigureInPlay must stay within 5 % of this");
}
BENCHMARK(BM_GameSceneFrame_FigureInPlayWithoutServices)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The player holds a circle and draws small rings with it: the finger, and
// so the shadow, moves every frame.
void BM_GameSceneFrame_CircleDragged(benchmark::State& state) {
  const PrimedGame game;
  const engine::Vector2 start(game.ACircle().transform().position());
  const float ring = 0.02f * static_cast<float>(engine::Screen::height());
  engine::Input::PressTouch(kTouchId, start);
  engine::Runtime::Step(kFrameTime);
  int frame = 0;
  for (auto _ : state) {
    const float angle = static_cast<float>(++frame) * 0.2f;
    engine::Input::MoveTouch(kTouchId, start + ring * engine::Vector2(std::cos(angle), std::sin(angle)));
    engine::Runtime::Step(kFrameTime);
  }
  engine::Input::ReleaseTouch(kTouchId);
  state.SetLabel("goal <= 500 us");
}
BENCHMARK(BM_GameSceneFrame_CircleDragged)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace game::scenes
