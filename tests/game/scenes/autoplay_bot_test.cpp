// The autoplay bot plays the baked content through the engine's touches: it
// solves each figure, claims the reward and goes on to the next level.
#include "game/scenes/autoplay_bot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_names.h"
#include "tests/support/engine_test.h"

namespace game::scenes {
namespace {

class AutoplayBotTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    assets =
        GameSceneAssets::Load({std::filesystem::path(KAGEE_SHADOW_SETUP).parent_path(), KAGEE_BAKED_CONTENT}, error);
    ASSERT_NE(assets, nullptr) << error;
    RegisterScenes(*assets, [this] {
      bot = &AutoplayBot::Create(kFigures);
      bot->OnFigurePlayed.Subscribe([this](const AutoplayBot::FigureResult&) { touchesSeen.push_back(touchFrames); });
    });
    engine::SceneManager::LoadScene(kStartScene);
  }

  // Frames until the bot is done (at most two game minutes a figure), counting
  // the frames on which a touch was down.
  void PlayUntilDone() {
    for (int frame = 0; frame < kFigures * 120 * 60 && (bot == nullptr || !bot->done()); ++frame) {
      Step();
      touchFrames += engine::Input::touchCount() > 0 ? 1 : 0;
    }
    ASSERT_NE(bot, nullptr);
    ASSERT_TRUE(bot->done()) << "the bot never finished its figures";
  }

  static constexpr int kFigures = 2;
  std::unique_ptr<GameSceneAssets> assets;
  AutoplayBot* bot = nullptr;
  int touchFrames = 0;
  std::vector<int> touchesSeen;  // touch frames so far, as each figure was reported
};

TEST_F(AutoplayBotTest, SolvesEachFigureByTouchesClaimsItsRewardAndMovesOnALevel) {
  PlayUntilDone();
  const std::vector<AutoplayBot::FigureResult>& results = bot->results();
  ASSERT_EQ(results.size(), static_cast<std::size_t>(kFigures));

  int coins = bot->startCoins();
  for (std::size_t i = 0; i < results.size(); ++i) {
    const AutoplayBot::FigureResult& r = results[i];
    SCOPED_TRACE(r.figure);
    EXPECT_TRUE(r.solved);
    EXPECT_EQ(r.level, static_cast<int>(i)) << "each claim moves the game on a level";
    EXPECT_FALSE(r.subject.empty());
    EXPECT_GE(r.rate, assets->content.FindFigure(r.figure)->targetMatchingRate());
    EXPECT_GT(r.seconds, AutoplayBot::DRAG_DURATION);
    EXPECT_GE(r.coins - coins, GameManager::REWARD_PRICES[0]) << "the first star's reward was paid";
    coins = r.coins;
  }
  EXPECT_NE(results[0].subject, results[1].subject) << "a claimed subject is not picked again at once";
  EXPECT_GT(touchesSeen.front(), 0) << "the first figure was solved without a touch";
  EXPECT_GT(touchesSeen.back(), touchesSeen.front()) << "the second figure was solved without a touch";
  EXPECT_EQ(GameManager::instance()->currentLevel(), kFigures);
}

}  // namespace
}  // namespace game::scenes
