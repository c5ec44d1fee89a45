// ScriptedAdNetworkSdk: an ad network the test plays itself. It keeps each
// call it was sent, in order, as one line, answers its questions from fields
// the test sets, and raises each listener when the test says, so every answer
// comes on the frame the test chooses, never inside a call.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/sdk/ad_network_sdk.h"

namespace game::testing {

class ScriptedAdNetworkSdk : public AdNetworkSdk {
 public:
  using Listener = std::function<void()> Listeners::*;

  void SetListeners(Listeners given) override { listeners = std::move(given); }
  void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override {
    std::string units;
    for (const std::string& unit : adUnits) units += (units.empty() ? "" : ",") + unit;
    calls.push_back(fmt::format("init {0} {1}", appKey, units));
  }
  void ValidateIntegration() override { calls.push_back("validate integration"); }
  void ShouldTrackNetworkState(bool track) override { calls.push_back(fmt::format("track network {0}", track)); }
  void SetConsent(bool consent) override { calls.push_back(fmt::format("consent {0}", consent)); }
  void OnApplicationPause(bool paused) override { calls.push_back(fmt::format("pause {0}", paused)); }

  bool IsInterstitialReady() override { return interstitialReady; }
  void LoadInterstitial() override { calls.push_back("load interstitial"); }
  void ShowInterstitial() override { calls.push_back("show interstitial"); }

  bool IsRewardedVideoAvailable() override { return rewardedAvailable; }
  void ShowRewardedVideo() override { calls.push_back("show rewarded video"); }

  void LoadBanner() override { calls.push_back("load banner"); }
  void HideBanner() override { calls.push_back("hide banner"); }
  void DestroyBanner() override { calls.push_back("destroy banner"); }

  // Raises the listener the adapter gave for `listener`; none given is a
  // fault of the adapter's, which the test sees as a failure.
  void Fire(Listener listener) {
    const std::function<void()>& callback = listeners.*listener;
    if (callback) {
      callback();
    } else {
      ADD_FAILURE() << "no listener was set for this answer";
    }
  }

  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

  std::vector<std::string> calls;
  Listeners listeners;
  bool interstitialReady = false;
  bool rewardedAvailable = true;
};

}  // namespace game::testing
