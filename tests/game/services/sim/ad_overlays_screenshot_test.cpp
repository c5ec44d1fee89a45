// The desktop network's ads as the player sees them over the game, drawn by
// the real renderer into an offscreen window: the banner strip at the bottom,
// the interstitial before and after its close button comes, and the rewarded
// video with its ring part run down. Each picture is judged by where the
// advert's colours lie, and kept as a PNG under the build's tests/artifacts
// folder to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/texture2d.h"
#include "engine/screen/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/services/orvell_sdk_manager.h"
#include "game/services/sim/ad_creative.h"
#include "game/services/sim/banner_strip.h"
#include "game/services/sim/simulated_ad_network.h"
#include "tests/game/scenes/game_screenshot_fixture.h"

namespace game::sim {
namespace {

using scenes::testing::kScreenshotArtifacts;

// The share of the rows [bottom, top) of `picture` drawn in `color`.
float ShareOfRows(const engine::Texture2D& picture, int bottom, int top, const engine::Color& color) {
  return scenes::testing::ShareOfColor(picture, 0, bottom, picture.width(), top, color);
}

class AdOverlaysScreenshotTest : public scenes::testing::GameScreenshotTest {
 protected:
  void SetUp() override {
    GameScreenshotTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    StartGame();
    // Into the game scene, as long as the promotion plug-in takes to answer
    // from its thread on a busy machine; then its first figure on the wall
    // and the splash faded out.
    for (int frame = 0; frame < 600 && GameManager::instance() == nullptr; ++frame) Step();
    StepSeconds(1.2 + orvell::OrvellSDKManager::SPLASHSCREN_FADE_OUT_DURATION);
  }
};

TEST_F(AdOverlaysScreenshotTest, TheBannerTheInterstitialAndTheVideoLieOverTheGameWhereTheyShould) {
  AdNetworkSettings settings;
  settings.latency = 0.0;
  SimulatedAdNetwork& network = SimulatedAdNetwork::Create(settings);
  network.Init("key", {"rewardedvideo", "interstitial", "banner"});
  SCOPED_TRACE("the pictures are in " + kScreenshotArtifacts.string());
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
