// Feedback players in their steady frames: a shake, a flash and a scale punch
// playing together for a long while, each frame driven by the runtime. Goal:
// no allocation in such a frame (the counter "allocations per frame" must be 0),
// as effects play on every snap of a finger and every finish.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/feedback/camera_shake_effect.h"
#include "engine/feedback/feedback_player.h"
#include "engine/feedback/scale_punch_effect.h"
#include "engine/feedback/screen_flash_effect.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

namespace {

// Every allocation of the benchmark program, counted.
std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace engine {
namespace {

constexpr double kFrameTime = 1.0 / 60.0;
constexpr float kLongPlay = 1e6f;  // seconds: the effects never end within the run

void BM_FeedbackPlayers_SteadyFrame(benchmark::State& state) {
  Runtime::Reset();
  FeedbackPlayer* player = nullptr;
  SceneManager::Register("Feedback", [&player](Scene&) {
    GameObject& view = GameObject::Create("Main Camera");
    view.tag(Camera::kMainCameraTag);
    Camera& camera = view.AddComponent<Camera>();
    Image& flash = GameObject::Create("Flash").AddComponent<Image>();
    GameObject& punched = GameObject::Create("Punched");

    player = &GameObject::Create("Snap").AddComponent<FeedbackPlayer>();
    CameraShakeEffect& shake = player->Add<CameraShakeEffect>();
    shake.camera = &camera;
    shake.duration = kLongPlay;
    ScreenFlashEffect& lit = player->Add<ScreenFlashEffect>();
    lit.graphic = &flash;
    lit.duration = kLongPlay;
    ScalePunchEffect& punch = player->Add<ScalePunchEffect>();
    punch.target = &punched.transform();
    punch.duration = kLongPlay;
  });
  SceneManager::LoadScene("Feedback");
  player->Play();
  for (int frame = 0; frame < 10; ++frame) Runtime::Step(kFrameTime);  // past the first frames' set-up

  const long long before = allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    Runtime::Step(kFrameTime);
    ++frames;
  }
  state.counters["allocations per frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
  state.SetLabel("goal: 0 allocations per frame");
  Runtime::Reset();
}
BENCHMARK(BM_FeedbackPlayers_SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
