// The coin counter: it shows the balance the moment the scene starts, then
// glides toward every later balance, a frame's step at a time, and settles
// exactly on it.
#include "game/ui/currency_display.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/text.h"
#include "game/persistence/stats_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

constexpr int kStoredCoins = 380;

class CurrencyDisplayTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::StoredSettings::SetInt("currency", kStoredCoins);
    LoadTestScene([this](engine::Scene&) {
      stats = &engine::GameObject::Create("StatsManager").AddComponent<StatsManager>();
      engine::GameObject& counter = engine::GameObject::Create("Coins");
      label = &counter.AddComponent<engine::Text>();
      display = &counter.AddComponent<CurrencyDisplay>();
    });
  }

  StatsManager* stats = nullptr;
  engine::Text* label = nullptr;
  CurrencyDisplay* display = nullptr;
};

TEST_F(CurrencyDisplayTest, ShowsTheBalanceAtOnceWhenTheSceneStarts) {
  EXPECT_EQ(display->currencyAmount, std::numeric_limits<int>::min()) << "nothing is shown before it starts";
  Step();
  EXPECT_EQ(label->text, std::to_string(kStoredCoins));
  EXPECT_EQ(display->currencyAmountFloat, static_cast<float>(kStoredCoins));
}

struct GlideCase {
  const char* name;
  int change;         // coins added (negative: spent)
  double frameTime;   // of the first frame after the change
  std::string shown;  // after that frame
};

class CurrencyGlideTest : public CurrencyDisplayTest, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(CurrencyGlideTest, OneFrameAfterAChangeTheCountHasMovedItsShareOfTheGap) {
  const GlideCase& c = GetParam();
  Step();
  stats->AddCurrency(c.change, true);
  Step(1, c.frameTime);
  EXPECT_EQ(label->text, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyGlideTest,
    ::testing::Values(
        // 5 × 1/60 of the gap a frame: 100 × 0.083 = 8.3 coins.
        GlideCase{"EarningClimbs", 100, 1.0 / 60.0, "388"},
        GlideCase{"SpendingFalls", -80, 1.0 / 60.0, "373"},
        // Half the gap leaves the count on a half, which goes to the even neighbour.
        GlideCase{"AHalfGoesDownToEven", 1, 0.1, "380"},
        GlideCase{"AHalfGoesUpToEven", 3, 0.1, "382"},
        // A frame of a fifth of a second or more covers the whole gap, never more.
        GlideCase{"ALongFrameLandsOnTheBalance", 100, 0.5, "480"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(CurrencyDisplayTest, TheGlideClimbsSteadilyAndSettlesExactlyOnTheBalance) {
  Step();
  stats->AddCurrency(100, true);
  int previous = kStoredCoins;
  int frames = 0;
  for (; frames < 600 && display->currencyAmount != stats->currency(); ++frames) {
    Step();
    EXPECT_GE(display->currencyAmount, previous) << "the count went back down on frame " << frames;
    previous = display->currencyAmount;
  }
  EXPECT_EQ(label->text, "480") << "the count never reached the balance";
  EXPECT_GT(frames, 10) << "the count jumped instead of gliding";

  const float settled = display->currencyAmountFloat;
  Step(30);
  EXPECT_EQ(display->currencyAmountFloat, settled) << "a settled count keeps moving";
  EXPECT_EQ(label->text, "480");
}

}  // namespace
}  // namespace game
