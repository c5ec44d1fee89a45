// SkinHandVIP: a hand skin earned with sticker-book stars. It unlocks at the
// first level change that brings the star count to its threshold, and its
// progress runs from the threshold of the VIP skin just below it.
#pragma once

#include "engine/core/ref.h"
#include "engine/events/subscriber_list.h"
#include "game/skins/skin.h"
#include "game/stickerbook/stickerbook.h"

namespace game {

class SkinHandVIP : public SkinHand {
 public:
  SkinHandVIP() { pool = POOL_VIP; }

  int starsToUnlock = 0;  // the star count that unlocks it; expected positive

  // Listens to the sticker book's level changes and finds the threshold below.
  void Init() override;
  int order() const override { return starsToUnlock; }

  // The threshold of the VIP skin just below this one (0 when there is none),
  // where this skin's progress starts; known once Init() has run.
  int previousSkinIndex() const { return _previousSkinIndex; }
  // 0 at the threshold below, 1 at this skin's own; not clamped, so past the
  // threshold it exceeds 1. A threshold not above the one below has no range
  // to run through: the progress is then 1 once reached and 0 before.
  float GetUnlockProgress() const;
  // The sticker book's OnLevelChanged listener; its arguments are not used.
  void OnLevelChanged(const Stickerbook::StickerRef& sticker, int level);

 private:
  void ListenToStickerbook();
  void FindPreviousThreshold();

  int _previousSkinIndex = 0;
  // The book listened to, so that a start in a new scene leaves no listener behind.
  engine::Ref<Stickerbook> _book;
  engine::Subscription _levelChanged;
};

}  // namespace game
