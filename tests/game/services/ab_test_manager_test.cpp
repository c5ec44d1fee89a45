// ABTestManager: where a player's variant comes from, in order — stored,
// none for an existing player, a remote config by name or by index, the
// default, the weighted draw — what is stored, called and reported; who is a
// new player across launches; and the draw's boundaries.
#include "game/services/ab_test_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log_capture.h"
#include "engine/runtime/runtime.h"
#include "engine/settings/stored_settings.h"
#include "game/services/analytics_manager.h"
#include "game/services/game_analytics_adapter.h"
#include "game/services/remote_configs_manager.h"
#include "tests/game/services/recording_analytics_sdk.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::StoredSettings;

// Runs the test manager next to the real remote configs and analytics managers, with a recording
// SDK at the far end, so that a test sees both the chosen variant and the event reported for it. A
// test calls Launch, adjusts the stored settings or the remote values, and only then calls
// InitABTest, which makes the choice. The choice shows up in four places: the callback's note in
// selected, the stored "AB_" value, the log and sdk.calls. Relaunch carries the stored settings
// over a runtime reset to play a later launch.
class ABTestManagerTest : public engine::testing::EngineTest {
 protected:
  // The scene of the game's services, as a launch brings it up.
  void Launch() {
    LoadTestScene([this](engine::Scene&) {
      remote = &engine::GameObject::Create("RemoteConfigsManager").AddComponent<RemoteConfigsManager>();
      manager = &engine::GameObject::Create("ABTestManager").AddComponent<ABTestManager>();
      auto adapter = std::make_shared<GameAnalyticsAdapter>();
      // The adapter gets a plain pointer to the fixture's recorder, so the recorder has to outlive
      // the scene's use of it.
      adapter->sdk = &sdk;
      engine::GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>().adapters = {adapter};
    });
  }

  // The next launch of the game on the same stored settings.
  void Relaunch() {
    // The settings are copied out before the reset and written back before Launch, so the new
    // scene already finds them when it comes up. Values travel through GetInt, so this suits
    // integer settings only.
    const auto keys = StoredSettings::keys();
    std::vector<std::pair<std::string, int>> kept;
    for (const std::string& key : keys) kept.emplace_back(key, StoredSettings::GetInt(key));
    engine::Runtime::Reset();
    for (const auto& [key, value] : kept) StoredSettings::SetInt(key, value);
    // Dropping the earlier launch's events makes sdk.calls.back() speak for the new launch alone.
    sdk.calls.clear();
    Launch();
  }

  // Three variants; each one's callback notes its name.
  std::vector<ABTestVariant> Variants() {
    std::vector<ABTestVariant> variants;
    // The third variant is named "1" on purpose: a remote value of "1" could mean the name at
    // index 2 or the index 1, and the cases below settle which one wins.
    for (const char* name : {"Colors", "Textures", "1"})
      variants.push_back({name, 1.0f, [this, name] { selected.push_back(name); }});
    return variants;
  }

  testing::RecordingAnalyticsSdk sdk;
  RemoteConfigsManager* remote = nullptr;
  ABTestManager* manager = nullptr;
  std::vector<std::string> selected;
  int existingPlayerCalls = 0;
};

struct OrderCase {
  const char* name;
  std::optional<int> stored;  // "AB_BG" before the test runs
  bool newPlayer;
  std::optional<std::string> remote;  // the remote "AB_BG", once the remote configs are ready
  int defaultVariant;
  // What follows: the variant (−1: none), the stored value after, the line logged.
  int variant;
  // Empty means that the key must not exist afterwards, which is different from holding 0.
  std::optional<int> storedAfter;
  // Compared only when a variant is expected; a player without one leaves it empty.
  std::string logged;
};

