// Guards: resuming 10,000 waiting routines in one frame stays within 1 ms.
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"

namespace {

class Host : public engine::Behaviour {};

engine::Routine EveryFrame(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await engine::NextFrame{};
  }
}

void BM_Resume10000WaitingRoutines(benchmark::State& state) {
  engine::Runtime::Reset();
  Host& host = engine::GameObject::Create("host").AddComponent<Host>();
  int ticks = 0;
  for (int i = 0; i < 10'000; ++i) host.StartCoroutine(EveryFrame(&ticks));
  for (auto _ : state) {
    engine::Time::BeginFrame(1.0 / 60.0);  // a new frame: every routine's wait is over
    engine::RoutineScheduler::ResumeReady();
  }
  benchmark::DoNotOptimize(ticks);
  engine::Runtime::Reset();
}
BENCHMARK(BM_Resume10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
