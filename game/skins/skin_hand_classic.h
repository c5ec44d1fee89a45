// SkinHandClassic: a hand skin of the shop's classic list. Some are free:
// those unlocked on start are unlocked by every start of the skin manager.
#pragma once

#include "game/skins/skin.h"

namespace game {

class SkinHandClassic : public SkinHand {
 public:
  SkinHandClassic() { pool = POOL_CLASSIC; }

  bool unlockedOnStart = false;  // free from the first start on

  // Unlocks the skin when it is free.
  void Init() override;
  // Free skins sort ahead of the others.
  int order() const override { return unlockedOnStart ? 0 : 1; }
};

}  // namespace game
