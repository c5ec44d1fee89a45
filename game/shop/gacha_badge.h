// GachaBadge: flags that the player has the coins for a random unlock. It
// looks again at every change of the displayed balance and at every unlock,
// and shows only while the button can be pressed: with every skin of the
// button's list unlocked there is nothing left to buy, whatever the balance.
#pragma once

#include "engine/events/subscriber_list.h"
#include "game/shop/badge.h"

namespace game {

class UnlockRandomSkinForCoinsButton;

class GachaBadge : public Badge {
 public:
  // ---- Set by the scene -------------------------------------------------------
  UnlockRandomSkinForCoinsButton* unlockButton = nullptr;

 protected:
  void OnAwake() override;
  void OnDestroy() override;
  bool ShouldDisplay() const override;

 private:
  engine::Subscription currencyChanged_;
};

}  // namespace game
