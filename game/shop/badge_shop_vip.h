// BadgeShopVIP: flags a VIP skin newly earned with stars, until the player
// taps `button` (the VIP page's tab). The unlocks that the skin manager's
// start announces are the stored state, not news, and are not flagged. The
// flag is not stored: a restart clears it.
//
// It listens from its creation, so that a VIP skin unlocked before its start
// (its object may wake long before it first starts) is flagged all the same.
#pragma once

#include "game/shop/badge.h"

namespace engine {
class Button;
}

namespace game {

class Skin;

class BadgeShopVIP : public Badge {
 public:
  // ---- Set by the scene -------------------------------------------------------
  engine::Button* button = nullptr;  // its tap clears the flag

  bool isNew = false;

  // The skin manager's listener.
  void OnSkinUnlocked(const Skin* skin);
  // The button's tap.
  void OnClick();

 protected:
  void OnAwake() override;
  bool ShouldDisplay() const override { return isNew; }
};

}  // namespace game
