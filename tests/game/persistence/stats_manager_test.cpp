// The player's coins, score and name.
#include <regex>

#include "engine/core/game_object.h"
#include "engine/runtime/runtime.h"
#include "engine/settings/stored_settings.h"
#include "game/persistence/stats_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::StoredSettings;

class StatsManagerTest : public engine::testing::EngineTest {
 protected:
  // Each call makes another object with its own manager, so a second call within a test stands for
  // a restarted game reading what the first one stored.
  StatsManager& MakeStats() { return engine::GameObject::Create("StatsManager").AddComponent<StatsManager>(); }
};

TEST_F(StatsManagerTest, NewPlayerStartsWith380CoinsStoredOnFirstPause) {
  StatsManager& stats = MakeStats();
  EXPECT_EQ(stats.currency(), 380);
  EXPECT_EQ(stats.displayedCurrency(), 380);
  // Reading the starting balance writes nothing; the key appears once the pause is raised.
  EXPECT_FALSE(StoredSettings::HasKey("currency"));
  engine::Runtime::SetApplicationPaused(true);
  EXPECT_EQ(StoredSettings::GetInt("currency"), 380);
}

TEST_F(StatsManagerTest, EarnedCoinsAreStoredWithTheFrameWithoutWaitingForAPause) {
  MakeStats().AddCurrency(35, true);
  // 380 + 35 = 415, with no pause raised anywhere in this test.
  Step();  // the frame commits; a kill from here on keeps the coins
  EXPECT_EQ(StoredSettings::GetInt("currency"), 415);
  EXPECT_EQ(MakeStats().currency(), 415) << "a new manager (a restarted game) loads them";
}

TEST_F(StatsManagerTest, CoinChangesMoveTheDisplayedAmountOnlyWhenAsked) {
  StatsManager& stats = MakeStats();
  std::vector<int> shown;
  StatsManager::onDisplayedCurrencyChanged.Subscribe([&](int amount) { shown.push_back(amount); });
  // With true both amounts drop from 380 to 300. The 50 added with false lifts only the balance,
  // to 350, and raises no event. The last call moves only the displayed amount, from 300 to 320.
  stats.AddCurrency(-80, true);
  stats.AddCurrency(50, false);
  stats.AddDisplayedCurrency(20);
  EXPECT_EQ(stats.currency(), 350);
  EXPECT_EQ(stats.displayedCurrency(), 320);
  EXPECT_EQ(shown, (std::vector<int>{300, 320}));
}

TEST_F(StatsManagerTest, BestScoreIsStoredOnlyWhenBeaten) {
  StatsManager& stats = MakeStats();
  std::vector<int> scores;
  StatsManager::onScoreChanged.Subscribe([&](int score) { scores.push_back(score); });
  stats.AddScore(5);
  stats.AddScore(3);
  EXPECT_TRUE(stats.UpdateBestScore());
  EXPECT_EQ(stats.bestScore(), 8);
  // Setting the score it already has still raises the event, hence the second 8 in the list.
  // UpdateBestScore adds no entry of its own.
  stats.SetScore(8);
  EXPECT_FALSE(stats.UpdateBestScore()) << "an equal score is no record";
  stats.ResetCurrentScore();
  EXPECT_EQ(scores, (std::vector<int>{5, 8, 8, 0}));
}

TEST_F(StatsManagerTest, GuestNameIsMadeOnceWithThreeDigits) {
  const StatsManager& stats = MakeStats();
  const std::string name = stats.PlayerName();
  // regex_match must cover the whole string, so a fourth digit or a missing one fails.
  EXPECT_TRUE(std::regex_match(name, std::regex("Guest_[0-9]{3}"))) << name;
  // A name made afresh on each call could differ here; the second call has to return the one
  // already stored.
  EXPECT_EQ(stats.PlayerName(), name);
  EXPECT_EQ(StoredSettings::GetString("PlayerName"), name);
}

TEST_F(StatsManagerTest, RenamingStoresAndAnnounces) {
  StatsManager& stats = MakeStats();
  std::string announced;
  // The event is static, so the listener is attached to the class and not to this manager.
  StatsManager::onPlayerNameChanged.Subscribe([&](const std::string& n) { announced = n; });
  stats.PlayerName("Ada");
  EXPECT_EQ(stats.PlayerName(), "Ada");
  EXPECT_EQ(announced, "Ada");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A coin display may listen before any stats manager has woken; its
// listener still goes with the reset between runs.
TEST(StatsManagerResetTest, CoinListenersGoWithTheResetEvenWithNoManagerEverAwake) {
  // This test has no engine fixture, so it resets first to start without listeners left by earlier
  // tests. The second reset has to drop the new listener, which holds a reference to a local
  // variable: Raise(5) then reaches nobody and heard stays 0.
  engine::Runtime::Reset();
  int heard = 0;
  StatsManager::onDisplayedCurrencyChanged.Subscribe([&heard](int) { ++heard; });
  engine::Runtime::Reset();
  StatsManager::onDisplayedCurrencyChanged.Raise(5);
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace game
