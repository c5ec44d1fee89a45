// PrimedGame: the whole scene "Game", built from the game's own assets and
// baked content, from its start scene to the first figure in play with its
// circles in, for the benchmarks that measure its frames. The game's log
// lines are formatted but not printed meanwhile: the console would measure
// the terminal, not the frame.
#pragma once

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/silent_log.h"
#include "engine/core/scene_manager.h"
#include "engine/runtime/runtime.h"
#include "game/controls/circle_controller.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_names.h"

namespace game::scenes::bench {

inline constexpr double kFrameTime = 1.0 / 60.0;
// The last circle comes in 1.4 s after the figure starts and pops in over
// 0.4 s; the manager primes at 1.3 s. Two seconds more covers both.
inline constexpr double kSettleSeconds = 2.0;

inline void Step(double seconds) {
  for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrameTime)); ++frame)
    engine::Runtime::Step(kFrameTime);
}

// With its outside services, or without any.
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

  const GameSceneAssets& assets() const { return *assets_; }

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

  ::bench::SilentLog quiet_;
  std::unique_ptr<GameSceneAssets> assets_;
};

}  // namespace game::scenes::bench
