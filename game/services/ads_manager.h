// AdsManager: the game's one way to its ads. It paces interstitials with a
// countdown of game seconds, runs rewarded videos for their callers, silences
// the game while a video plays and stops time while an interstitial shows.
// It reaches the ad network only through its mediation adapter.
//
//   Interstitials   shown when one is ready and the countdown has run out;
//                   the countdown restarts at the full interval when one
//                   closes and when a rewarded video starts or ends.
//   Rewarded videos one at a time. Each ends with exactly one result
//                   (rewarded or not) followed by exactly one close: a reward
//                   may come up to LATE_REWARD_WAIT seconds of real time after
//                   the close; later, the video has ended unrewarded and the
//                   reward is dropped. A video that fails to show, or does not
//                   open within OPEN_TIMEOUT seconds, ends closed unrewarded.
//   Failed loads    of interstitials and banners are retried with AdLoadRetry's
//                   lengthening waits.
//
// Consent: the ads start with consent granted as the manager is created; a
// later answer of the player's only updates it (and asks for the banner).
//
// Sections: creation and consent · interstitials · rewarded videos · banner.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/events/subscriber_list.h"
#include "engine/routines/routine.h"
#include "game/core/mono_singleton.h"
#include "game/services/ad_load_retry.h"
#include "game/services/mediation_adapter.h"
#include "game/services/orvell_promo_args.h"

namespace game {

class AdsManager : public MonoSingleton<AdsManager> {
 public:
  static constexpr float LATE_REWARD_WAIT = 1.0f;
  static constexpr float OPEN_TIMEOUT = 10.0f;

  AdsManager() = default;
  ~AdsManager() override;
  // A copy would run the same ads a second time, over the same adapter.
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;

  // ---- Set by the scene -------------------------------------------------------
  // Raised after a rewarded video has granted its reward.
  engine::Event<> onRewardedVideoShown;
  std::shared_ptr<MediationAdapter> mediationAdapter;
  bool showBannerAtLaunch = true;
  float interstitialIntervalSeconds() const { return interstitialIntervalSeconds_; }
  void interstitialIntervalSeconds(float seconds) { interstitialIntervalSeconds_ = seconds; }
  // The countdown runs down by itself every frame.
  bool autoUpdateInterstitialTimer = false;

  // ---- State ------------------------------------------------------------------
  bool isStarted() const { return isStarted_; }
  // Started, and its result not yet known.
  bool isRewardedVideoRunning() const {
    return videoStage_ == VideoStage::Started || videoStage_ == VideoStage::Open ||
           videoStage_ == VideoStage::ClosedAwaitingReward;
  }
  bool isRewardedVideoOpen() const {
    return videoStage_ == VideoStage::Open || videoStage_ == VideoStage::RewardedOnScreen;
  }
  // Seconds left before an interstitial may show; −1 before the first reset.
  float interstitialTimer() const { return timeLeftBeforeNextInterstitial_; }
  bool isCurrentlyShowingAnInterstitial() const { return isCurrentlyShowingAnInterstitial_; }

  // ---- Consent ------------------------------------------------------------------
  void OnGdprConsent(const orvell::OnGDPRResultArgs& args);

  // ---- Interstitials ------------------------------------------------------------
  void ShowInterstitialIfPossible();
  // To the full interval; with `onPlay`, only when the countdown never started.
  void ResetTimerInterstitial(bool onPlay);
  bool CanDisplayIntertitial() const { return timeLeftBeforeNextInterstitial_ <= 0.0f; }
  // One step of the countdown by the frame's game time, as the automatic one.
  void UpdateInterstitialTimer();

  // ---- Rewarded videos ----------------------------------------------------------
  bool IsRewardedVideoAvailable() const;
  void LoadRewardedVideo();
  // Starts a video; true when one started. `callback` then hears its result
  // and `closeCallback` its close, once each, in that order; on false neither
  // is called. Either may be empty.
  bool ShowRewardedVideo(std::function<void(bool)> callback, std::function<void()> closeCallback);

  // ---- Banner -------------------------------------------------------------------
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

 protected:
  void OnAwake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void SubscribeToAdapter();
  // Asks the adapter, and takes a ready interstitial as a successful load.
  bool InterstitialReady();
  void RequestInterstitial();
  void CountDown();

  void OnInterstitialAdLoadFailed();
  void OnInterstitialAdShowSucceeded();
  void OnInterstitialAdClosed();
  void OnRewardedVideoAdOpened();
  void OnRewardedVideoAdClosed();
  void OnRewardedVideoAdRewarded();
  void OnBannerAdLoaded();
  void OnBannerAdLoadFailed();

  // The video's result: the game is heard again, then the caller.
  void DeliverResult(bool rewarded);
  // The video's close, which ends it.
  void DeliverClose();
  // The video ends unrewarded: its result, then its close.
  void EndUnrewarded();
  void StopVideoWait();
  engine::Routine WaitForOpening_CR();
  engine::Routine WaitForLateReward_CR();

  // Where the video in hand stands, from ShowRewardedVideo until its close
  // has been delivered.
  enum class VideoStage {
    None,                  // no video: one may start
    Started,               // waiting for it to open
    Open,                  // on screen
    ClosedAwaitingReward,  // closed unrewarded: a reward may still come
    RewardedOnScreen,      // rewarded while on screen: its close is to come
    Ending,                // off screen, its result given: its close is being delivered
  };

  float interstitialIntervalSeconds_ = 30.0f;
  std::function<void(bool)> rewardedVideoCallback_;
  std::function<void()> closedVideoCallback_;
  bool isStarted_ = false;
  VideoStage videoStage_ = VideoStage::None;
  float prevTimeScale_ = 1.0f;
  float timeLeftBeforeNextInterstitial_ = -1.0f;
  bool isCurrentlyShowingAnInterstitial_ = false;

  // The wait for the video to open (Started), or for its reward
  // (ClosedAwaitingReward); every change of stage ends it.
  engine::RoutineHandle videoWait_;
  AdLoadRetry interstitialRetry_{"interstitial"};
  AdLoadRetry bannerRetry_{"banner"};
  engine::Subscription gdprSubscription_;
  std::vector<std::pair<engine::Event<>*, engine::Subscription>> adapterSubscriptions_;
};

}  // namespace game
