// One frame of the scene "Game" as a window shows it: the game's step, the
// renderer's draw and the present, in an offscreen window of the game's size
// drawn by the machine's GL (Mesa's software renderer on a machine without a
// GPU, where every pixel of the wall's shadow and the hands' patterns is
// paid for on the CPU).
//
// Goal: the hands in a patterned, shining skin before a pack's picture on
// the wall cost at most 10 % more than the plain default skin before the
// plain wall colour, read beside it in the same run (`make bench`
// interleaves the repetitions, so both meet the same moments of a shared
// machine; read the ratio over several runs).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench/primed_game.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/render/renderer.h"
#include "engine/render/wall_surface.h"
#include "engine/runtime/runtime.h"
#include "game/skins/skin.h"
#include "game/skins/skin_manager.h"
#include "game/skins/wall_background.h"

namespace game::scenes {
namespace {

using bench::kFrameTime;
using bench::PrimedGame;

enum class Wall { PlainColour, PackPicture };

// The window first (the renderer needs its context), then the game primed in
// it, wearing the skin `skinId` before `wall`.
class RenderedGame {
 public:
  RenderedGame(std::string_view skinId, Wall wall) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlPlatform::WindowDef window;
    window.vsync = false;
    std::string error;
    platform_ = engine::SdlPlatform::Open(window, error);
    if (!platform_) throw std::runtime_error("no offscreen window: " + error);
    renderer_ = std::make_unique<engine::Renderer>();
    if (!renderer_->LoadFont(std::string(KAGEE_SCENES_DIR) + "/../fonts/DejaVuSans-Bold.ttf", error))
      throw std::runtime_error(error);
    game_ = std::make_unique<PrimedGame>();
    Wear(skinId);
    Dress(wall);
  }

  void Frame() {
    engine::Runtime::Step(kFrameTime);
    renderer_->Draw();
    platform_->Present();
  }

 private:
  static void Wear(std::string_view skinId) {
    SkinManager* skins = SkinManager::instance();
    if (skins == nullptr) throw std::runtime_error("the scene has no skin manager");
    for (const Skin* skin : skins->skins()) {
      if (skin->id != skinId) continue;
      skins->SelectSkin(*skin);
      return;
    }
    throw std::runtime_error("no skin " + std::string(skinId));
  }

  void Dress(Wall wall) const {
    const WallBackground* background = WallBackground::instance();
    if (background == nullptr || background->backgrounds.empty())
      throw std::runtime_error("the wall shows no pack's background");
    for (engine::WallSurface* surface : background->walls) {
      surface->picture = wall == Wall::PackPicture ? background->backgrounds.front() : nullptr;
      surface->color = wall == Wall::PackPicture ? engine::Color::white : game_->assets().settings.wallColor;
    }
  }

  std::unique_ptr<engine::SdlPlatform> platform_;
  std::unique_ptr<engine::Renderer> renderer_;  // before the game goes, after the platform came
  std::unique_ptr<PrimedGame> game_;
};

void BM_RenderedFrame_PlainSkin(benchmark::State& state) {
  RenderedGame game("default", Wall::PlainColour);
  for (auto _ : state) game.Frame();
  state.SetLabel("PatternedSkinAndPicture must stay within 10 % of this");
}
// The GL driver draws on threads of its own: the frame is timed on the wall clock.
BENCHMARK(BM_RenderedFrame_PlainSkin)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Marble: a pattern and a sheen, the most a skin asks of the capsule pass.
void BM_RenderedFrame_PatternedSkinAndPicture(benchmark::State& state) {
  RenderedGame game("marble", Wall::PackPicture);
  for (auto _ : state) game.Frame();
  state.SetLabel("goal <= PlainSkin + 10 %");
}
BENCHMARK(BM_RenderedFrame_PatternedSkinAndPicture)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace game::scenes
