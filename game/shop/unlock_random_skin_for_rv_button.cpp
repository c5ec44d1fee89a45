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
  // The routine's own reference keeps the state alive across the wait: the
  // lambda made in the co_await takes a plain pointer, as GCC 12 releases a
  // shared_ptr captured there once too often.
  co_await engine::WaitUntil([state = video.get()] { return state->closed; });
  co_await engine::WaitForSeconds(AFTER_CLOSE_WAIT);
  result.success = video->succeeded;
}

}  // namespace game
