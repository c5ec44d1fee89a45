#include "game/scenes/stickerbook_menu.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/interface_layout.h"
#include "game/scenes/stickerbook_pages.h"
#include "game/stickerbook/stickerbook.h"
#include "game/ui/button_controller.h"
#include "game/ui/menu_icons.h"
#include "game/ui/sliding_button.h"
#include "game/ui/sliding_menu.h"
#include "game/ui/sliding_menus.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// ---- Layout ----------------------------------------------------------------------
// The panel's title bar: the back chevron at its left, the title centred.
constexpr float kTitleHeight = 84.0f;
constexpr int kTitleFontSize = 36;
constexpr float kCloseSize = 52.0f;
constexpr float kCloseIconShare = 0.6f;  // of the button
// The edge tabs, below the reset button on the left and below the settings'
// unrolled panel on the right, above where the fingertips' circles start.
constexpr float kEdgeButtonTop = 318.0f;
constexpr Vector2 kEdgeButtonSize{64.0f, 72.0f};
constexpr float kEdgeButtonCorner = 16.0f;
constexpr float kEdgeIconSize = 40.0f;

// ---- Look ------------------------------------------------------------------------
// The book's cover, deep blue; its tab is of the same cloth, so the tab
// reads as the edge of the book lying off screen.
constexpr engine::Color kCover{0.2f, 0.27f, 0.42f, 1.0f};
constexpr engine::Color kCoverGlass{0.0f, 0.0f, 0.0f, 0.25f};

// ---- Artwork, in pixels ------------------------------------------------------------
constexpr int kIconPixels = 64;
constexpr int kDiscPixels = 96;

// A tab at a screen edge, its corners round on the side facing into the screen.
SlidingButton& BuildEdgeButton(const std::string& name, engine::Transform& parent, SlidingButton::SlidingSide side,
                               engine::Color cloth, std::shared_ptr<const engine::Sprite> icon) {
  GameObject& object = CreateElement(name, parent);
  RectTransform& rect = RectTransform::Of(object);
  // At the top of the panel's right edge.
  rect.anchorMin(Vector2(1.0f, 1.0f));
  rect.anchorMax(Vector2(1.0f, 1.0f));
  rect.sizeDelta(kEdgeButtonSize);
  rect.anchoredPosition(Vector2(0.0f, -kEdgeButtonTop));
  const auto tab = MenuIcons::Tab(static_cast<int>(kEdgeButtonSize.x), static_cast<int>(kEdgeButtonSize.y),
                                  kEdgeButtonCorner, side == SlidingButton::SlidingSide::FromLeft);
  AddPicture(object, tab, cloth).raycastTarget = true;

  GameObject& iconSlot = CreateElement("Icon", object.transform());
  PinTo(iconSlot, Vector2(0.5f), Vector2(0.0f), Vector2(kEdgeIconSize));
  AddPicture(iconSlot, std::move(icon), engine::Color::white);

  engine::Button& button = object.AddComponent<engine::Button>();
  object.AddComponent<ButtonController>()._button = &button;
  SlidingButton& sliding = object.AddComponent<SlidingButton>();
  sliding.slidingSide = side;
  rect.pivot(Vector2(sliding.hiddenPos(), 1.0f));
  return sliding;
}

void BuildTitleBar(engine::Transform& panel, Stickerbook& book) {
  GameObject& title = CreateElement("Title", panel);
  PinTo(title, Vector2(0.5f, 1.0f), Vector2(0.0f), Vector2(360.0f, kTitleHeight));
  AddLabel(title, "Sticker book", kTitleFontSize, engine::TextAnchor::MiddleCenter, engine::Color::white);

  GameObject& close = CreateElement("Close", panel);
  PinTo(close, Vector2(0.0f, 1.0f), Vector2(kMargin, -(kTitleHeight - kCloseSize) * 0.5f), Vector2(kCloseSize));
  AddPicture(close, engine::SpriteFactory::Disc(kDiscPixels), kCoverGlass).raycastTarget = true;
  GameObject& chevron = CreateElement("Icon", close.transform());
  PinTo(chevron, Vector2(0.5f), Vector2(0.0f), Vector2(kCloseSize * kCloseIconShare));
  AddPicture(chevron, MenuIcons::Back(kIconPixels), engine::Color::white);
  engine::Button& button = close.AddComponent<engine::Button>();
  close.AddComponent<ButtonController>()._button = &button;
  const engine::Ref<Stickerbook> target(book);
  button.onClick.Subscribe([target] {
    if (target) target->Close();
  });
}

void BuildStickerbook(const GameSceneAssets& assets, engine::Transform& menus) {
  GameObject& object = CreateElement("Stickerbook", menus);
  StretchOverParent(object);
  SlidingMenu& menu = object.AddComponent<SlidingMenu>();
  menu.slidingSide = SlidingMenu::SlidingSide::FromLeft;
  Stickerbook& book = object.AddComponent<Stickerbook>();

  GameObject& panel = CreateElement("Panel", object.transform());
  StretchOverParent(panel);
  AddPicture(panel, nullptr, kCover).raycastTarget = true;  // a touch on the book never reaches the circles
  menu.contentsToHide = {&panel};
  BuildTitleBar(panel.transform(), book);
  GameObject& content = CreateElement("Content", panel.transform());
  StretchOverParent(content);
  RectTransform& contentRect = RectTransform::Of(content);
  contentRect.sizeDelta(Vector2(0.0f, -kTitleHeight));
  contentRect.anchoredPosition(Vector2(0.0f, -kTitleHeight * 0.5f));
  BuildStickerbookPages(content.transform(), assets);

  SlidingButton& button =
      BuildEdgeButton("Button", object.transform(), SlidingButton::SlidingSide::FromLeft, kCover, MenuIcons::Book(kIconPixels));
  const engine::Ref<Stickerbook> target(book);
  button.GetComponent<engine::Button>()->onClick.Subscribe([target] {
    if (target) target->Open();
  });
}

}  // namespace

engine::Transform& BuildStickerbookMenu(const GameSceneAssets& assets, engine::Transform& canvas) {
  GameObject& menus = CreateElement("Sliding Menus", canvas);
  StretchOverParent(menus);
  menus.AddComponent<SlidingMenus>();
  BuildStickerbook(assets, menus.transform());
  return menus.transform();
}

}  // namespace game::scenes
