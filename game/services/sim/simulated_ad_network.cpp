/*
 * Runs pretend ads on the engine's real-time clock. Loads and accepted shows change the state
 * flags at once and queue an answer, which Update gives on a later frame; there the overlays are
 * built and the listeners told. Interstitials and rewarded videos share adUnderWay_, so at most
 * one of them is up, while the banner runs beside them. Init has to come before any load that is
 * to fill. Queued answers capture this object, and as the queue is its own member, they go away
 * with it.
 */
#include "game/services/sim/simulated_ad_network.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/text/split_join.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/services/sim/ad_creative.h"
#include "game/services/sim/banner_strip.h"
#include "game/services/sim/interstitial_overlay.h"
#include "game/services/sim/rewarded_video_overlay.h"

namespace game::sim {
namespace {

const std::string kRewardedVideoUnit = "rewardedvideo";
const std::string kInterstitialUnit = "interstitial";
const std::string kBannerUnit = "banner";

double Now() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

// ============================================================================
// Making it
// ============================================================================

SimulatedAdNetwork& SimulatedAdNetwork::Create(const AdNetworkSettings& settings) {
  engine::GameObject& object = engine::GameObject::Create("Ad Network");
  object.AddComponent<engine::Canvas>().sortingOrder = SORTING_ORDER;
  return object.AddComponent<SimulatedAdNetwork>(settings);
}

SimulatedAdNetwork::SimulatedAdNetwork(const AdNetworkSettings& settings)
    : settings_(settings), draws_(settings.seed) {}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

// ============================================================================
// The clock: answers fall due, the ads up play on
// ============================================================================

void SimulatedAdNetwork::Schedule(double delay, std::function<void()> give) {
  // A negative delay counts as zero. The frame number is kept beside the time because a zero delay
  // is due at once: made on frame 10, it still waits for frame 11.
  answers_.push_back({Now() + std::max(delay, 0.0), engine::Time::frameCount(), std::move(give)});
}

void SimulatedAdNetwork::Update() {
  const double now = Now();
  const std::int64_t frame = engine::Time::frameCount();
  const auto isDue = [now, frame](const Answer& answer) { return answer.due <= now && answer.madeOnFrame < frame; };
  // A frame with nothing due allocates nothing.
  if (std::any_of(answers_.begin(), answers_.end(), isDue)) {
    const auto firstWaiting = std::stable_partition(answers_.begin(), answers_.end(), isDue);
    // The due answers leave the queue before any of them runs, since an answer may call Schedule,
    // and a push_back into answers_ would invalidate the iterators of a loop over it. Whatever
    // they add carries this frame's number and so waits for a later Update.
    std::vector<Answer> due(std::make_move_iterator(answers_.begin()), std::make_move_iterator(firstWaiting));
    answers_.erase(answers_.begin(), firstWaiting);
    // Those due by the same time go in the order they were made.
    std::stable_sort(due.begin(), due.end(), [](const Answer& a, const Answer& b) { return a.due < b.due; });
    for (const Answer& answer : due) answer.give();
  }

  if (interstitial_ != nullptr) interstitial_->Tick(now);
  if (video_ != nullptr) {
    CheckVideoEnd(now);
    video_->Tick(now);
  }
}

void SimulatedAdNetwork::Notify(std::function<void()> Listeners::*listener) const {
  // A copy, so a listener may set new listeners while it runs.
  const std::function<void()> call = listeners_.*listener;
  if (call) call();
}

bool SimulatedAdNetwork::Fills(const std::string& adUnit, double fillRate) {
  // This and the ad unit check come before the draw, so a load that cannot fill leaves the
  // generator where it was and the later draws unchanged.
  if (!settings_.enabled || !started_) return false;
  if (std::find(adUnits_.begin(), adUnits_.end(), adUnit) == adUnits_.end()) return false;
  // The standard fixes mt19937's sequence, and the mapping to [0, 1) is ours.
  constexpr double kDraws = 4294967296.0;
  // A draw runs from 0 to 4294967295, so the quotient stays below 1: a rate of 1 always fills and
  // a rate of 0 never does. A draw of 2147483648 gives 0.5, which fills at a rate of 0.6 but not
  // at 0.5.
  return static_cast<double>(draws_()) / kDraws < fillRate;
}

const AdCreative& SimulatedAdNetwork::NextCreative() {
  const auto creatives = AdCreative::All();
  // One counter serves interstitials, videos and banners, so they take turns through the same
  // list: with three creatives the indexes go 0, 1, 2, 0. The list must not be empty, as the
  // remainder is taken by its size.
  return creatives[nextCreative_++ % creatives.size()];
}

// ============================================================================
// Starting, and what the game tells the network
// ============================================================================

void SimulatedAdNetwork::SetListeners(Listeners listeners) { listeners_ = std::move(listeners); }

void SimulatedAdNetwork::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
  if (started_) {
    engine::log::Warning("AdNetwork: Init called again; the network is already started");
    return;
  }
  started_ = true;
  adUnits_ = adUnits;
  for (const std::string& unit : adUnits)
    if (unit != kRewardedVideoUnit && unit != kInterstitialUnit && unit != kBannerUnit)
      engine::log::Warning("AdNetwork: there is no ad unit \"{0}\"; the units are {1}, {2} and {3}", unit,
                           kRewardedVideoUnit, kInterstitialUnit, kBannerUnit);
  // The key names the game's account, and stays out of the log.
  if (appKey.empty()) engine::log::Warning("AdNetwork: started without an app key");
  engine::log::Info("AdNetwork: started with the ad units {0}", engine::Join(adUnits, ", "));
  if (!settings_.enabled) engine::log::Info("AdNetwork: ads are off; no load will fill");
  // Comes last because Fills reads started_ and adUnits_: called earlier, this first load would
  // fail.
  LoadRewardedVideo();
}

void SimulatedAdNetwork::ValidateIntegration() {
  integrationValidated_ = true;
  engine::log::Info("AdNetwork: integration validated (the desktop's simulated network)");
}

void SimulatedAdNetwork::ShouldTrackNetworkState(bool track) {
  tracksNetworkState_ = track;
  engine::log::Info("AdNetwork: network state {0}", track ? "tracked" : "not tracked");
}

void SimulatedAdNetwork::SetConsent(bool consent) {
  consent_ = consent;
  engine::log::Info("AdNetwork: consent {0}", consent ? "given" : "refused");
}

void SimulatedAdNetwork::OnApplicationPause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  engine::log::Info("AdNetwork: application {0}", paused ? "paused" : "resumed");
}