// Each row gives several sources an answer at once, so that a pass shows which source is asked
// first. In the first row the stored 1 stands against the remote "Colors" and the default 0, and
// "Textures" must win.
TEST_F(ABTestManagerTest, TakesTheVariantFromTheFirstSourceThatHasOne) {
  const std::vector<OrderCase> cases = {
      {"stored: kept, whatever else says", 1, true, "Colors", 0, 1, 1,
       "ABTestManager picked BG variant #1: Textures for existing player"},
      {"stored for an existing player", 2, false, std::nullopt, -1, 2, 2,
       "ABTestManager picked BG variant #2: 1 for existing player"},
      {"existing player, nothing stored: no variant", std::nullopt, false, "Colors", 0, -1, std::nullopt, ""},
      {"remote by name", std::nullopt, true, "Textures", 0, 1, 1,
       "ABTestManager picked BG variant #1: Textures from Remote Config"},
      {"remote 1: the variant named 1 before index 1", std::nullopt, true, "1", 0, 2, 2,
       "ABTestManager picked BG variant #2: 1 from Remote Config"},
      {"remote by index", std::nullopt, true, "0", 2, 0, 0,
       "ABTestManager picked BG variant #0: Colors from Remote Config"},
      {"remote index past the variants: the default", std::nullopt, true, "3", 1, 1, 1,
       "ABTestManager picked BG variant #1: Textures as default because no remote config found"},
      {"remote neither name nor index: the default", std::nullopt, true, "Stripes", 1, 1, 1,
       "ABTestManager picked BG variant #1: Textures as default because no remote config found"},
      {"remote negative index: the default", std::nullopt, true, "-1", 0, 0, 0,
       "ABTestManager picked BG variant #0: Colors as default because no remote config found"},
      {"no remote: the default", std::nullopt, true, std::nullopt, 2, 2, 2,
       "ABTestManager picked BG variant #2: 1 as default because no remote config found"},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A capture for each case keeps the count at one, as some rows expect the same line as others.
    const engine::LogCapture caseLog;
    engine::Runtime::Reset();
    sdk.calls.clear();
    selected.clear();
    Launch();
    // After the reset, Launch makes the player new; taking this key away again turns the player
    // into an existing one.
    if (!c.newPlayer) StoredSettings::DeleteKey(ABTestManager::NEW_PLAYER_KEY);
    if (c.stored) StoredSettings::SetInt("AB_BG", *c.stored);
    // Without a remote value the configs are also never marked as ready, so the "no remote" row
    // covers configs that have not arrived.
    if (c.remote) {
      remote->cachedValues = {{"AB_BG", *c.remote}};
      remote->SetInitialized();
    }
    int existing = 0;
    manager->InitABTest("BG", [&existing] { ++existing; }, c.defaultVariant, Variants());

    const char* names[] = {"Colors", "Textures", "1"};
    if (c.variant >= 0) {
      // Comparing the whole list also catches a second callback, not just a wrong one.
      EXPECT_EQ(selected, std::vector<std::string>{names[c.variant]});
      EXPECT_EQ(existing, 0);
      // For variant 1 the last event has to read "design AB_BG:Textures 0".
      EXPECT_EQ(sdk.calls.back(), std::string("design AB_BG:") + names[c.variant] + " 0");
      EXPECT_EQ(caseLog.Count(c.logged), 1) << c.logged;
    } else {
      EXPECT_TRUE(selected.empty());
      EXPECT_EQ(existing, 1);
      EXPECT_TRUE(sdk.calls.empty()) << "no event for a player without a variant";
    }
    // HasKey is asked first because GetInt alone could not tell a missing key from a stored
    // number.
    EXPECT_EQ(StoredSettings::HasKey("AB_BG") ? std::optional<int>(StoredSettings::GetInt("AB_BG")) : std::nullopt,
              c.storedAfter);
  }
}

// With three variants the valid defaults are 0 to 2, so -1 and 3 lie just outside on either side.
// The draw is random, so the test checks that some variant was drawn and that it lasts, not which
// one.
TEST_F(ABTestManagerTest, WithoutRemoteConfigOrValidDefaultANewPlayerGetsADrawnVariantForGood) {
  for (const int defaultVariant : {-1, 3}) {
    const engine::LogCapture caseLog;
    engine::Runtime::Reset();
    selected.clear();
    Launch();
    manager->InitABTest("BG", nullptr, defaultVariant, Variants());
    ASSERT_EQ(selected.size(), 1u);
    // The fallback of -1 makes a missing key fail the next check instead of passing as variant 0.
    const int drawn = StoredSettings::GetInt("AB_BG", -1);
    ASSERT_GE(drawn, 0);
    EXPECT_EQ(caseLog.Count("for new player"), 1);
    // The next launches keep it, reported each time.
    Relaunch();
    // The second call would draw again if the stored index were not used; equal names in selected
    // show that it was.
    manager->InitABTest("BG", nullptr, defaultVariant, Variants());
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0], selected[1]);
    EXPECT_EQ(sdk.calls.back(), "design AB_BG:" + selected[0] + " 0");
  }
}

