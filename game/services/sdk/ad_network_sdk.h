// AdNetworkSdk: the ad-mediation SDK, as the mediation adapter uses it:
// interstitials, rewarded videos (which the SDK loads by itself) and a banner
// at the bottom of the screen. Its answers come through the listeners, on the
// main thread, on a later frame than the call that caused them, never inside
// it. A phone build serves this from the vendor's SDK; the desktop has
// SimulatedAdNetwork (game/services/sim/).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

class AdNetworkSdk {
 public:
  // What the SDK tells of its ads. Any listener may be empty.
  struct Listeners {
    std::function<void()> rewardedVideoOpened;
    std::function<void()> rewardedVideoClosed;
    std::function<void()> rewardedVideoRewarded;
    // The video could not be shown after all (it stays closed).
    std::function<void()> rewardedVideoShowFailed;
    std::function<void()> interstitialLoadFailed;
    std::function<void()> interstitialShown;
    std::function<void()> interstitialClosed;
    std::function<void()> bannerLoaded;
    std::function<void()> bannerLoadFailed;
  };

  virtual ~AdNetworkSdk() = default;

  // The listeners as they stand replace any set before.
  virtual void SetListeners(Listeners listeners) = 0;
  // Starts the SDK for the application `appKey` with the given ad units
  // ("rewardedvideo", "interstitial", "banner").
  virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void ShouldTrackNetworkState(bool track) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  virtual bool IsInterstitialReady() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;

  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo() = 0;

  // Loads a banner of the standard size at the bottom of the screen; the SDK
  // shows it once it has loaded.
  virtual void LoadBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

}  // namespace game
