// The shop's sliding panel and its bag button, built among the sliding menus
// beside the sticker book (stickerbook_menu.h), so that the panel opened last
// lies on top:
//
//   Shop                 SlidingMenu from the right, Shop
//   ├ Panel              hidden while the shop is closed; solid to touches; its
//   │ │                  CanvasGroup holds every tap while a lottery runs
//   │ ├ Title, Close     "Shop" and the back chevron: Shop::Close
//   │ ├ Coins            the coin counter (CurrencyDisplay)
//   │ ├ Tabs             TabBar: "Classic" and "VIP", each a MirelShopTabButton
//   │ │                  with its separator and, on the VIP tab, its badge
//   │ └ Pages
//   │   ├ Classic        the classic hand skins (SkinItemList over an item
//   │   │                template), and below them the random unlocks: for
//   │   │                coins, with the price and the coin badge, and for a video
//   │   └ VIP            the VIP hand skins, each revealed by the stars earned
//   ├ Button             the bag: the shop's SlidingButton, a tab on the panel's
//   │                    left edge, the screen's right edge while the shop is
//   │                    closed; Shop::Open; its badge shows while any inside does
//   └ Badges             GachaBadge and BadgeShopVIP, whose icons are on the
//                        panel: they listen while the shop is closed
//
// The lists are made from the skin manager's skins as the scene wakes, so the
// skin manager is built before the shop.
//
// Sections: look and layout · the items · the pages · the panel and its button.
#pragma once

namespace engine {
class Transform;
}

namespace game::scenes {

// Builds the shop under `slidingMenus`, the object that keeps the sliding panels.
void BuildShopMenu(engine::Transform& slidingMenus);

}  // namespace game::scenes
