// SimulatedAdNetwork: the ad network on the desktop, behaving as a real one
// does and showing its ads in the game window, on a canvas of its own above
// the game's (SORTING_ORDER).
//
// A load or a show is answered `latency` seconds of real time after the call,
// a close on the frame after the player's tap: always on a later frame than
// the call or tap that caused it, never inside it. A load before Init, or of
// an ad unit Init did not name, fails.
//   LoadInterstitial      fills with interstitialFillRate (ready, with no
//                         event) or fails (interstitialLoadFailed);
//   ShowInterstitial      with one ready: the overlay comes up with
//                         interstitialShown; once the player closes it
//                         (possible after interstitialCloseDelay),
//                         interstitialClosed. With none ready nothing shows,
//                         and a ready one is kept while another ad shows;
//   rewarded videos       loaded by the network itself from Init on, and
//                         again after each video is used (a failed load is
//                         tried again); IsRewardedVideoAvailable tells;
//   ShowRewardedVideo     with one loaded: rewardedVideoOpened as the video
//                         starts; it runs rewardedVideoLength seconds and the
//                         player may close it at any time. Closed after the
//                         end, reward and close come in rewardOrder; closed
//                         before, only the close. With none loaded (or another
//                         ad up): rewardedVideoShowFailed;
//   LoadBanner            bannerLoaded with the strip at the bottom, or
//                         bannerLoadFailed; HideBanner hides it until the next
//                         load, DestroyBanner drops it (and a load under way).
// Disabled, nothing ever fills and nothing is drawn. The fill draws come from
// a generator of its own, seeded by the settings, so they are repeatable and
// leave the game's shared random sequence alone. Real time is the engine's
// clock, so headless runs repeat exactly.
//
// Consent, pause, tracking and validation calls are recorded and logged. The
// app key is never logged, nor kept.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/services/sdk/ad_network_sdk.h"
#include "game/services/sim/ad_network_settings.h"

namespace engine {
class Button;
}

namespace game::sim {

struct AdCreative;
class BannerStrip;
class InterstitialOverlay;
class RewardedVideoOverlay;

class SimulatedAdNetwork : public engine::Behaviour, public AdNetworkSdk {
 public:
  // Above the game's canvas and its screens.
  static constexpr int SORTING_ORDER = 100;

  enum class Showing { None, Interstitial, RewardedVideo };

  // The network on a new root object "Ad Network" of the active scene (or the
  // scene being built), with its canvas. It lives as long as that scene.
  static SimulatedAdNetwork& Create(const AdNetworkSettings& settings);

  explicit SimulatedAdNetwork(const AdNetworkSettings& settings);
  ~SimulatedAdNetwork() override;

  // ---- AdNetworkSdk ----
  void SetListeners(Listeners listeners) override;
  void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
  void ValidateIntegration() override;
  void ShouldTrackNetworkState(bool track) override;
  void SetConsent(bool consent) override;
  // The engine's pause hook and the SDK's call are one function here, so
  // the game's call and the engine's own both land; a pause is logged as it
  // changes.
  void OnApplicationPause(bool paused) override;
  bool IsInterstitialReady() override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo() override;
  void LoadBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  // ---- What the player sees (the autoplay bot plays by these) ----
  // The ad being shown: from the show the network took (its overlay comes
  // up `latency` later) until the player closes it. Another show fails
  // meanwhile.
  Showing showing() const { return adUnderWay_; }
  // The close button of the ad being shown is up and can be pressed.
  bool canClose() const;
  // The rewarded video being shown has run to its end.
  bool videoWatchedToEnd() const;
  // The close button of the ad being shown; nullptr when none is, or its
  // overlay is not up yet.
  engine::Button* closeButton() const;
  bool bannerShowing() const;

  // ---- What the game told the network ----
  bool started() const { return started_; }
  std::optional<bool> consent() const { return consent_; }
  bool paused() const { return paused_; }
  std::optional<bool> tracksNetworkState() const { return tracksNetworkState_; }
  bool integrationValidated() const { return integrationValidated_; }

  const AdNetworkSettings& settings() const { return settings_; }

 protected:
  void Update() override;

 private:
  // An answer due at a time of real time, given on a frame after the one it was made in.
  struct Answer {
    double due;
    std::int64_t madeOnFrame;
    std::function<void()> give;
  };

  // `give` runs `delay` seconds of real time from now, on a later frame.
  void Schedule(double delay, std::function<void()> give);
  void Notify(std::function<void()> Listeners::*listener) const;
  // Whether a load of `adUnit` asked for now fills, by the network's draw.
  bool Fills(const std::string& adUnit, double fillRate);
  const AdCreative& NextCreative();

  void LoadRewardedVideo();
  void CloseInterstitial();
  void CloseRewardedVideo();
  // Marks the video ended once it has run its length; the reward goes out
  // now when it comes before the close.
  void CheckVideoEnd(double now);

  const AdNetworkSettings settings_;
  std::mt19937 draws_;
  Listeners listeners_;
  std::vector<Answer> answers_;

  bool started_ = false;
  std::optional<bool> consent_;
  bool paused_ = false;
  std::optional<bool> tracksNetworkState_;
  bool integrationValidated_ = false;

  bool interstitialLoading_ = false;
  bool interstitialReady_ = false;
  bool videoLoading_ = false;
  bool videoReady_ = false;
  bool bannerLoading_ = false;
  bool bannerHidden_ = false;
  // A banner load answers only while no Destroy came after it.
  int bannerGeneration_ = 0;

  std::vector<std::string> adUnits_;
  Showing adUnderWay_ = Showing::None;
  bool videoEnded_ = false;
  std::size_t nextCreative_ = 0;

  // Each ad's objects exist only while it is up, so the frames of play walk
  // none of them.
  std::unique_ptr<BannerStrip> banner_;
  std::unique_ptr<InterstitialOverlay> interstitial_;
  std::unique_ptr<RewardedVideoOverlay> video_;
};

}  // namespace game::sim
