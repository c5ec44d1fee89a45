/*
 * Builds the full-size layer that holds the sliding panels and puts the sticker book in it as the
 * first one. The book's object carries SlidingMenu and Stickerbook, with the panel and the edge
 * button as its children. Clicks on the edge button and on the chevron reach the same Stickerbook,
 * as Open and Close. The layer's transform goes back to the caller, so further menus can be added
 * beside the book.
 */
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
#include "game/ui/edge_button.h"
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

// ---- Look ------------------------------------------------------------------------
// The book's cover, deep blue; its tab is of the same cloth, so the tab
// reads as the edge of the book lying off screen.
constexpr engine::Color kCover{0.2f, 0.27f, 0.42f, 1.0f};
constexpr engine::Color kCoverGlass{0.0f, 0.0f, 0.0f, 0.25f};

// ---- Artwork, in pixels ------------------------------------------------------------
constexpr int kIconPixels = 64;
constexpr int kDiscPixels = 96;

void BuildTitleBar(engine::Transform& panel, Stickerbook& book) {
  GameObject& title = CreateElement("Title", panel);
  PinTo(title, Vector2(0.5f, 1.0f), Vector2(0.0f), Vector2(360.0f, kTitleHeight));
  AddLabel(title, "Sticker book", kTitleFontSize, engine::TextAnchor::MiddleCenter, engine::Color::white);

  GameObject& close = CreateElement("Close", panel);
  // The bar is 84 high and the disc 52, so the offset is (84 - 52) * 0.5 = 16 down from the top,
  // which leaves 16 below as well.
  PinTo(close, Vector2(0.0f, 1.0f), Vector2(kMargin, -(kTitleHeight - kCloseSize) * 0.5f), Vector2(kCloseSize));
  AddPicture(close, engine::SpriteFactory::Disc(kDiscPixels), kCoverGlass).raycastTarget = true;
  GameObject& chevron = CreateElement("Icon", close.transform());
  PinTo(chevron, Vector2(0.5f), Vector2(0.0f), Vector2(kCloseSize * kCloseIconShare));
  AddPicture(chevron, MenuIcons::Back(kIconPixels), engine::Color::white);
  engine::Button& button = close.AddComponent<engine::Button>();
  close.AddComponent<ButtonController>()._button = &button;
  // The handler keeps its own copy of the Ref and tests it at each click, so a click does nothing
  // once the Ref is empty.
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
  // Only the panel is listed. The edge button hangs from the outer object instead, so hiding the
  // panel leaves it there to open the book again.
  menu.contentsToHide = {&panel};
  BuildTitleBar(panel.transform(), book);
  GameObject& content = CreateElement("Content", panel.transform());
  StretchOverParent(content);
  RectTransform& contentRect = RectTransform::Of(content);
  // Leaves the title bar free: the content is 84 shorter than the panel and its centre sits 42
  // lower. In a panel 800 high it is 716 high, its top 42 + 42 = 84 down and its bottom still on
  // the panel's bottom edge.
  contentRect.sizeDelta(Vector2(0.0f, -kTitleHeight));
  contentRect.anchoredPosition(Vector2(0.0f, -kTitleHeight * 0.5f));
  BuildStickerbookPages(content.transform(), assets);

  SlidingButton& button =
      BuildEdgeButton("Button", object.transform(), SlidingButton::SlidingSide::FromLeft, kCover, MenuIcons::Book(kIconPixels));
  const engine::Ref<Stickerbook> target(book);
  // The lookup is dereferenced unchecked, so BuildEdgeButton must put the engine::Button on the
  // same object as the SlidingButton.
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
