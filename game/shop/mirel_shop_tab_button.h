// MirelShopTabButton: the shop's tab. The selected tab swells a little and
// drops its separator, the line that sets the other tabs apart from the page.
#pragma once

#include "engine/tween/ease.h"
#include "game/shop/tab_button.h"

namespace engine {
class GameObject;
}

namespace game {

class MirelShopTabButton : public TabButton {
 public:
  static constexpr float SELECTED_SCALE = 1.1f;
  static constexpr float UNSELECTED_SCALE = 1.0f;
  static constexpr float SCALE_DURATION = 0.05f;
  static constexpr engine::Ease SCALE_EASE = engine::Ease::Linear;

  // ---- Set by the scene -------------------------------------------------------
  engine::GameObject* separator = nullptr;  // shown while the tab is not selected

  void SetSelected(bool selected) override;
};

}  // namespace game
