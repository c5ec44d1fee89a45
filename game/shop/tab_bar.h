// TabBar: pages of which one shows at a time, each chosen by its tab's
// button. The first tab shows as the bar starts; a bar without tabs shows
// nothing and does nothing.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "game/shop/tab_element.h"

namespace game {

class TabBar : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  std::vector<TabElement> tabs;

  // Shows `tab`'s page alone and marks its button as the selected one.
  void OnTabClicked(const TabElement& tab);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
