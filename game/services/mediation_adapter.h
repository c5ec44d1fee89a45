// MediationAdapter: the ad-mediation service as AdsManager reaches it. An
// adapter is a data asset: the scene makes it, and it lives for the run. Its
// events tell what became of the ads; AdsManager subscribes to them before
// it initialises the adapter.
#pragma once

#include "engine/events/event.h"

namespace game {

class MediationAdapter {
 public:
  engine::Event<> onInterstitialAdLoadFailedEvent;
  engine::Event<> onInterstitialAdShowSucceededEvent;
  engine::Event<> onInterstitialAdClosedEvent;
  engine::Event<> onRewardedVideoAdOpenedEvent;
  engine::Event<> onRewardedVideoAdClosedEvent;
  engine::Event<> onRewardedVideoAdRewardedEvent;
  engine::Event<> onBannerAdLoadedEvent;
  engine::Event<> onBannerAdLoadFailedEvent;

  virtual ~MediationAdapter() = default;

  virtual void Initialize() = 0;
  virtual void SetGdprConsent(bool optin) = 0;
  virtual void OnApplicationPause(bool pause) = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual void RequestInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedAvailable() = 0;
  virtual void RequestRewarded() = 0;
  virtual void ShowRewarded() = 0;
  // Asks for the banner at the bottom of the screen; it shows once loaded.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

}  // namespace game