TEST_F(ABTestManagerTest, AStoredIndexOutsideTheVariantsIsRefusedAndLeftAsStored) {
  Launch();
  // Three variants end at index 2, so 7 stands for a value stored when the test had more of them.
  StoredSettings::SetInt("AB_BG", 7);
  manager->InitABTest("BG", [this] { ++existingPlayerCalls; }, 0, Variants());
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(existingPlayerCalls, 1) << "shown as to a player without a variant";
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "stored variant #7"));
  EXPECT_EQ(StoredSettings::GetInt("AB_BG"), 7);
  EXPECT_TRUE(sdk.calls.empty());
}

TEST_F(ABTestManagerTest, ARemoteIndexOutsideTheVariantsIsWarnedOfAndNotStored) {
  Launch();
  remote->cachedValues = {{"AB_BG", "5"}};
  remote->SetInitialized();
  manager->InitABTest("BG", nullptr, 0, Variants());
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "variant #5"));
  // The refused 5 gives way to the default 0, and it is the default that gets stored.
  EXPECT_EQ(StoredSettings::GetInt("AB_BG"), 0);
}

TEST_F(ABTestManagerTest, ADrawThatMatchesNothingAssignsNothing) {
  Launch();
  // An empty list together with a default of -1 leaves neither a default nor a weight to draw
  // from, which is the way to reach the error.
  manager->InitABTest("BG", [this] { ++existingPlayerCalls; }, -1, {});
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "This function should never reach this point."));
  EXPECT_FALSE(StoredSettings::HasKey("AB_BG"));
  EXPECT_TRUE(sdk.calls.empty());
  EXPECT_EQ(ABTestManager::GetRandomVariant({}), -1);
}

// The limit counts the "AB_" prefix: "NineChars" makes 3 + 9 = 12 and just fits, while
// "TenCharsXY" makes 13 and is reported.
TEST_F(ABTestManagerTest, AKeyTooLongForTheRemoteConfigsIsAnErrorButTheTestStillRuns) {
  Launch();
  const std::vector<std::pair<std::string, bool>> cases = {
      {"BG", false}, {"PlayPack", false}, {"NineChars", false}, {"TenCharsXY", true}, {"AVeryLongTestKey", true},
  };
  for (const auto& [key, tooLong] : cases) {
    const std::string message = "ABTest key: AB_" + key +
                                " is too long for GameAnalytics Remote Configs' 12 characters limit. You won't be "
                                "able to remotely force the variant. Consider using a shorter key.";
    manager->InitABTest(key, nullptr, 0, Variants());
    EXPECT_EQ(log.Count(message), tooLong ? 1 : 0) << key;
    // Long or short, the key is stored in full with the default variant 0.
    EXPECT_EQ(StoredSettings::GetInt("AB_" + key, -1), 0) << key;
  }
}

// Relaunch keeps the stored settings, and they are what tells the second launch from the first.
TEST_F(ABTestManagerTest, APlayerIsNewOnTheFirstLaunchOnly) {
  std::vector<bool> newAtLaunch;
  Launch();
  newAtLaunch.push_back(ABTestManager::IsNewPlayer());
  for (int launch = 2; launch <= 4; ++launch) {
    Relaunch();
    newAtLaunch.push_back(ABTestManager::IsNewPlayer());
  }
  EXPECT_EQ(newAtLaunch, (std::vector<bool>{true, false, false, false}));
}

TEST_F(ABTestManagerTest, TheGameSceneComingUpAgainInOneLaunchDoesNotMakeThePlayerExisting) {
  Launch();
  // Launch is repeated without a runtime reset, unlike in Relaunch, so this is the same launch
  // loading its scene twice.
  Launch();
  EXPECT_TRUE(ABTestManager::IsNewPlayer());
}

// The weights 1, 1 and 2 give running sums of 1, 2 and 4. A draw equal to a sum still belongs to
// that variant, so 1.0 gives index 0 and 1.001 gives index 1. Past the total, as with 4.001, no
// variant matches and the result is -1.
TEST(ABTestDrawTest, TakesTheFirstVariantWhoseRunningSumReachesTheDraw) {
  const std::vector<ABTestVariant> variants = {{"a", 1.0f, nullptr}, {"b", 1.0f, nullptr}, {"c", 2.0f, nullptr}};
  const std::vector<std::pair<float, int>> cases = {
      {0.0f, 0}, {0.5f, 0}, {1.0f, 0}, {1.001f, 1}, {2.0f, 1}, {2.001f, 2}, {4.0f, 2}, {4.001f, -1},
  };
  for (const auto& [draw, index] : cases) EXPECT_EQ(ABTestManager::VariantAt(variants, draw), index) << draw;
  EXPECT_EQ(ABTestManager::VariantAt({}, 0.0f), -1);
}

}  // namespace
}  // namespace game
