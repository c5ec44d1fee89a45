// When the game asks for its ads: the banner a second and a half after the
// start, and an interstitial as a figure starts — never before a whole
// interval since the game scene was created, and by default only at a
// subject's first sub-level.
#include "game/services/mirel_ads_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "game/core/game_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/iron_source_mediation_adapter.h"
#include "tests/game/services/scripted_ad_network_sdk.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class MirelAdsManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    adapter->sdk = &network;
    LoadTestScene([this](engine::Scene&) {
      game = &engine::GameObject::Create("GameManager").AddComponent<GameManager>();
      game->enabled(false);  // the figures are the test's to start
      ads = &engine::GameObject::Create("AdsManager").AddComponent<AdsManager>();
      ads->mediationAdapter = adapter;
      ads->autoUpdateInterstitialTimer = true;
      mirel = &engine::GameObject::Create("MirelAdsManager").AddComponent<MirelAdsManager>();
    });
    network.interstitialReady = true;
  }

  int InterstitialsShownAsAFigureStarts(int subLevel) {
    const int before = network.Count("show interstitial");
    game->currentSubLevel = subLevel;
    game->OnInitFigure.Raise(nullptr);
    return network.Count("show interstitial") - before;
  }

  testing::ScriptedAdNetworkSdk network;
  std::shared_ptr<IronSourceMediationAdapter> adapter = std::make_shared<IronSourceMediationAdapter>();
  GameManager* game = nullptr;
  AdsManager* ads = nullptr;
  MirelAdsManager* mirel = nullptr;
};

TEST_F(MirelAdsManagerTest, AsksForTheBannerOneAndAHalfSecondsAfterTheStart) {
  EXPECT_EQ(network.Count("load banner"), 1) << "the ads manager's own, as consent is applied";
  StepSeconds(MirelAdsManager::BANNER_DELAY - 0.1);
  EXPECT_EQ(network.Count("load banner"), 1);
  StepSeconds(0.2);
  EXPECT_EQ(network.Count("load banner"), 2);
  StepSeconds(10.0);
  EXPECT_EQ(network.Count("load banner"), 2);
}

TEST_F(MirelAdsManagerTest, NoInterstitialComesBeforeAWholeIntervalSinceTheSceneWasCreated) {
  EXPECT_EQ(ads->interstitialTimer(), ads->interstitialIntervalSeconds());
  StepSeconds(ads->interstitialIntervalSeconds() - 0.5);
  EXPECT_EQ(InterstitialsShownAsAFigureStarts(0), 0);
  StepSeconds(1.0);
  EXPECT_EQ(InterstitialsShownAsAFigureStarts(0), 1);
}

TEST_F(MirelAdsManagerTest, OnlyTheFirstSubLevelAsksForAnInterstitialUnlessEveryOneMay) {
  struct Case {
    bool allowSubLevels;
    int subLevel;
    int shown;
  };
  const std::vector<Case> cases = {
      {false, 0, 1}, {false, 1, 0}, {false, 3, 0}, {true, 0, 1}, {true, 1, 1}, {true, 3, 1},
  };
  StepSeconds(ads->interstitialIntervalSeconds() + 1.0);  // nothing is shown, so the countdown stays run out
  for (const Case& c : cases) {
    mirel->allowSubLevelsInterstitials = c.allowSubLevels;
    EXPECT_EQ(InterstitialsShownAsAFigureStarts(c.subLevel), c.shown)
        << "sub-levels allowed " << c.allowSubLevels << ", sub-level " << c.subLevel;
  }
}

}  // namespace
}  // namespace game
