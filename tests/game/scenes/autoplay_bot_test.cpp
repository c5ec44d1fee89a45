// The autoplay bot plays the baked content through the engine's touches, in
// every way the scene can be set to play (all fingers at once or one by one,
// progress by shadow pixels or by fingertip distances): it solves each
// figure, claims the reward with a tap on the finish screen's claim button
// and goes on to the next level.
#include "game/scenes/autoplay_bot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/settings/stored_settings.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_names.h"
#include "tests/support/engine_test.h"

namespace game::scenes {
namespace {

namespace fs = std::filesystem;

const fs::path kScenesFolder = fs::path(KAGEE_SHADOW_SETUP).parent_path();

struct PlayCase {
  const char* gameplayMode;         // as game.json names it
  const char* progressCalculation;  // as game.json names it
};

std::string ReadText(const fs::path& file) {
  std::ifstream stream(file);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

// `"key": "value"` in `json` replaced by the same key with `value`; a test
// failure when the key is not written that way.
void SetSetting(std::string& json, const std::string& key, const std::string& value) {
  const std::string prefix = "\"" + key + "\": \"";
  const std::size_t from = json.find(prefix);
  ASSERT_NE(from, std::string::npos) << "game.json has no " << key;
  const std::size_t valueStart = from + prefix.size();
  json.replace(valueStart, json.find('"', valueStart) - valueStart, value);
}

class AutoplayBotTest : public engine::testing::EngineTest, public ::testing::WithParamInterface<PlayCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The scene reads its settings from the folder it is built from: this
    // case's own, with the game's shadow set-up beside them.
    std::string settings = ReadText(kScenesFolder / "game.json");
    ASSERT_NO_FATAL_FAILURE(SetSetting(settings, "gameplayMode", GetParam().gameplayMode));
    ASSERT_NO_FATAL_FAILURE(SetSetting(settings, "progressCalculation", GetParam().progressCalculation));
    fs::create_directories(scenes);
    std::ofstream(scenes / "game.json") << settings;
    fs::copy_file(kScenesFolder / "shadow.json", scenes / "shadow.json", fs::copy_options::overwrite_existing);
    fs::copy_file(kScenesFolder / "services.json", scenes / "services.json", fs::copy_options::overwrite_existing);
    fs::copy_file(kScenesFolder / "skins.json", scenes / "skins.json", fs::copy_options::overwrite_existing);

    std::string error;
    assets = GameSceneAssets::Load({scenes, KAGEE_BAKED_CONTENT, kScenesFolder.parent_path() / "animations"}, error);
    ASSERT_NE(assets, nullptr) << error;
    RegisterScenes(*assets, [this] {
      bot = &AutoplayBot::Create(kFigures);
      bot->OnFigurePlayed.Subscribe([this](const AutoplayBot::FigureResult&) { touchesSeen.push_back(touchFrames); });
    });
    engine::SceneManager::LoadScene(kStartScene);
  }

  void TearDown() override {
    EngineTest::TearDown();
    fs::remove_all(scenes);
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

  static constexpr int kFigures = 3;
  const fs::path scenes = fs::temp_directory_path() / ("kagee_autoplay_" + std::to_string(::getpid()));
  std::unique_ptr<GameSceneAssets> assets;
  AutoplayBot* bot = nullptr;
  int touchFrames = 0;
  std::vector<int> touchesSeen;  // touch frames so far, as each figure was reported
};

TEST_P(AutoplayBotTest, SolvesEachFigureByTouchesClaimsItsRewardAndMovesOnALevel) {
  PlayUntilDone();
  GameManager* manager = GameManager::instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->managerId, GetParam().gameplayMode) << "the scene plays with the manager of its setting";
  const std::vector<AutoplayBot::FigureResult>& results = bot->results();
  ASSERT_EQ(results.size(), static_cast<std::size_t>(kFigures));

  int coins = bot->startCoins();
  int touches = 0;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const AutoplayBot::FigureResult& r = results[i];
    SCOPED_TRACE(r.figure);
    EXPECT_TRUE(r.solved);
    EXPECT_EQ(r.level, static_cast<int>(i)) << "each claim moves the game on a level";
    EXPECT_FALSE(r.subject.empty());
    EXPECT_GE(r.rate, assets->content.FindFigure(r.figure)->targetMatchingRate(manager->progressCalculation));
    EXPECT_GT(r.seconds, AutoplayBot::DRAG_DURATION);
    EXPECT_GE(r.coins - coins, GameManager::REWARD_PRICES[0]) << "the first star's reward was paid";
    EXPECT_GT(touchesSeen[i], touches) << "the figure was solved without a touch";
    if (i > 0) {
      EXPECT_NE(r.subject, results[i - 1].subject) << "a claimed subject is not picked again at once";
    }
    coins = r.coins;
    touches = touchesSeen[i];
  }
  EXPECT_EQ(manager->currentLevel(), kFigures);
  EXPECT_EQ(engine::StoredSettings::GetInt("currency", -1), results.back().coins)
      << "the coins reported are not the player's stored balance";
  for (const engine::log::Line& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
}

INSTANTIATE_TEST_SUITE_P(EveryWayToPlay, AutoplayBotTest,
                         ::testing::Values(PlayCase{"AllFingers", "ShadowFilling"},
                                           PlayCase{"AllFingers", "FingerPosition"},
                                           PlayCase{"OneByOne", "ShadowFilling"},
                                           PlayCase{"OneByOne", "FingerPosition"}),
                         [](const auto& c) { return std::string(c.param.gameplayMode) + c.param.progressCalculation; });

}  // namespace
}  // namespace game::scenes
