// SlidingMenus: the keeper of the sliding panels below it (the sticker book,
// the shop). The panel opened last is drawn above the others, so one that
// slides in over another stays in front of it.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace game {

class SlidingMenu;

class SlidingMenus : public engine::Behaviour {
 public:
  // Every active panel on this object and below it, found on creation.
  std::vector<SlidingMenu*> slidingMenus;

  // Moves `menu` to the last place among its siblings.
  void OnOpen(SlidingMenu& menu);

 protected:
  void Awake() override;
};

}  // namespace game
