#include "game/ui/edge_button.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/button_controller.h"
#include "game/ui/interface_building.h"
#include "game/ui/menu_icons.h"

namespace game {
namespace {

using engine::Vector2;

// Below the reset button on the left and below the settings' unrolled panel
// on the right, above where the fingertips' circles start.
constexpr float kTop = 318.0f;
constexpr Vector2 kSize{64.0f, 72.0f};
constexpr float kCorner = 16.0f;
constexpr float kIconSize = 40.0f;

}  // namespace

SlidingButton& BuildEdgeButton(const std::string& name, engine::Transform& panel, SlidingButton::SlidingSide side,
                               engine::Color cloth, std::shared_ptr<const engine::Sprite> icon) {
  const bool fromLeft = side == SlidingButton::SlidingSide::FromLeft;
  engine::GameObject& object = CreateElement(name, panel);
  engine::RectTransform& rect = engine::RectTransform::Of(object);
  // At the top of the panel's inner edge: the screen's edge while it is closed.
  const float innerEdge = fromLeft ? 1.0f : 0.0f;
  rect.anchorMin(Vector2(innerEdge, 1.0f));
  rect.anchorMax(Vector2(innerEdge, 1.0f));
  rect.sizeDelta(kSize);
  rect.anchoredPosition(Vector2(0.0f, -kTop));
  const auto tab = MenuIcons::Tab(static_cast<int>(kSize.x), static_cast<int>(kSize.y), kCorner, fromLeft);
  AddPicture(object, tab, cloth).raycastTarget = true;

  engine::GameObject& iconSlot = CreateElement("Icon", object.transform());
  PinTo(iconSlot, Vector2(0.5f), Vector2(0.0f), Vector2(kIconSize));
  AddPicture(iconSlot, std::move(icon), engine::Color::white);

  engine::Button& button = object.AddComponent<engine::Button>();
  object.AddComponent<ButtonController>()._button = &button;
  SlidingButton& sliding = object.AddComponent<SlidingButton>();
  sliding.slidingSide = side;
  rect.pivot(Vector2(sliding.hiddenPos(), 1.0f));
  return sliding;
}

}  // namespace game
