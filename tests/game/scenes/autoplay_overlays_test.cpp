// A new player's first minutes with every outside service on, as the game
// ships them: the consent window and the promotion card at the start, then
// interstitials between figures and a rewarded video the game offers. The
// bot answers each the way a player would, and the figures still get solved.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/time/time.h"
#include "game/core/game_manager.h"
#include "game/scenes/autoplay_bot.h"
#include "game/scenes/autoplay_overlay_answerer.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_names.h"
#include "game/services/ads_manager.h"
#include "game/services/sim/promo_consent_memory.h"
#include "tests/support/engine_test.h"

namespace game::scenes {
namespace {

namespace fs = std::filesystem;

const fs::path kScenesFolder = fs::path(KAGEE_SHADOW_SETUP).parent_path();

// Short enough that a few figures meet one.
constexpr float kInterstitialInterval = 4.0f;
constexpr int kFigures = 4;

class AutoplayOverlaysTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    assets = GameSceneAssets::Load({kScenesFolder, KAGEE_BAKED_CONTENT}, error);
    ASSERT_NE(assets, nullptr) << error;
    answerer = &AutoplayOverlayAnswerer::Create();
    RegisterScenes(
        *assets,
        [this] {
          bot = &AutoplayBot::Create(kFigures);
          AdsManager::instance()->interstitialIntervalSeconds(kInterstitialInterval);
        },
        assets->services.promotion);
    engine::SceneManager::LoadScene(kStartScene);
  }

  // Frames until the bot is done, at most two game minutes a figure.
  void PlayUntilDone(const std::function<void()>& eachFrame = {}) {
    for (int frame = 0; frame < kFigures * 120 * 60 && (bot == nullptr || !bot->done()); ++frame) {
      Step();
      if (eachFrame) eachFrame();
    }
    ASSERT_NE(bot, nullptr) << "the game scene never came";
    ASSERT_TRUE(bot->done()) << "the bot never finished its figures";
  }

  std::unique_ptr<GameSceneAssets> assets;
  AutoplayOverlayAnswerer* answerer = nullptr;
  AutoplayBot* bot = nullptr;
};

TEST_F(AutoplayOverlaysTest, ThePlayerAnswersConsentClosesThePromotionAndTheInterstitialsAndWatchesAVideo) {
  ASSERT_TRUE(assets->services.promotion.inConsentCountry) << "the shipped settings ask for consent";
  std::vector<std::string> video;
  bool offered = false;
  PlayUntilDone([&] {
    // The game offers a video once the first figure is behind, when the
    // player sees the next one in play (an interstitial asked for as it
    // began has come and gone by then).
    if (offered || bot == nullptr || bot->results().empty()) return;
    const GameManager* game = GameManager::instance();
    AdsManager* ads = AdsManager::instance();
    if (game == nullptr || game->currentState != GameManager::State::InGame || ads == nullptr ||
        !ads->IsRewardedVideoAvailable() || AutoplayOverlayAnswerer::OverlayUp())
      return;
    offered = ads->ShowRewardedVideo([&video](bool rewarded) { video.push_back(rewarded ? "reward" : "none"); },
                                     [&video] { video.push_back("close"); });
  });

  // A video offered late in the last figure may still be running.
  for (int frame = 0; frame < 30 * 60 && offered && video.size() < 2; ++frame) Step();

  EXPECT_EQ(answerer->consentsAnswered(), 1);
  EXPECT_EQ(answerer->promotionsClosed(), 1);
  EXPECT_GE(answerer->interstitialsClosed(), 1) << "no interstitial came between " << kFigures << " figures";
  EXPECT_TRUE(offered);
  EXPECT_EQ(answerer->videosWatched(), 1);
  EXPECT_EQ(video, (std::vector<std::string>{"reward", "close"})) << "the video watched to its end pays";
  for (const AutoplayBot::FigureResult& r : bot->results()) EXPECT_TRUE(r.solved) << r.figure;
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "time runs again after the last interstitial";
  const sim::PromoPluginSettings recalled = sim::PromoConsentMemory::Recall({});
  EXPECT_TRUE(recalled.consentAnswered && recalled.consentAccepted) << "the accepted consent is remembered";
  for (const engine::log::Line& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
}

}  // namespace
}  // namespace game::scenes
