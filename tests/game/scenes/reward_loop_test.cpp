// The reward loop of the real game: a finished subject opens the finish
// screen with its reward; a tap on Claim pays it out five coins at a time,
// each payment with a "CoinStep" and a tap of the haptics, while the coin
// counter glides up; then the next figure comes in under the next level,
// its pack announced by the new-category banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/content/shadow_pack.h"
#include "game/persistence/stats_manager.h"
#include "game/scenes/autoplay_bot.h"
#include "game/screens/finish_screen.h"
#include "tests/game/scenes/real_scene_fixture.h"

namespace game::scenes::testing {
namespace {

class RewardLoopTest : public RealSceneTest {
 protected:
  // The bot solves the first figure and taps Claim, as a player would.
  void SetUp() override {
    addToGameScene = [] { AutoplayBot::Create(1); };
    RealSceneTest::SetUp();
  }

  static int MediumImpacts() {
    const auto& impacts = engine::Haptics::recorded();
    return static_cast<int>(std::count(impacts.begin(), impacts.end(), engine::HapticImpact::Medium));
  }

  static const std::string& TextOf(const std::string& path) {
    engine::GameObject* object = Element(path);
    EXPECT_NE(object, nullptr) << path;
    static const std::string none;
    if (object == nullptr || object->GetComponent<engine::Text>() == nullptr) return none;
    return object->GetComponent<engine::Text>()->text;
  }
};

TEST_F(RewardLoopTest, TheFinishScreenShowsTheRewardPaysItCoinByCoinAndTheNextLevelBegins) {
  ASSERT_TRUE(StepHearingUntil([] { return GameManager::instance() != nullptr; }));
  GameManager& manager = *GameManager::instance();
  // The reward as the game manager prices it, once the figure's perfect snaps are counted.
  int reward = -1;
  manager.OnAnimationFinished.Subscribe([&] {
    const int stars = manager.currentFigure->animal->currentLevel();
    reward = GameManager::REWARD_PRICES[static_cast<std::size_t>(stars)] +
             GameManager::PERFECT_REWARD * manager.perfectCount;
    return engine::Routine{};
  });
  ASSERT_TRUE(StepHearingUntil([] { return GameManager::instance()->currentFigure != nullptr; }));
  const ShadowFigure* first = manager.currentFigure;
  EXPECT_EQ(TextOf("HUD/Level"), "Level 1");

  FinishScreen* screen = FinishScreen::instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(StepHearingUntil([&] { return screen->IsClaimable(); })) << "the finish screen never opened";
  ASSERT_GE(reward, GameManager::REWARD_PRICES[0]);
  EXPECT_EQ(screen->amountLbl->text, std::to_string(reward));
  EXPECT_EQ(screen->canvasGroup->alpha(), 1.0f);
  EXPECT_TRUE(screen->canvasGroup->blocksRaycasts) << "the open screen keeps touches from the game";

  // The bot's tap, then the payments, one a frame: each adds five coins and
  // one more "CoinStep" to those still sounding. (The tap's click has died
  // away by the first payment.)
  const StatsManager& stats = *StatsManager::instance();
  const int coinsBefore = stats.currency();
  const int impactsBefore = MediumImpacts();
  const int payments = reward / FinishScreen::COIN_PRICE;
  int paid = 0;
  int mostStepsHeard = 0;
  // Until a few frames past the last payment, while every step still sounds.
  int framesPastTheLast = 0;
  for (int frame = 0; frame < 120 && framesPastTheLast < 3; ++frame) {
    const int heard = CoinStepsHeard(StepHearing());
    const int paidNow = (stats.currency() - coinsBefore) / FinishScreen::COIN_PRICE;
    EXPECT_LE(paidNow - paid, 1) << "two payments in one frame";
    paid = paidNow;
    if (paid == payments) ++framesPastTheLast;
    if (paid == 0) continue;
    EXPECT_EQ(heard, paid) << "the payments and the steps heard part on frame " << frame;
    mostStepsHeard = std::max(mostStepsHeard, heard);
  }
  EXPECT_EQ(mostStepsHeard, payments);
  EXPECT_EQ(stats.currency(), coinsBefore + payments * FinishScreen::COIN_PRICE);
  EXPECT_EQ(MediumImpacts() - impactsBefore, payments) << "one haptic tick per payment";
  ASSERT_TRUE(StepHearingUntil([&] { return TextOf("HUD/Coins/Label") == std::to_string(stats.currency()); }))
      << "the coin counter never reached the balance";

  ASSERT_TRUE(StepHearingUntil([&] { return manager.currentFigure != first && manager.currentState == GameManager::State::InGame; }))
      << "the next figure never came into play";
  EXPECT_EQ(manager.currentLevel(), 1);
  EXPECT_NE(manager.currentFigure->animal, first->animal) << "the claimed subject came straight back";
  EXPECT_EQ(TextOf("HUD/Level"), "Level 2");
  // The first level after the very first one announces its pack as a new category.
  const engine::GameObject* banner = Element("New Category/Card");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->activeInHierarchy()) << "the new-category banner did not slide in";
  EXPECT_EQ(TextOf("New Category/Card/Label"), "New category:\n" + manager.currentFigure->animal->pack->packName);
  EXPECT_EQ(screen->canvasGroup->alpha(), 0.0f);
  EXPECT_FALSE(screen->canvasGroup->blocksRaycasts) << "the closed screen still takes touches";
  for (const engine::log::Line& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
}

}  // namespace
}  // namespace game::scenes::testing
