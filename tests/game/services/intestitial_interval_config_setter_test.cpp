// The interstitial interval from the remote configs: taken when it is a
// finite number of seconds of at least 0 written with '.', kept (with a
// warning) otherwise; the countdown under way runs on, the next reset uses it.
#include "game/services/intestitial_interval_config_setter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/services/ads_manager.h"
#include "game/services/iron_source_mediation_adapter.h"
#include "game/services/remote_configs_manager.h"
#include "tests/game/services/recording_analytics_sdk.h"
#include "tests/game/services/scripted_ad_network_sdk.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// The scene holds a remote configs manager over a recording service, and an ads manager with the
// setter on the same object. A test gives the service a configs text and raises its update, then
// reads the interval and the countdown from the ads manager. This constant is put back before each
// case, so a refused value shows as an interval still at 30.
constexpr float kSceneInterval = 30.0f;

class IntestitialIntervalConfigSetterTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    adapter->sdk = &network;
    LoadTestScene([this](engine::Scene&) {
      engine::GameObject::Create("RemoteConfigsManager").AddComponent<RemoteConfigsManager>().sdk = &analytics;
      engine::GameObject& object = engine::GameObject::Create("AdsManager");
      ads = &object.AddComponent<AdsManager>();
      ads->mediationAdapter = adapter;
      ads->autoUpdateInterstitialTimer = true;
      object.AddComponent<IntestitialIntervalConfigSetter>();
    });
    // The configs count as ready from before the first frame, so the components start with them
    // available.
    analytics.remoteConfigsReady = true;
    Step();
  }

  // No frame is stepped after the update is raised, so the setter must have done its work by the
  // time this returns.
  void ReadRemoteConfigs(const std::string& content) {
    analytics.remoteConfigs = content;
    analytics.RaiseRemoteConfigsUpdated();
  }

  testing::RecordingAnalyticsSdk analytics;
  testing::ScriptedAdNetworkSdk network;
  std::shared_ptr<IronSourceMediationAdapter> adapter = std::make_shared<IronSourceMediationAdapter>();
  AdsManager* ads = nullptr;
};

TEST_F(IntestitialIntervalConfigSetterTest, TakesOnlyAFiniteNumberOfSecondsOfAtLeastZero) {
  struct Case {
    std::optional<std::string> value;  // none: the configs have no interval
    float interval;
    bool refused;
  };
  // "inf" and "nan" are numbers to many parsers but not finite, and "1,5" must not be read as 1.
  // An empty value is present and so refused with a warning, while an absent one keeps the
  // interval silently.
  const std::vector<Case> cases = {
      {"60", 60.0f, false},          {"2.5", 2.5f, false},         {"0", 0.0f, false},
      {"abc", kSceneInterval, true}, {"-1", kSceneInterval, true}, {"inf", kSceneInterval, true},
      {"nan", kSceneInterval, true}, {"1,5", kSceneInterval, true}, {"", kSceneInterval, true},
      {std::nullopt, kSceneInterval, false},
  };
  for (const Case& c : cases) {
    const std::string shown = c.value.value_or("(absent)");
    // An accepted case leaves its own interval behind, so each case starts again from the scene's.
    ads->interstitialIntervalSeconds(kSceneInterval);
    // The log gathers warnings over the whole loop, so only the difference belongs to this case.
    const int warningsBefore = log.Count("not a number of seconds");
    // Without a value the text still holds another config, which shows that a missing key is not
    // mistaken for a bad one.
    ReadRemoteConfigs(c.value ? "{AdsInterval=" + *c.value + ";}" : "{AB_BG=Textures;}");
    EXPECT_EQ(ads->interstitialIntervalSeconds(), c.interval) << shown;
    EXPECT_EQ(log.Count("not a number of seconds") - warningsBefore, c.refused ? 1 : 0) << shown;
    // Only cases that have a value are marked refused, which is what makes reading *c.value valid
    // here.
    if (c.refused) {
      EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "\"AdsInterval\" is \"" + *c.value + "\"")) << shown;
    }
  }
}

TEST_F(IntestitialIntervalConfigSetterTest, TheCountdownUnderWayRunsOnAndTheNextResetUsesTheNewInterval) {
  ads->ResetTimerInterstitial(false);
  StepSeconds(5.0);
  const float left = ads->interstitialTimer();
  ReadRemoteConfigs("{AdsInterval=60;}");
  // The floats can be compared exactly because no frame has run since the countdown was read.
  EXPECT_EQ(ads->interstitialTimer(), left);
  ads->ResetTimerInterstitial(false);
  EXPECT_EQ(ads->interstitialTimer(), 60.0f);
}

}  // namespace
}  // namespace game
