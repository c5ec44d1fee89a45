/*
 * Stands between the game and a mediation adapter: it requests and shows ads, and turns the
 * adapter's events into changes of time scale, sound, timers and callbacks. Interstitials stop the
 * game's time while shown and are held back by a countdown. A rewarded video moves through the
 * stages in videoStage_, where at most one wait runs at a time, and ends by delivering the result
 * first and the close second. Without an adapter the public ad calls do nothing. Failed
 * interstitial and banner loads go through their own retry objects.
 */
#include "game/services/ads_manager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/services/orvell_promo.h"
#include "game/sound/sound_manager.h"

namespace game {

using engine::Time;

// ============================================================================
// Creation and consent
// ============================================================================

void AdsManager::OnAwake() {
  // Subscribed before the adapter check, so the destructor has a subscription to remove whether or
  // not there is an adapter.
  gdprSubscription_ =
      orvell::OrvellPromo::onGDPRResult.Subscribe([this](orvell::OnGDPRResultArgs args) { OnGdprConsent(args); });
  if (mediationAdapter == nullptr) {
    engine::log::Warning("AdsManager '{0}': no mediation adapter; the game runs without ads", gameObject().name());
    return;
  }
  SubscribeToAdapter();
  OnGdprConsent(orvell::OnGDPRResultArgs(true));
}

void AdsManager::SubscribeToAdapter() {
  MediationAdapter& adapter = *mediationAdapter;
  const auto listen = [this](engine::Event<>& event, void (AdsManager::*handler)()) {
    // Each event is stored with its subscription, so the destructor can detach every listener
    // without naming the events again.
    adapterSubscriptions_.emplace_back(&event, event.Subscribe([this, handler] { (this->*handler)(); }));
  };
  listen(adapter.onInterstitialAdLoadFailedEvent, &AdsManager::OnInterstitialAdLoadFailed);
  listen(adapter.onInterstitialAdShowSucceededEvent, &AdsManager::OnInterstitialAdShowSucceeded);
  listen(adapter.onInterstitialAdClosedEvent, &AdsManager::OnInterstitialAdClosed);
  listen(adapter.onRewardedVideoAdOpenedEvent, &AdsManager::OnRewardedVideoAdOpened);
  listen(adapter.onRewardedVideoAdClosedEvent, &AdsManager::OnRewardedVideoAdClosed);
  listen(adapter.onRewardedVideoAdRewardedEvent, &AdsManager::OnRewardedVideoAdRewarded);
  listen(adapter.onBannerAdLoadedEvent, &AdsManager::OnBannerAdLoaded);
  listen(adapter.onBannerAdLoadFailedEvent, &AdsManager::OnBannerAdLoadFailed);
}

void AdsManager::OnGdprConsent(const orvell::OnGDPRResultArgs& args) {
  if (mediationAdapter == nullptr) return;
  // Consent is passed on before Initialize, so the adapter has it by the time it starts.
  mediationAdapter->SetGdprConsent(args.HasBeenAccepted);
  // Start-up and the first loads happen once; a later consent result only updates the adapter and,
  // if so configured, shows the banner.
  if (!isStarted_) {
    isStarted_ = true;
    mediationAdapter->Initialize();
    RequestInterstitial();
    LoadRewardedVideo();
  }
  if (showBannerAtLaunch) ShowBanner();
}

void AdsManager::OnApplicationPause(bool paused) {
  if (mediationAdapter != nullptr) mediationAdapter->OnApplicationPause(paused);
}

// Nothing the ads took is kept from the game: its sound and its time return.
void AdsManager::OnDestroy() {
  SoundManager::UnmuteAudio(this);
  // Only a shown interstitial has stopped the time. Restoring the scale in other cases would
  // overwrite whatever the game has set since.
  if (isCurrentlyShowingAnInterstitial_) Time::timeScale(prevTimeScale_);
  MonoSingleton::OnDestroy();
}

// The listeners go with the manager itself, however its scene ends. The
// adapter is a data asset: it outlives the manager.
AdsManager::~AdsManager() {
  // The listeners capture a plain this, so one left behind would call into a destroyed object.
  orvell::OrvellPromo::onGDPRResult.Unsubscribe(gdprSubscription_);
  for (const auto& [event, subscription] : adapterSubscriptions_) event->Unsubscribe(subscription);
}

// ============================================================================
// Interstitials
// ============================================================================

void AdsManager::Update() {
  if (autoUpdateInterstitialTimer) CountDown();
  // An interstitial that has come in after failed loads ends their back-off.
  if (interstitialRetry_.backingOff()) InterstitialReady();
}

void AdsManager::UpdateInterstitialTimer() { CountDown(); }

void AdsManager::CountDown() {
  // The count rests at the first value at or below zero: from 0.010 with a frame of 0.016 s it
  // stops at −0.006. It also stands still while an interstitial is shown.
  if (!isCurrentlyShowingAnInterstitial_ && timeLeftBeforeNextInterstitial_ > 0.0f)
    timeLeftBeforeNextInterstitial_ -= Time::deltaTime();
}

void AdsManager::ResetTimerInterstitial(bool onPlay) {
  // With onPlay set, a countdown still above −1 is left alone; without it the interval always
  // starts over.
  if (!onPlay || timeLeftBeforeNextInterstitial_ <= -1.0f)
    timeLeftBeforeNextInterstitial_ = interstitialIntervalSeconds_;
}

void AdsManager::ShowInterstitialIfPossible() {
  if (mediationAdapter == nullptr) return;
  if (!InterstitialReady()) {
    // A retry already on its way is the load asked for.
    if (!interstitialRetry_.waiting()) RequestInterstitial();
    return;
  }
  if (CanDisplayIntertitial()) mediationAdapter->ShowInterstitial();
}

// Asking has a side effect: a ready ad resets the back-off. The adapter must not be null here.
// ShowInterstitialIfPossible checks that, and Update asks only after a load failure, which the
// adapter itself reports.
bool AdsManager::InterstitialReady() {
  const bool ready = mediationAdapter->IsInterstitialAvailable();
  if (ready) interstitialRetry_.Succeeded();
  return ready;
}

void AdsManager::RequestInterstitial() { mediationAdapter->RequestInterstitial(); }

void AdsManager::OnInterstitialAdLoadFailed() {
  interstitialRetry_.Failed(*this, [this] { RequestInterstitial(); });
}

void AdsManager::OnInterstitialAdShowSucceeded() {
  interstitialRetry_.Succeeded();
  // A zero is not saved. If the event came twice, the second would otherwise store the stop
  // itself, and closing the ad would leave the game frozen.
  if (Time::timeScale() != 0.0f) prevTimeScale_ = Time::timeScale();
  Time::timeScale(0.0f);
  isCurrentlyShowingAnInterstitial_ = true;
}

void AdsManager::OnInterstitialAdClosed() {
  SoundManager::UnmuteAudio(this);
  Time::timeScale(prevTimeScale_);
  isCurrentlyShowingAnInterstitial_ = false;
  // The interval counts from the close, not from the moment the ad appeared.
  timeLeftBeforeNextInterstitial_ = interstitialIntervalSeconds_;
  RequestInterstitial();
}

// ============================================================================
// Rewarded videos
// ============================================================================

bool AdsManager::IsRewardedVideoAvailable() const {
  return mediationAdapter != nullptr && mediationAdapter->IsRewardedAvailable();
}

void AdsManager::LoadRewardedVideo() {
  // No request is made while a video is already available, so this can be called after any ending.
  if (mediationAdapter != nullptr && !IsRewardedVideoAvailable()) mediationAdapter->RequestRewarded();
}

// False means that the video was refused and neither callback will run. Once accepted, the result
// callback comes before the close callback, and either may be empty.
bool AdsManager::ShowRewardedVideo(std::function<void(bool)> callback, std::function<void()> closeCallback) {
  const bool available = IsRewardedVideoAvailable();
  engine::log::Info("ShowRewardedVideo ; IsRewardedVideoAvailable = {0}", available ? "True" : "False");
  if (!available) return false;
  // There is room for one pair of callbacks only, so a second video would replace those of the
  // first.
  if (videoStage_ != VideoStage::None) {
    engine::log::Warning("ShowRewardedVideo : a rewarded video is already running; this one is refused");
    return false;
  }
  rewardedVideoCallback_ = std::move(callback);
  closedVideoCallback_ = std::move(closeCallback);
  videoStage_ = VideoStage::Started;
  SoundManager::MuteAudio(this);
  timeLeftBeforeNextInterstitial_ = interstitialIntervalSeconds_;
  videoWait_ = StartCoroutine(WaitForOpening_CR());
  // Shown last: the handlers go by the stage, the callbacks and the wait, which must be in place
  // should the adapter raise an event within this call.
  mediationAdapter->ShowRewarded();
  return true;
}

void AdsManager::OnRewardedVideoAdOpened() {
  if (videoStage_ != VideoStage::Started) {
    engine::log::Warning("AdsManager > A rewarded video opened with none waiting to; ignored");
    return;
  }
  StopVideoWait();
  videoStage_ = VideoStage::Open;
}

void AdsManager::OnRewardedVideoAdRewarded() {
  if (!isRewardedVideoRunning()) {
    engine::log::Warning("AdsManager > A rewarded video's reward came with no video running; dropped");
    return;
  }
  // This ends either wait, the one for the opening or the one for a late reward, before it can
  // report the video as unrewarded.
  StopVideoWait();
  // A video rewarded after its close (or without opening) ends at once.
  const bool onScreen = videoStage_ == VideoStage::Open;
  // A reward while the video is open leaves the close callback to the later close event. A reward
  // after the close goes to Ending, and both callbacks run from here.
  videoStage_ = onScreen ? VideoStage::RewardedOnScreen : VideoStage::Ending;
  DeliverResult(true);
  onRewardedVideoShown.Raise();
  if (!onScreen) DeliverClose();
  LoadRewardedVideo();
}

void AdsManager::OnRewardedVideoAdClosed() {
  switch (videoStage_) {
    case VideoStage::Started:
    case VideoStage::Open:
      StopVideoWait();
      // The close can arrive before the reward, so the result is held back until the reward comes
      // or LATE_REWARD_WAIT runs out.
      videoStage_ = VideoStage::ClosedAwaitingReward;
      videoWait_ = StartCoroutine(WaitForLateReward_CR());
      break;
    case VideoStage::RewardedOnScreen:
      videoStage_ = VideoStage::Ending;
      DeliverClose();
      break;
    case VideoStage::None:
    case VideoStage::ClosedAwaitingReward:
    case VideoStage::Ending:
      engine::log::Warning("AdsManager > A rewarded video closed with none open; ignored");
      // An ignored close returns here and so skips the load below.
      return;
  }
  LoadRewardedVideo();
}

// The waits are in real time, so that they run while the game's time is stopped.
engine::Routine AdsManager::WaitForLateReward_CR() {
  co_await engine::WaitForSecondsRealtime(LATE_REWARD_WAIT);
  EndUnrewarded();
}

engine::Routine AdsManager::WaitForOpening_CR() {
  co_await engine::WaitForSecondsRealtime(OPEN_TIMEOUT);
  engine::log::Warning("AdsManager > The rewarded video did not open within {0} s; it ends without reward",
                       OPEN_TIMEOUT);
  EndUnrewarded();
  LoadRewardedVideo();
}

void AdsManager::StopVideoWait() {
  StopCoroutine(videoWait_);
  videoWait_ = {};
}

void AdsManager::EndUnrewarded() {
  // Called from the wait routines themselves, so the handle is only dropped; there is no other
  // routine to stop.
  videoWait_ = {};
  // While the result callback runs, Ending makes ShowRewardedVideo refuse a new video, whose
  // callbacks would otherwise be mixed up with the close still to be delivered.
  videoStage_ = VideoStage::Ending;
  DeliverResult(false);
  DeliverClose();
}

void AdsManager::DeliverResult(bool rewarded) {
  SoundManager::UnmuteAudio(this);
  // The interval starts over at the result too, so time spent watching does not bring the next
  // interstitial nearer.
  timeLeftBeforeNextInterstitial_ = interstitialIntervalSeconds_;
  // The member is emptied before the call, so the result is delivered once even if the callback
  // leads back here.
  if (const auto callback = std::exchange(rewardedVideoCallback_, nullptr)) callback(rewarded);
}

void AdsManager::DeliverClose() {
  // The stage is freed and the member emptied before the callback runs. The callback can therefore
  // start the next video, and the callbacks stored for that one are not wiped afterwards.
  videoStage_ = VideoStage::None;
  if (const auto callback = std::exchange(closedVideoCallback_, nullptr)) callback();
}

// ============================================================================
// Banner
// ============================================================================

void AdsManager::ShowBanner() {
  if (mediationAdapter != nullptr) mediationAdapter->ShowBanner();
}

void AdsManager::HideBanner() {
  // A waiting retry would call ShowBanner and bring the hidden banner back.
  bannerRetry_.Cancel(*this);
  if (mediationAdapter != nullptr) mediationAdapter->HideBanner();
}

void AdsManager::DestroyBanner() {
  bannerRetry_.Cancel(*this);
  if (mediationAdapter != nullptr) mediationAdapter->DestroyBanner();
}

void AdsManager::OnBannerAdLoaded() { bannerRetry_.Succeeded(); }

void AdsManager::OnBannerAdLoadFailed() {
  // The retry goes through ShowBanner, which checks the adapter again once the wait is over.
  bannerRetry_.Failed(*this, [this] { ShowBanner(); });
}

}  // namespace game
