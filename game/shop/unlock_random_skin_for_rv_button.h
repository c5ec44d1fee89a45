// UnlockRandomSkinForRVButton: the random unlock paid for by watching a
// rewarded video. The lottery starts a moment after the video has closed,
// and only when it was watched to its reward.
#pragma once

#include "game/shop/unlock_random_skin_button.h"

namespace game {

class UnlockRandomSkinForRVButton : public UnlockRandomSkinButton {
 public:
  // From the video's close to the lottery.
  static constexpr float AFTER_CLOSE_WAIT = 0.2f;

 protected:
  // Shows a video and waits for its close; paid when it was rewarded. No
  // video to show, nothing paid.
  engine::Routine PayForUnlock(PaymentResult& result) override;
};

}  // namespace game
