// AdNetworkSettings: how the desktop's ad network behaves, as the stand-ins'
// data file sets it (tests set it directly): how long a load takes, how often
// a load fills, how long its ads run, and in which order a watched video's
// reward and close arrive.
#pragma once

#include <cstdint>

namespace game::sim {

struct AdNetworkSettings {
  // The order of a rewarded video's reward and close once it has been watched
  // to the end and closed (a video closed early is never rewarded).
  enum class RewardOrder : int {
    RewardThenClose = 0,  // the reward as the video ends, then the close
    CloseThenReward = 1,  // the close, then the reward `lateRewardDelay` later
    CloseOnly = 2,        // the close, and no reward ever comes
  };

  // Off: the network never fills a load (the player asked for no ads).
  bool enabled = true;
  // Seconds of real time from a load (or a show) to the network's answer.
  double latency = 0.5;
  // The share of loads, 0 to 1, that come back with an ad.
  double interstitialFillRate = 1.0;
  double rewardedFillRate = 1.0;
  double bannerFillRate = 1.0;
  // Seconds before an interstitial can be closed.
  double interstitialCloseDelay = 3.0;
  // Seconds a rewarded video runs before its reward is earned.
  double rewardedVideoLength = 5.0;
  RewardOrder rewardOrder = RewardOrder::RewardThenClose;
  double lateRewardDelay = 0.5;
  // Draws of the fill rates are repeatable from this seed.
  std::uint32_t seed = 1;
};

}  // namespace game::sim
