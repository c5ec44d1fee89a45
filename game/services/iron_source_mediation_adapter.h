// IronSourceMediationAdapter: the mediation adapter over AdNetworkSdk. It
// starts the SDK for the build's application key with the rewarded-video,
// interstitial and banner units, and turns the SDK's listeners into the
// adapter's events. A rewarded video the SDK fails to show is told as closed:
// it ends without reward, as one closed early does.
#pragma once

#include <string>

#include "game/services/mediation_adapter.h"
#include "game/services/sdk/ad_network_sdk.h"

namespace game {

class IronSourceMediationAdapter : public MediationAdapter {
 public:
  // The ad units the SDK is started with, in the order it is given them.
  static constexpr const char* REWARDED_VIDEO_UNIT = "rewardedvideo";
  static constexpr const char* INTERSTITIAL_UNIT = "interstitial";
  static constexpr const char* BANNER_UNIT = "banner";

  // Secrets, set from the settings: never written to the log, whole or in part.
  std::string iOSAppKey;
  std::string androidAppKey;
  bool validateIntegration = false;
  // The SDK; set by the scene, it outlives the adapter's use, and the adapter
  // outlives the listeners it gives the SDK.
  AdNetworkSdk* sdk = nullptr;

  // The key of the platform this build targets: the iOS key on an Apple
  // phone, the Android key everywhere else (the desktop included).
  const std::string& appKey() const;

  void Initialize() override;
  void SetGdprConsent(bool optin) override;
  void OnApplicationPause(bool pause) override;
  bool IsInterstitialAvailable() override;
  void RequestInterstitial() override;
  void ShowInterstitial() override;
  bool IsRewardedAvailable() override;
  // Nothing: the SDK loads rewarded videos by itself.
  void RequestRewarded() override;
  void ShowRewarded() override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
};

}  // namespace game
