// The sticker book as the player sees it, drawn by the real renderer into an
// offscreen window: its tab at the left edge as a subject begins, then the
// book open over the whole screen. Each picture is judged by where the
// book's cover colour lies, and kept as a PNG under the build's
// tests/artifacts folder to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/find_objects.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/image_file.h"
#include "engine/graphics/texture2d.h"
#include "engine/render/renderer.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_pack.h"
#include "game/core/game_manager.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/splash_screen.h"
#include "game/stickerbook/stickerbook.h"
#include "game/ui/sliding_button.h"
#include "tests/engine/platform/offscreen_window.h"

namespace game::scenes {
namespace {

namespace fs = std::filesystem;
using engine::Color32;

const fs::path kScenesFolder = fs::path(KAGEE_SHADOW_SETUP).parent_path();
const fs::path kFont = kScenesFolder.parent_path() / "fonts" / "DejaVuSans-Bold.ttf";
const fs::path kArtifacts = KAGEE_TEST_ARTIFACTS;
constexpr int kTolerance = 12;
constexpr double kSlide = 0.4;  // any slide, and a little more

bool Near(const Color32& pixel, const engine::Color& color) {
  const auto near = [](int actual, float expected) {
    return std::abs(actual - static_cast<int>(expected * 255.0f + 0.5f)) <= kTolerance;
  };
  return near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b);
}

// The share of the pixels of [left, right) × [bottom, top) drawn in `color`.
float Share(const engine::Texture2D& picture, int left, int bottom, int right, int top, const engine::Color& color) {
  int picked = 0;
  int inside = 0;
  for (int y = std::max(bottom, 0); y < std::min(top, picture.height()); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, picture.width()); ++x) {
      ++inside;
      picked += Near(picture.pixels32()[static_cast<std::size_t>(y * picture.width() + x)], color) ? 1 : 0;
    }
  }
  return inside > 0 ? static_cast<float>(picked) / static_cast<float>(inside) : 0.0f;
}

class StickerbookScreenshotTest : public engine::testing::OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    renderer = std::make_unique<engine::Renderer>();
    std::string error;
    ASSERT_TRUE(renderer->LoadFont(kFont, error)) << error;
    assets = GameSceneAssets::Load({kScenesFolder, KAGEE_BAKED_CONTENT}, error);
    ASSERT_NE(assets, nullptr) << error;
    // A player with one star: the book's tab comes in with the first subject.
    const ShadowAnimal& first = *assets->content.packs().front()->animals.front();
    engine::StoredSettings::SetInt("StickerLevel_" + first.picture->name(), 1);
    RegisterScenes(*assets);
    engine::SceneManager::LoadScene(kStartScene);
  }
  void TearDown() override {
    renderer.reset();
    OffscreenWindowTest::TearDown();
  }

  engine::Texture2D Shoot(const std::string& name) {
    renderer->Draw();
    engine::Texture2D picture = renderer->ReadPixels(name);
    std::string error;
    fs::create_directories(kArtifacts);
    EXPECT_TRUE(engine::SavePng(picture, kArtifacts / (name + ".png"), error)) << error;
    return picture;
  }

  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<GameSceneAssets> assets;
};

TEST_F(StickerbookScreenshotTest, TheTabAtTheLeftEdgeThenTheBookOverTheWholeScreen) {
  // The game comes in once the start scene's promotion plug-in has answered
  // from its thread; ten seconds of frames leave it time on a busy machine.
  for (int frame = 0; frame < 600 && Stickerbook::instance() == nullptr; ++frame) Step();
  Stickerbook* book = Stickerbook::instance();
  ASSERT_NE(book, nullptr) << "the game never came in";
  StepSeconds(kSlide);
  SplashScreen* splash = engine::FindObjectOfType<SplashScreen>();
  if (splash != nullptr) splash->gameObject().SetActive(false);  // the game beneath it is judged
  engine::GameObject& tabObject = book->SlidingButton()->gameObject();
  const engine::Color cover = tabObject.GetComponent<engine::Image>()->color;
  SCOPED_TRACE("the pictures are in " + kArtifacts.string());

  const engine::Texture2D closed = Shoot("stickerbook_tab");
  const auto tab = engine::RectTransform::Of(tabObject).GetWorldCorners();
  // Inside its rows, clear of their blended edges.
  const int tabTop = static_cast<int>(tab[1].y) - 2;
  const int tabBottom = static_cast<int>(tab[0].y) + 2;
  EXPECT_GT(Share(closed, 0, tabBottom, 3, tabTop, cover), 0.9f) << "the tab's edge, left of its icon, at the screen's edge";
  EXPECT_LT(Share(closed, 0, 0, closed.width(), closed.height(), cover), 0.05f) << "the book is closed";

  book->Open();
  StepSeconds(kSlide);
  const engine::Texture2D open = Shoot("stickerbook_open");
  // The title bar, across the top of the screen.
  const int titleBottom = open.height() - open.height() / 16;
  EXPECT_GT(Share(open, open.width() / 3, titleBottom, open.width(), open.height(), cover), 0.5f)
      << "the book's cover fills the top of the screen";
}

}  // namespace
}  // namespace game::scenes
