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
//   "WithoutServices" frame of the same run is the one to compare with.
// Dragging moves a finger and so the shadow every frame: the comparer's
// exact low-resolution render and the small one of the target frame are
// rendered again (the wall's shadow is cast by the GPU, not here).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/screen/screen.h"
#include "game/controls/circle_controller.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_names.h"

namespace game::scenes {
namespace {

constexpr double kFrameTime = 1.0 / 60.0;
// The last circle comes in 1.4 s after the figure starts and pops in over
// 0.4 s; the manager primes at 1.3 s. Two seconds more covers both.
constexpr double kSettleSeconds = 2.0;
constexpr int kTouchId = 1;

// The game's lines are formatted but not printed: the console would measure
// the terminal, not the frame.
class QuietLog final : public engine::log::Observer {
 public:
  QuietLog() { engine::log::AddObserver(*this, engine::log::Console::Quiet); }
  ~QuietLog() override { engine::log::RemoveObserver(*this); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
  void OnLine(engine::log::Level, std::string_view) override {}
};

void Step(double seconds) {
  for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrameTime)); ++frame)
    engine::Runtime::Step(kFrameTime);
}

// The game from its start scene to the first figure in play, circles in;
// with its outside services, or without any.
class PrimedGame {
 public:
  explicit PrimedGame(bool services = true) {
    engine::Runtime::Reset();
    std::string error;
    assets_ = GameSceneAssets::Load({KAGEE_SCENES_DIR, KAGEE_BAKED_CONTENT}, error);
    if (!assets_) throw std::runtime_error("the game's assets do not load: " + error);
    assets_->services.reached = services;
    RegisterScenes(*assets_);
    engine::SceneManager::LoadScene(kStartScene);
    for (int frame = 0; frame < 600 && !InGame(); ++frame) engine::Runtime::Step(kFrameTime);
    if (!InGame()) throw std::runtime_error("the first figure never primed");
    Step(kSettleSeconds);
  }
  ~PrimedGame() { engine::Runtime::Reset(); }
  PrimedGame(const PrimedGame&) = delete;
  PrimedGame& operator=(const PrimedGame&) = delete;

  // The first circle of the figure that is in play.
  const CircleController& ACircle() const {
    for (const CircleController* circle : UIManager::instance()->Controllers())
      if (circle->gameObject().activeInHierarchy() && circle->enabled()) return *circle;
    throw std::runtime_error("the figure shows no circle");
  }

 private:
  static bool InGame() {
    const GameManager* manager = GameManager::instance();
    return manager != nullptr && manager->currentState == GameManager::State::InGame;
  }

  QuietLog quiet_;
  std::unique_ptr<GameSceneAssets> assets_;
};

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
