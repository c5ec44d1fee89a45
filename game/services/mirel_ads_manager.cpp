/*
 * Turns moments of play into ad requests. Awake subscribes to the game manager's figure event and
 * resets the interstitial timer, Start launches the delayed banner request, and the destructor
 * ends the subscription. With either manager absent, its part is skipped with a warning.
 */
#include "game/services/mirel_ads_manager.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/core/game_manager.h"
#include "game/services/ads_manager.h"

namespace game {

void MirelAdsManager::Awake() {
  game_ = GameManager::instance();
  if (game_ == nullptr) {
    engine::log::Warning("MirelAdsManager '{0}': no game manager in the scene; no interstitial is asked for",
                         gameObject().name());
  } else {
    initFigure_ = game_->OnInitFigure.Subscribe([this](ShadowFigure* figure) { OnInitFigure(figure); });
  }
  if (AdsManager* ads = AdsManager::instance()) {
    ads->ResetTimerInterstitial(false);
  } else {
    engine::log::Warning("MirelAdsManager '{0}': no ads manager in the scene; the game shows no ads",
                         gameObject().name());
  }
}

void MirelAdsManager::Start() { StartCoroutine(ShowBannerDelayed_CR()); }

MirelAdsManager::~MirelAdsManager() {
  // The subscribed lambda captures this, so it has to be removed before the object is gone.
  if (GameManager* game = game_.get()) game->OnInitFigure.Unsubscribe(initFigure_);
}

engine::Routine MirelAdsManager::ShowBannerDelayed_CR() {
  co_await engine::WaitForSeconds(BANNER_DELAY);
  // The ads manager is looked up after the wait, not before, so no pointer is held across the
  // suspension.
  if (AdsManager* ads = AdsManager::instance()) ads->ShowBanner();
}

void MirelAdsManager::OnInitFigure(ShadowFigure*) {
  AdsManager* ads = AdsManager::instance();
  if (ads == nullptr || game_ == nullptr) return;
  // With the flag off, sub-level 0 asks for an interstitial and sub-levels 1 and 2 do not.
  if (allowSubLevelsInterstitials || game_->currentSubLevel == 0) ads->ShowInterstitialIfPossible();
}

}  // namespace game