// ============================================================================
// Interstitials
// ============================================================================

bool SimulatedAdNetwork::IsInterstitialReady() { return interstitialReady_; }

void SimulatedAdNetwork::LoadInterstitial() {
  // One load at a time, and one ad kept ready.
  if (interstitialLoading_ || interstitialReady_) return;
  interstitialLoading_ = true;
  // The outcome is drawn at the call and carried to the answer, so the order of the draws follows
  // the order of the calls, not that of the answers.
  const bool fills = Fills(kInterstitialUnit, settings_.interstitialFillRate);
  Schedule(settings_.latency, [this, fills] {
    interstitialLoading_ = false;
    interstitialReady_ = fills;
    if (!fills) Notify(&Listeners::interstitialLoadFailed);
  });
}

void SimulatedAdNetwork::ShowInterstitial() {
  if (!interstitialReady_) {
    engine::log::Info("AdNetwork: no interstitial is ready; nothing shows");
    return;
  }
  if (adUnderWay_ != Showing::None) {
    engine::log::Info("AdNetwork: another ad is up; the interstitial stays ready");
    return;
  }
  interstitialReady_ = false;
  // The slot is claimed at the call, not when the overlay appears, so a second show during the
  // latency is refused.
  adUnderWay_ = Showing::Interstitial;
  const AdCreative& creative = NextCreative();
  Schedule(settings_.latency, [this, &creative] {
    interstitial_ =
        std::make_unique<InterstitialOverlay>(transform(), creative, settings_.interstitialCloseDelay, Now());
    interstitial_->closeButton().onClick.Subscribe([this] { CloseInterstitial(); });
    engine::log::Info("AdNetwork: interstitial shown, an advert for {0}", creative.brand);
    Notify(&Listeners::interstitialShown);
  });
}

void SimulatedAdNetwork::CloseInterstitial() {
  if (interstitial_ == nullptr || !interstitial_->canClose()) return;
  interstitial_.reset();
  adUnderWay_ = Showing::None;
  engine::log::Info("AdNetwork: interstitial closed");
  Schedule(0.0, [this] { Notify(&Listeners::interstitialClosed); });
}

// ============================================================================
// Rewarded videos
// ============================================================================

bool SimulatedAdNetwork::IsRewardedVideoAvailable() { return videoReady_; }

void SimulatedAdNetwork::LoadRewardedVideo() {
  if (videoLoading_ || videoReady_) return;
  videoLoading_ = true;
  const bool fills = Fills(kRewardedVideoUnit, settings_.rewardedFillRate);
  // A failure starts the next load from inside this answer, so the tries come at least one latency
  // apart: with latency 0.5 and a fill rate of 0, about one each half second. videoLoading_ has to
  // be cleared first, or the retry would return at once.
  Schedule(settings_.latency, [this, fills] {
    videoLoading_ = false;
    videoReady_ = fills;
    // The network keeps trying, as a real one does, while it is started.
    if (!fills && started_) LoadRewardedVideo();
  });
}

