// GameScreenshotTest: the game's own scenes in an offscreen window, drawn by
// the real renderer with the game's font and assets. Shoot keeps a frame as a
// PNG among the build's test artefacts for a person to look at, and the
// colour measures below judge it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "game/scenes/game_scene_assets.h"
#include "tests/engine/platform/offscreen_window.h"

namespace game::scenes::testing {

inline const std::filesystem::path kScreenshotArtifacts = KAGEE_TEST_ARTIFACTS;

class GameScreenshotTest : public engine::testing::OffscreenWindowTest {
 protected:
  // `windowScale` times the small test window, for pictures a person reads.
  explicit GameScreenshotTest(int windowScale = 1) : windowScale_(windowScale) {}

  // The window, the renderer and the game's assets; the game not yet started.
  void SetUp() override;
  void TearDown() override;
  // The game from its start scene, with a plug-in that has nothing to show.
  void StartGame();
  // Draws the frame as it stands and keeps it as `name`.png among the artefacts.
  engine::Texture2D Shoot(const std::string& name);

  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<GameSceneAssets> assets;

 private:
  int windowScale_;
};

// Each channel of `pixel` within `tolerance` (of 255) of `color`'s.
bool NearColor(const engine::Color32& pixel, const engine::Color& color, int tolerance = 12);
// The share of the pixels of [left, right) × [bottom, top) of `picture`,
// clipped to it, that are near `color`.
float ShareOfColor(const engine::Texture2D& picture, int left, int bottom, int right, int top,
                   const engine::Color& color);

}  // namespace game::scenes::testing
