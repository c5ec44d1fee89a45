// BadgeComposite: a badge that shows while any of its inner badges shows, as
// the shop's bag does for the badges inside the shop.
#pragma once

#include <vector>

#include "game/shop/badge.h"

namespace game {

class BadgeComposite : public Badge {
 public:
  // ---- Set by the scene -------------------------------------------------------
  std::vector<Badge*> innerBadges;

 protected:
  // Follows every inner badge's refreshes.
  void OnAwake() override;
  bool ShouldDisplay() const override;
};

}  // namespace game
