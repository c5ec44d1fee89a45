// The desktop network's ads as the player sees them over the game, drawn by
// the real renderer into an offscreen window: the banner strip at the bottom,
// the interstitial before and after its close button comes, and the rewarded
// video with its ring part run down. Each picture is judged by where the
// advert's colours lie, and kept as a PNG under the build's tests/artifacts
// folder to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/graphics/image_file.h"
#include "engine/graphics/texture2d.h"
#include "engine/render/renderer.h"
#include "engine/screen/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_names.h"
#include "game/services/orvell_sdk_manager.h"
#include "game/services/sim/ad_creative.h"
#include "game/services/sim/banner_strip.h"
#include "game/services/sim/simulated_ad_network.h"
#include "tests/engine/platform/offscreen_window.h"

namespace game::sim {
namespace {

namespace fs = std::filesystem;
using engine::Color32;

const fs::path kScenesFolder = fs::path(KAGEE_SHADOW_SETUP).parent_path();
const fs::path kFont = kScenesFolder.parent_path() / "fonts" / "DejaVuSans-Bold.ttf";
const fs::path kArtifacts = KAGEE_TEST_ARTIFACTS;
constexpr int kTolerance = 12;

bool Near(const Color32& pixel, const engine::Color& color) {
  const auto near = [](int actual, float expected) {
    return std::abs(actual - static_cast<int>(expected * 255.0f + 0.5f)) <= kTolerance;
  };
  return near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b);
}

// The share of the rows [bottom, top) of `picture` drawn in `color`.
float ShareOfRows(const engine::Texture2D& picture, int bottom, int top, const engine::Color& color) {
  int picked = 0;
  int inside = 0;
  for (int y = std::max(bottom, 0); y < std::min(top, picture.height()); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      ++inside;
      picked += Near(picture.pixels32()[static_cast<std::size_t>(y * picture.width() + x)], color) ? 1 : 0;
    }
  }
  return inside > 0 ? static_cast<float>(picked) / static_cast<float>(inside) : 0.0f;
}

class AdOverlaysScreenshotTest : public engine::testing::OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    renderer = std::make_unique<engine::Renderer>();
    std::string error;
    ASSERT_TRUE(renderer->LoadFont(kFont, error)) << error;
    assets = scenes::GameSceneAssets::Load({kScenesFolder, KAGEE_BAKED_CONTENT}, error);
    ASSERT_NE(assets, nullptr) << error;
    scenes::RegisterScenes(*assets);
    engine::SceneManager::LoadScene(scenes::kStartScene);
    // Into the game scene, its first figure on the wall, the splash faded out.
    StepSeconds(1.2 + orvell::OrvellSDKManager::SPLASHSCREN_FADE_OUT_DURATION);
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
  std::unique_ptr<scenes::GameSceneAssets> assets;
};

TEST_F(AdOverlaysScreenshotTest, TheBannerTheInterstitialAndTheVideoLieOverTheGameWhereTheyShould) {
  AdNetworkSettings settings;
  settings.latency = 0.0;
  SimulatedAdNetwork& network = SimulatedAdNetwork::Create(settings);
  network.Init("key", {"rewardedvideo", "interstitial", "banner"});
  SCOPED_TRACE("the pictures are in " + kArtifacts.string());
  const auto creatives = AdCreative::All();
  const int height = engine::Screen::height();
  const int bannerTop = static_cast<int>(height * BannerStrip::HEIGHT / 960.0f);

  // The first advert goes to the banner, along the bottom twelfth.
  network.LoadBanner();
  Step(2);
  ASSERT_TRUE(network.bannerShowing());
  const engine::Texture2D banner = Shoot("ad_banner");
  EXPECT_GT(ShareOfRows(banner, 0, bannerTop - 1, creatives[0].background), 0.4f) << "the strip should be at the bottom";
  EXPECT_LT(ShareOfRows(banner, bannerTop + 2, height, creatives[0].background), 0.02f)
      << "the strip should stay a twelfth of the screen high";

  // The second to the interstitial, over the whole screen, banner and all.
  network.LoadInterstitial();
  Step();
  network.ShowInterstitial();
  Step(2);
  ASSERT_EQ(network.showing(), SimulatedAdNetwork::Showing::Interstitial);
  const engine::Texture2D interstitial = Shoot("ad_interstitial");
  EXPECT_GT(ShareOfRows(interstitial, 0, height, creatives[1].background), 0.5f)
      << "the interstitial should cover the screen";
  EXPECT_LT(ShareOfRows(interstitial, 0, bannerTop - 1, creatives[0].background), 0.02f)
      << "the banner should be under the interstitial";
  StepSeconds(settings.interstitialCloseDelay);
  ASSERT_TRUE(network.canClose());
  Shoot("ad_interstitial_closable");
  const auto corners = engine::RectTransform::Of(network.closeButton()->gameObject()).GetWorldCorners();
  EXPECT_GT(corners[0].x, engine::Screen::width() * 0.75f) << "the close button should be at the right";
  EXPECT_GT(corners[0].y, height * 0.85f) << "the close button should be at the top";

  network.closeButton()->onClick.Raise();
  Step();
  network.ShowRewardedVideo();
  Step(2);
  ASSERT_EQ(network.showing(), SimulatedAdNetwork::Showing::RewardedVideo);
  StepSeconds(2.0);
  const engine::Texture2D video = Shoot("ad_rewarded_video");
  EXPECT_GT(ShareOfRows(video, 0, height, creatives[2].background), 0.4f) << "the video should cover the screen";
}

}  // namespace
}  // namespace game::sim
