#include "game/shop/unlock_random_skin_for_rv_button.h"

#include <memory>

#include "game/services/ads_manager.h"

namespace game {

engine::Routine UnlockRandomSkinForRVButton::PayForUnlock(PaymentResult& result) {
  // Shared with the callbacks, which the ads manager may keep after this routine.
  struct Video {
    bool closed = false;
    bool succeeded = false;
  };
  const auto video = std::make_shared<Video>();
  AdsManager* ads = AdsManager::instance();
  const bool shown = ads != nullptr && ads->ShowRewardedVideo([video](bool rewarded) { video->succeeded = rewarded; },
                                                              [video] { video->closed = true; });
  if (!shown) {
    result.success = false;
    co_return;
  }
  co_await engine::WaitUntil([video] { return video->closed; });
  co_await engine::WaitForSeconds(AFTER_CLOSE_WAIT);
  result.success = video->succeeded;
}

}  // namespace game
