/*
 * Prepares a window, a renderer and the loaded assets for each picture test, and turns frames into
 * PNG files and numbers a test can judge. SetUp must have succeeded before StartGame, which
 * registers the scenes from those assets. Shoot draws and reads back a frame but steps nothing
 * itself, so the test advances the game between shots.
 */
#include "tests/game/scenes/game_screenshot_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/scene_manager.h"
#include "engine/graphics/image_file.h"
#include "game/scenes/scene_names.h"

namespace game::scenes::testing {

namespace fs = std::filesystem;

namespace {
const fs::path kScenesFolder = fs::path(KAGEE_SHADOW_SETUP).parent_path();
const fs::path kFont = kScenesFolder.parent_path() / "fonts" / "DejaVuSans-Bold.ttf";
}  // namespace

void GameScreenshotTest::SetUp() {
  OffscreenWindowTest::SetUp();
  // A fatal failure or skip in the base SetUp only returns from that function, so it is checked
  // here before the window is used.
  if (IsSkipped() || HasFatalFailure()) return;
  if (windowScale_ != 1) {
    engine::SdlPlatform::WindowDef window = SmallWindow();
    window.width *= windowScale_;
    window.height *= windowScale_;
    // Closes the small window before the larger one opens, so the two never exist together.
    platform.reset();
    std::string windowError;
    platform = engine::SdlPlatform::Open(window, windowError);
    ASSERT_NE(platform, nullptr) << windowError;
  }
  renderer = std::make_unique<engine::Renderer>();
  std::string error;
  ASSERT_TRUE(renderer->LoadFont(kFont, error)) << error;
  assets = GameSceneAssets::Load({kScenesFolder, KAGEE_BAKED_CONTENT}, error);
  ASSERT_NE(assets, nullptr) << error;
}

void GameScreenshotTest::TearDown() {
  // The renderer goes first, while the window it was made for still stands.
  renderer.reset();
  OffscreenWindowTest::TearDown();
}

void GameScreenshotTest::StartGame() {
  RegisterScenes(*assets);
  engine::SceneManager::LoadScene(kStartScene);
}

engine::Texture2D GameScreenshotTest::Shoot(const std::string& name) {
  renderer->Draw();
  engine::Texture2D picture = renderer->ReadPixels(name);
  std::string error;
  fs::create_directories(kScreenshotArtifacts);
  EXPECT_TRUE(engine::SavePng(picture, kScreenshotArtifacts / (name + ".png"), error)) << error;
  return picture;
}

bool NearColor(const engine::Color32& pixel, const engine::Color& color, int tolerance) {
  const auto near = [tolerance](int actual, float expected) {
    // Rounds to the nearest of 255 steps: 0.5 becomes 128, so a tolerance of 12 accepts 116 to
    // 140.
    return std::abs(actual - static_cast<int>(expected * 255.0f + 0.5f)) <= tolerance;
  };
  return near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b);
}

float ShareOfColor(const engine::Texture2D& picture, int left, int bottom, int right, int top,
                   const engine::Color& color) {
  int picked = 0;
  int inside = 0;
  for (int y = std::max(bottom, 0); y < std::min(top, picture.height()); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, picture.width()); ++x) {
      ++inside;
      picked += NearColor(picture.pixels32()[static_cast<std::size_t>(y * picture.width() + x)], color) ? 1 : 0;
    }
  }
  // An area that is empty or wholly outside the picture gives 0 instead of a division by zero.
  return inside > 0 ? static_cast<float>(picked) / static_cast<float>(inside) : 0.0f;
}

}  // namespace game::scenes::testing
