#include "game/scenes/game_services.h"

#include <memory>

#include "engine/core/game_object.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/rewarded_video_key.h"
#include "game/services/ab_test_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/facebook_manager.h"
#include "game/services/game_analytics_adapter.h"
#include "game/services/intestitial_interval_config_setter.h"
#include "game/services/iron_source_mediation_adapter.h"
#include "game/services/mirel_ads_manager.h"
#include "game/services/mirel_analytics.h"
#include "game/services/remote_configs_manager.h"
#include "game/services/sim/next_frame_social.h"
#include "game/services/sim/simulated_ad_network.h"
#include "game/services/sim/service_stand_ins.h"
#include "game/services/tenjin_controller.h"

namespace game::scenes {

using engine::GameObject;

namespace {

// The ads, over the desktop's ad network: the manager with the interval the
// remote configs may set, and the pacing of the game's interstitials and its
// banner.
void BuildAds(const GameSceneAssets& assets) {
  auto adapter = std::make_shared<IronSourceMediationAdapter>();
  // The adapter keeps only the network's address, so the network must live as long as the adapter
  // is used.
  adapter->sdk = &sim::SimulatedAdNetwork::Create(assets.services.ads);
  adapter->androidAppKey = assets.settings.adsAndroidAppKey;
  adapter->iOSAppKey = assets.settings.adsIosAppKey;
  GameObject& object = GameObject::Create("AdsManager");
  AdsManager& ads = object.AddComponent<AdsManager>();
  // The manager shares ownership of the adapter, which therefore outlives this function.
  ads.mediationAdapter = adapter;
  ads.autoUpdateInterstitialTimer = true;
  object.AddComponent<IntestitialIntervalConfigSetter>();
  GameObject::Create("MirelAdsManager").AddComponent<MirelAdsManager>();
  GameObject::Create("RewardedVideoKey").AddComponent<RewardedVideoKey>();
}

}  // namespace

void BuildGameServices(const GameSceneAssets& assets) {
  GameObject& standInsObject = GameObject::Create("ServiceStandIns");
  sim::ServiceStandIns& standIns = standInsObject.AddComponent<sim::ServiceStandIns>(assets.services.remoteConfigsDelay);
  sim::NextFrameSocial& social = standInsObject.AddComponent<sim::NextFrameSocial>();

  auto adapter = std::make_shared<GameAnalyticsAdapter>();
  adapter->sdk = &standIns.analytics();
  GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>().adapters = {adapter};
  GameObject::Create("MirelAnalytics").AddComponent<MirelAnalytics>();
  GameObject::Create("RemoteConfigsManager").AddComponent<RemoteConfigsManager>().sdk = &standIns.analytics();
  GameObject::Create("ABTestManager").AddComponent<ABTestManager>();

  TenjinController& tenjin = GameObject::Create("TenjinController").AddComponent<TenjinController>();
  tenjin.sdk = &standIns.attribution();
  tenjin.apiKey = assets.settings.attributionApiKey;
  GameObject::Create("FacebookManager").AddComponent<FacebookManager>().sdk = &social;
  BuildAds(assets);
}

}  // namespace game::scenes
