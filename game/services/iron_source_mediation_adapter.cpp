/*
 * Forwards the mediation calls to the ad SDK and raises the adapter's events from the SDK's
 * listeners. Initialize installs the listeners, starts the SDK and then sets its options; results
 * of later requests come back through those events, not through return values. With a null sdk,
 * requests do nothing and both availability checks answer false.
 */
#include "game/services/iron_source_mediation_adapter.h"

#include <utility>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace game {
namespace {

#if defined(__APPLE__) && TARGET_OS_IPHONE
// TARGET_OS_IPHONE is 0 on macOS, so a Mac build takes the other branch and with it the Android
// key.
constexpr bool kApplePhoneBuild = true;
#else
constexpr bool kApplePhoneBuild = false;
#endif

}  // namespace

const std::string& IronSourceMediationAdapter::appKey() const {
  return kApplePhoneBuild ? iOSAppKey : androidAppKey;
}

void IronSourceMediationAdapter::Initialize() {
  if (sdk == nullptr) return;
  AdNetworkSdk::Listeners listeners;
  listeners.rewardedVideoOpened = [this] { onRewardedVideoAdOpenedEvent.Raise(); };
  listeners.rewardedVideoClosed = [this] { onRewardedVideoAdClosedEvent.Raise(); };
  listeners.rewardedVideoRewarded = [this] { onRewardedVideoAdRewardedEvent.Raise(); };
  // A failed show raises the closed event with no opened event before it, so a subscriber must
  // accept a close for a video that never opened.
  listeners.rewardedVideoShowFailed = [this] { onRewardedVideoAdClosedEvent.Raise(); };
  listeners.interstitialLoadFailed = [this] { onInterstitialAdLoadFailedEvent.Raise(); };
  listeners.interstitialShown = [this] { onInterstitialAdShowSucceededEvent.Raise(); };
  listeners.interstitialClosed = [this] { onInterstitialAdClosedEvent.Raise(); };
  listeners.bannerLoaded = [this] { onBannerAdLoadedEvent.Raise(); };
  listeners.bannerLoadFailed = [this] { onBannerAdLoadFailedEvent.Raise(); };
  // The listeners are installed before Init so that nothing the SDK reports while starting is
  // missed.
  sdk->SetListeners(std::move(listeners));
  sdk->Init(appKey(), {REWARDED_VIDEO_UNIT, INTERSTITIAL_UNIT, BANNER_UNIT});
  if (validateIntegration) sdk->ValidateIntegration();
  sdk->ShouldTrackNetworkState(true);
}

void IronSourceMediationAdapter::SetGdprConsent(bool optin) {
  if (sdk != nullptr) sdk->SetConsent(optin);
}

void IronSourceMediationAdapter::OnApplicationPause(bool pause) {
  if (sdk != nullptr) sdk->OnApplicationPause(pause);
}

bool IronSourceMediationAdapter::IsInterstitialAvailable() { return sdk != nullptr && sdk->IsInterstitialReady(); }

void IronSourceMediationAdapter::RequestInterstitial() {
  if (sdk != nullptr) sdk->LoadInterstitial();
}

void IronSourceMediationAdapter::ShowInterstitial() {
  if (sdk != nullptr) sdk->ShowInterstitial();
}

bool IronSourceMediationAdapter::IsRewardedAvailable() { return sdk != nullptr && sdk->IsRewardedVideoAvailable(); }

// Left empty on purpose, so a caller may request a rewarded video through any adapter; readiness
// is read from IsRewardedAvailable.
void IronSourceMediationAdapter::RequestRewarded() {}

void IronSourceMediationAdapter::ShowRewarded() {
  if (sdk != nullptr) sdk->ShowRewardedVideo();
}

// Showing is a load request here: the outcome arrives later as the banner loaded or load-failed
// event, and a repeated call asks for another load.
void IronSourceMediationAdapter::ShowBanner() {
  if (sdk != nullptr) sdk->LoadBanner();
}

void IronSourceMediationAdapter::HideBanner() {
  if (sdk != nullptr) sdk->HideBanner();
}

void IronSourceMediationAdapter::DestroyBanner() {
  if (sdk != nullptr) sdk->DestroyBanner();
}

}  // namespace game
