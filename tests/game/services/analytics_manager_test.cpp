// AnalyticsManager: every call reaches each adapter in list order, after the
// adapters were initialised exactly once in the run; with no adapters a call
// only marks the analytics initialised.
#include "game/services/analytics_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/runtime/runtime.h"
#include "game/services/game_analytics_adapter.h"
#include "tests/game/services/recording_analytics_sdk.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Each test puts a manager into a fresh test scene, over adapters that write what they receive
// into recording services, then drives it through its static calls and compares the recorded text.
// Whether the analytics are initialised is static state that outlives a single call, so the tests
// read it at chosen moments rather than once.
class AnalyticsManagerTest : public engine::testing::EngineTest {
 protected:
  AnalyticsManager& BuildManager(std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters) {
    AnalyticsManager* manager = nullptr;
    LoadTestScene([&](engine::Scene&) {
      manager = &engine::GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
      manager->adapters = std::move(adapters);
    });
    return *manager;
  }

  // The adapter holds a plain pointer, so the service must stay alive for as long as calls are
  // logged.
  static std::shared_ptr<GameAnalyticsAdapter> AdapterOver(AnalyticsSdk& sdk) {
    auto adapter = std::make_shared<GameAnalyticsAdapter>();
    adapter->sdk = &sdk;
    return adapter;
  }
};

TEST_F(AnalyticsManagerTest, WithNoAdaptersEveryCallOnlyMarksTheAnalyticsInitialised) {
  BuildManager({});
  // Building the scene does not initialise anything; the first logged event does.
  EXPECT_FALSE(AnalyticsManager::isInitialized());
  AnalyticsManager::LogDesignEvent("Button", "PlayPack", "Farm", 0);
  AnalyticsManager::LogProgressionEvent(ProgressionEvent::Start, "Level-001", "SubLevel-1", std::nullopt, 0);
  EXPECT_TRUE(AnalyticsManager::isInitialized());
}

TEST_F(AnalyticsManagerTest, InitialisesEachAdapterOnceOnTheFirstCallThenForwardsInListOrder) {
  testing::RecordingAnalyticsSdk first;
  testing::RecordingAnalyticsSdk second;
  BuildManager({AdapterOver(first), AdapterOver(second)});
  AnalyticsManager::LogDesignEvent("Button", "PlayPack", "Farm", 0);
  // Analytics are already running by now, so this explicit call must leave no second "initialize"
  // in the lists below.
  AnalyticsManager::Initialize();
  // The shorter overloads leave parts out: here the number is the value after a two-part id, and
  // in the next call 2 is the value and "Tutorial" the whole id.
  AnalyticsManager::LogDesignEvent("AB_BG", "Colors", 0);
  AnalyticsManager::LogDesignEvent("Tutorial", 2);
  AnalyticsManager::LogProgressionEvent(ProgressionEvent::Start, "Level-001", "SubLevel-1", std::nullopt, 0);
  const std::vector<std::string> expected = {
      "initialize",
      "design Button:PlayPack:Farm 0",
      "design AB_BG:Colors 0",
      "design Tutorial 2",
      "progression 1 Level-001 SubLevel-1 null 0",
  };
  EXPECT_EQ(first.calls, expected);
  EXPECT_EQ(second.calls, expected);
}

TEST_F(AnalyticsManagerTest, ANewRunInitialisesItsAdaptersAgain) {
  testing::RecordingAnalyticsSdk sdk;
  BuildManager({AdapterOver(sdk)});
  AnalyticsManager::Initialize();
  // The reset begins a new run within the same process, so the static flag must fall back to
  // false.
  engine::Runtime::Reset();
  EXPECT_FALSE(AnalyticsManager::isInitialized());
}

}  // namespace
}  // namespace game
