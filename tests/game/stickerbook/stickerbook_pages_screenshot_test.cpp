// The sticker book's pages as the player sees them, drawn by the real
// renderer into an offscreen window: a player with three stars opens the
// book over the game and looks at the open first pack, pages on to the locked second one, then
// completes the first and turns back to see it gold. Each picture is judged
// by where the page's colours lie, and kept as a PNG under the build's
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
#include "engine/ui/scroll_rect.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_names.h"
#include "game/services/orvell_sdk_manager.h"
#include "game/stickerbook/stickerbook.h"
#include "game/stickerbook/stickerbook_pack.h"
#include "tests/engine/platform/offscreen_window.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Color32;

const fs::path kScenesFolder = fs::path(KAGEE_SHADOW_SETUP).parent_path();
const fs::path kFont = kScenesFolder.parent_path() / "fonts" / "DejaVuSans-Bold.ttf";
const fs::path kArtifacts = KAGEE_TEST_ARTIFACTS;
constexpr int kTolerance = 12;
// Long enough for the book's panel to slide in.
constexpr double kOpenSeconds = 1.5;

bool Near(const Color32& pixel, const engine::Color& color) {
  const auto near = [](int actual, float expected) {
    return std::abs(actual - static_cast<int>(expected * 255.0f + 0.5f)) <= kTolerance;
  };
  return near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b);
}

// The share of the picture's pixels drawn in `color`.
float Share(const engine::Texture2D& picture, const engine::Color& color) {
  int picked = 0;
  for (const Color32& pixel : picture.pixels32()) picked += Near(pixel, color) ? 1 : 0;
  return static_cast<float>(picked) / static_cast<float>(picture.pixels32().size());
}

class StickerbookPagesScreenshotTest : public engine::testing::OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Twice the usual test window, so that a person sees the stars and labels.
    engine::SdlPlatform::WindowDef window = SmallWindow();
    window.width *= 2;
    window.height *= 2;
    platform.reset();
    std::string windowError;
    platform = engine::SdlPlatform::Open(window, windowError);
    ASSERT_NE(platform, nullptr) << windowError;
    renderer = std::make_unique<engine::Renderer>();
    std::string error;
    ASSERT_TRUE(renderer->LoadFont(kFont, error)) << error;
    assets = scenes::GameSceneAssets::Load({kScenesFolder, KAGEE_BAKED_CONTENT}, error);
    ASSERT_NE(assets, nullptr) << error;
    engine::StoredSettings::SetInt("StickerLevel_bird", 2);
    engine::StoredSettings::SetInt("StickerLevel_dog", 1);
    scenes::RegisterScenes(*assets);
    engine::SceneManager::LoadScene(scenes::kStartScene);
    StepSeconds(1.2 + orvell::OrvellSDKManager::SPLASHSCREN_FADE_OUT_DURATION);
    ASSERT_NE(Stickerbook::instance(), nullptr);
    Stickerbook::instance()->displayPlayPackButtons = true;
    Stickerbook::instance()->Open();
    StepSeconds(kOpenSeconds);
    scroll = engine::FindObjectOfType<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr) << "the open book shows no pages";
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

  void TurnTo(int page) {
    scroll->GoToPage(page);
    StepSeconds(scroll->snapDuration + 0.1);
  }

  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<scenes::GameSceneAssets> assets;
  engine::ScrollRect* scroll = nullptr;
};

TEST_F(StickerbookPagesScreenshotTest, TheOpenPageTheLockedPageAndTheGoldPageShowTheirColours) {
  SCOPED_TRACE("the pictures are in " + kArtifacts.string());
  ASSERT_EQ(scroll->pageCount(), 2);
  const engine::Texture2D open = Shoot("stickerbook_page_open");
  EXPECT_GT(Share(open, StickerbookPack::BG_COLOR_UNLOCKED), 0.2f) << "the first pack's page is open";
  EXPECT_LT(Share(open, StickerbookPack::BG_COLOR_LOCKED), 0.01f) << "the locked page stays out of sight";

  TurnTo(1);
  const engine::Texture2D locked = Shoot("stickerbook_page_locked");
  EXPECT_GT(Share(locked, StickerbookPack::BG_COLOR_LOCKED), 0.2f) << "the second pack needs four stars";
  EXPECT_LT(Share(locked, StickerbookPack::BG_COLOR_UNLOCKED), 0.01f);

  Stickerbook& book = *Stickerbook::instance();
  for (const ShadowAnimal* subject : assets->content.packs()[0]->animals)
    for (int star = 0; star < Stickerbook::MAX_STARS; ++star) book.LevelUp(subject->picture);
  TurnTo(0);
  const engine::Texture2D gold = Shoot("stickerbook_page_complete");
  EXPECT_GT(Share(gold, StickerbookPack::COLOR_COMPLETE), Share(open, StickerbookPack::COLOR_COMPLETE) + 0.001f)
      << "a complete page shows its gold";
}

}  // namespace
}  // namespace game
