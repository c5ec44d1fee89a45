// MirelAdsManager: when the game asks for its ads. The interstitial countdown
// starts at the full interval as the game scene is created; a figure that
// starts asks for an interstitial (by default only at a subject's first
// sub-level), which shows only once the countdown has run out; the banner is
// asked for BANNER_DELAY seconds after the start.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/events/subscriber_list.h"
#include "engine/routines/routine.h"

namespace game {

class GameManager;
class ShadowFigure;

class MirelAdsManager : public engine::Behaviour {
 public:
  static constexpr float BANNER_DELAY = 1.5f;

  // Interstitials may also come at sub-levels other than the first.
  bool allowSubLevelsInterstitials = false;

  MirelAdsManager() = default;
  ~MirelAdsManager() override;
  // A copy would hear the figures under the original's subscription.
  MirelAdsManager(const MirelAdsManager&) = delete;
  MirelAdsManager& operator=(const MirelAdsManager&) = delete;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnInitFigure(ShadowFigure* figure);
  static engine::Routine ShowBannerDelayed_CR();

  engine::Ref<GameManager> game_;
  engine::Subscription initFigure_;
};

}  // namespace game
