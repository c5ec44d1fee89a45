/*
 * Polls the key each frame and, on the press, asks the ads manager for a rewarded video, logging
 * the outcome.
 */
#include "game/scenes/rewarded_video_key.h"

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "game/services/ads_manager.h"

namespace game::scenes {

void RewardedVideoKey::Update() {
  if (!engine::Input::GetKeyDown(KEY)) return;
  AdsManager* ads = AdsManager::instance();
  if (ads == nullptr) return;
  // The callbacks capture nothing, so they do not depend on this component still existing.
  const bool started = ads->ShowRewardedVideo(
      [](bool rewarded) {
        engine::log::Info("RewardedVideoKey > the video ended {0}", rewarded ? "rewarded" : "without a reward");
      },
      [] { engine::log::Info("RewardedVideoKey > the video closed"); });
  if (!started) engine::log::Info("RewardedVideoKey > no rewarded video to show now");
}

}  // namespace game::scenes
