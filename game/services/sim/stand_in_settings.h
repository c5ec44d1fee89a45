// StandInSettings: how the desktop's stand-ins for the outside services
// behave, as assets/scenes/services.json sets them. Every field is optional;
// a missing one keeps the default below.
//
//   remoteConfigs.delay           seconds of real time after start before the remote configs arrive (2)
//   promotion.result              how a promotion request ends: "PROMOTION_LOADED" (a card the player
//                                 closes), "PROMOTION_LOADED_WITH_VIDEO" or "PROMOTION_FAILED_UNDEFINED_ERROR"
//   promotion.answerDelay         seconds of real time the plug-in takes to answer (1)
//   promotion.consentCountry      whether the player is in a country that asks for consent (true)
//   promotion.squareUrl           the cross-promotion page the plug-in names (http or https)
//   ads.enabled                   false: the ad network never fills (true)
//   ads.latency                   seconds of real time from a load to its answer (0.5)
//   ads.fillRate                  { "interstitial", "rewardedVideo", "banner" }: shares 0..1 of loads that fill (1)
//   ads.interstitialCloseDelay    seconds before an interstitial can be closed (3)
//   ads.rewardedVideoLength       seconds a rewarded video runs (5)
//   ads.rewardOrder               "RewardThenClose", "CloseThenReward" or "CloseOnly"
//   ads.lateRewardDelay           seconds from the close to a late reward (0.5)
//   ads.seed                      the seed of the fill draws (1)
//
// Whether the player has answered the consent window is the plug-in's own
// memory, not a setting: it is kept with the player's stored settings.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/data/data_error.h"
#include "game/services/sim/ad_network_settings.h"
#include "game/services/sim/json_lines_analytics.h"
#include "game/services/sim/threaded_promo_plugin.h"

namespace game::sim {

struct StandInSettings {
  // Not a setting of the file: false builds the game scene without any of
  // its outside services, stand-ins and managers alike (the frame benchmark
  // weighs them against the frame without them).
  bool reached = true;
  double remoteConfigsDelay = JsonLinesAnalytics::DEFAULT_REMOTE_CONFIGS_DELAY;
  PromoPluginSettings promotion;
  AdNetworkSettings ads;

  // The settings written in `file`; nothing when they cannot be used, with
  // every problem in `errors` (named by `file` as given and the field).
  static std::optional<StandInSettings> Load(const std::filesystem::path& file, std::vector<engine::DataError>& errors);
};

}  // namespace game::sim
