#include "game/shop/mirel_shop_tab_button.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace game {

void MirelShopTabButton::SetSelected(bool selected) {
  if (separator != nullptr) separator->SetActive(!selected);
  // A swell under way would end on the old scale.
  engine::Tweens::Kill(&transform());
  engine::Tweens::Scale(transform(), selected ? SELECTED_SCALE : UNSELECTED_SCALE, SCALE_DURATION).SetEase(SCALE_EASE);
}

}  // namespace game