void SimulatedAdNetwork::ShowRewardedVideo() {
  if (!videoReady_ || adUnderWay_ != Showing::None) {
    engine::log::Info("AdNetwork: {0}; the video cannot be shown",
                      videoReady_ ? "another ad is up" : "no rewarded video is loaded");
    Schedule(settings_.latency, [this] { Notify(&Listeners::rewardedVideoShowFailed); });
    return;
  }
  videoReady_ = false;
  // Cleared for each showing, or the previous video's end would still count and CheckVideoEnd
  // would never look at this one.
  videoEnded_ = false;
  adUnderWay_ = Showing::RewardedVideo;
  const AdCreative& creative = NextCreative();
  Schedule(settings_.latency, [this, &creative] {
    video_ = std::make_unique<RewardedVideoOverlay>(transform(), creative, settings_.rewardedVideoLength, Now());
    video_->closeButton().onClick.Subscribe([this] { CloseRewardedVideo(); });
    engine::log::Info("AdNetwork: rewarded video opened, an advert for {0}", creative.brand);
    Notify(&Listeners::rewardedVideoOpened);
  });
}

void SimulatedAdNetwork::CheckVideoEnd(double now) {
  // video_ must not be null here; both callers test it first. videoEnded_ lets the end count once,
  // though Update asks on every frame.
  if (videoEnded_ || !video_->watchedToEnd(now)) return;
  videoEnded_ = true;
  if (settings_.rewardOrder == AdNetworkSettings::RewardOrder::RewardThenClose)
    Schedule(0.0, [this] { Notify(&Listeners::rewardedVideoRewarded); });
}

void SimulatedAdNetwork::CloseRewardedVideo() {
  if (video_ == nullptr) return;
  // The tap may come before this frame's Update has seen the end, so the end is checked once more
  // while the overlay still exists. With RewardThenClose this also queues the reward ahead of the
  // close below, and Update keeps that order when both fall due together.
  CheckVideoEnd(Now());
  video_.reset();
  adUnderWay_ = Showing::None;
  engine::log::Info("AdNetwork: rewarded video closed {0}", videoEnded_ ? "after its end" : "before its end, unrewarded");
  Schedule(0.0, [this] { Notify(&Listeners::rewardedVideoClosed); });
  if (videoEnded_ && settings_.rewardOrder == AdNetworkSettings::RewardOrder::CloseThenReward)
    Schedule(settings_.lateRewardDelay, [this] { Notify(&Listeners::rewardedVideoRewarded); });
  LoadRewardedVideo();
}

// ============================================================================
// The banner
// ============================================================================

void SimulatedAdNetwork::LoadBanner() {
  // Set before the loading check, so a load asked for after HideBanner brings the strip back even
  // when an earlier load is still under way.
  bannerHidden_ = false;
  if (bannerLoading_) return;
  bannerLoading_ = true;
  const bool fills = Fills(kBannerUnit, settings_.bannerFillRate);
  Schedule(settings_.latency, [this, fills, generation = bannerGeneration_] {
    // An answer from before a DestroyBanner must not touch the load that came after it. Load at
    // generation 0, destroy, load again at 1: the first answer finds 0 against 1 and leaves
    // bannerLoading_ to the second.
    if (generation != bannerGeneration_) return;
    bannerLoading_ = false;
    if (!fills) {
      Notify(&Listeners::bannerLoadFailed);
      return;
    }
    // A banner hidden while loading still reports bannerLoaded, but no strip is built and no
    // creative is used up.
    if (!bannerHidden_) banner_ = std::make_unique<BannerStrip>(transform(), NextCreative());
    Notify(&Listeners::bannerLoaded);
  });
}

void SimulatedAdNetwork::HideBanner() {
  bannerHidden_ = true;
  banner_.reset();
}

void SimulatedAdNetwork::DestroyBanner() {
  ++bannerGeneration_;
  bannerLoading_ = false;
  banner_.reset();
}

// ============================================================================
// What the player sees
// ============================================================================

bool SimulatedAdNetwork::canClose() const {
  switch (adUnderWay_) {
    case Showing::Interstitial: return interstitial_ != nullptr && interstitial_->canClose();
    case Showing::RewardedVideo: return video_ != nullptr;
    case Showing::None: break;
  }
  return false;
}

// videoEnded_ keeps its value after the close, so it counts only while a rewarded video holds the
// slot.
bool SimulatedAdNetwork::videoWatchedToEnd() const { return adUnderWay_ == Showing::RewardedVideo && videoEnded_; }

engine::Button* SimulatedAdNetwork::closeButton() const {
  switch (adUnderWay_) {
    case Showing::Interstitial: return interstitial_ != nullptr ? &interstitial_->closeButton() : nullptr;
    case Showing::RewardedVideo: return video_ != nullptr ? &video_->closeButton() : nullptr;
    case Showing::None: break;
  }
  return nullptr;
}

bool SimulatedAdNetwork::bannerShowing() const { return banner_ != nullptr; }

}  // namespace game::sim
