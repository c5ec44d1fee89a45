// RemoteConfigsManager: it waits for the service's configs to be ready, reads
// them, and reads them again at each update the service announces, each time
// replacing them all, logging what it read and raising OnInitialized.
#include "game/services/remote_configs_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "tests/game/services/recording_analytics_sdk.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Drives RemoteConfigsManager with a recording service whose content and readiness the test sets.
// The manager is given the service while the scene is built, before any test steps a frame, and
// initialises it. It then waits until the configs are ready, reads them once, and reads again at
// each announced update. The tests look at cachedValues, the log and the number of OnInitialized
// events.
class RemoteConfigsManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([this](engine::Scene&) {
      manager = &engine::GameObject::Create("RemoteConfigsManager").AddComponent<RemoteConfigsManager>();
      manager->sdk = &sdk;
    });
    manager->OnInitialized.Subscribe([this] { ++initializations; });
  }

  testing::RecordingAnalyticsSdk sdk;
  RemoteConfigsManager* manager = nullptr;
  int initializations = 0;
};

TEST_F(RemoteConfigsManagerTest, InitialisesTheServiceAndWaitsForItsConfigsToBeReady) {
  sdk.remoteConfigs = "{AdsInterval=45; AB_BG=Textures;}";
  // The content is already there, but ten frames must pass without it being read, since only the
  // ready flag counts; the service must also be initialised just once.
  Step(10);
  EXPECT_EQ(sdk.calls, std::vector<std::string>{"initialize"});
  EXPECT_FALSE(manager->initialized());
  EXPECT_EQ(initializations, 0);

  sdk.remoteConfigsReady = true;
  Step();
  EXPECT_TRUE(manager->initialized());
  EXPECT_EQ(initializations, 1);
  EXPECT_EQ(manager->cachedValues,
            (std::map<std::string, std::string>{{"AdsInterval", "45"}, {"AB_BG", "Textures"}}));
  // The whole log is compared. The keys come in the sorted order of std::map, where "AB_BG" is
  // before "AdsInterval" although the service sent it second.
  EXPECT_EQ(log.messages(), (std::vector<std::string>{"stringValue = AdsInterval=45; AB_BG=Textures;",
                                                      "Key: AB_BG, Value: Textures", "Key: AdsInterval, Value: 45"}));
  Step(10);
  EXPECT_EQ(initializations, 1) << "read once when ready, then only at updates";
}

TEST_F(RemoteConfigsManagerTest, EachUpdateOfTheServiceReplacesEveryValue) {
  sdk.remoteConfigs = "{a=1; b=2;}";
  sdk.remoteConfigsReady = true;
  Step(2);
  sdk.remoteConfigs = "{b=3;}";
  // No Step follows, so the manager has to read the new content inside the announcement. Key a,
  // absent from it, must disappear.
  sdk.RaiseRemoteConfigsUpdated();
  EXPECT_EQ(manager->cachedValues, (std::map<std::string, std::string>{{"b", "3"}}));
  EXPECT_EQ(initializations, 2);
}

// Empty content is still an answer: the manager counts as initialised, just with no values.
TEST_F(RemoteConfigsManagerTest, ContentOfOnlyBracketsStillInitialises) {
  sdk.remoteConfigs = "{}";
  sdk.remoteConfigsReady = true;
  Step(2);
  EXPECT_TRUE(manager->initialized());
  EXPECT_TRUE(manager->cachedValues.empty());
}

TEST_F(RemoteConfigsManagerTest, APieceThatIsNotKeyEqualsValueIsWarnedOfAndLeftOut) {
  sdk.remoteConfigs = "{a=1; lonely;}";
  sdk.remoteConfigsReady = true;
  Step(2);
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "lonely"));
  EXPECT_EQ(manager->cachedValues, (std::map<std::string, std::string>{{"a", "1"}}));
}

// The whole text has to be a number of the wanted type, or there is no value. "2.5" and "1e2" are
// floats but not ints, "12abc" is neither, and "99999999999" is too large for a 32-bit int, so it
// gives no int instead of a clamped one.
TEST_F(RemoteConfigsManagerTest, ReadsNumbersAsTheServiceWritesThemWholeOrNotAtAll) {
  struct Case {
    std::string value;
    std::optional<int> asInt;
    std::optional<float> asFloat;
  };
  const std::vector<Case> cases = {
      {"45", 45, 45.0f},
      {"-3", -3, -3.0f},
      {"2.5", std::nullopt, 2.5f},
      {"2,5", std::nullopt, std::nullopt},  // a decimal comma is no number of the service's
      {"1e2", std::nullopt, 100.0f},
      {"", std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt},
      {"99999999999", std::nullopt, 99999999999.0f},
      {"Textures", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // Set directly, so that only the conversion is tested and not the reading of content.
    manager->cachedValues = {{"key", c.value}};
    EXPECT_EQ(manager->GetValueAsInt("key"), c.asInt) << c.value;
    EXPECT_EQ(manager->GetValueAsFloat("key"), c.asFloat) << c.value;
    EXPECT_EQ(manager->GetValueAsString("key"), c.value);
  }
  EXPECT_FALSE(manager->HasValue("absent"));
  EXPECT_EQ(manager->GetValueAsInt("absent"), std::nullopt);
  // An absent key gives the same empty text as a key stored with an empty value, so this getter
  // alone cannot tell the two apart.
  EXPECT_EQ(manager->GetValueAsString("absent"), "");
}

}  // namespace
}  // namespace game
