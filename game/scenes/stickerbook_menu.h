// The sticker book's sliding panel and its edge button, laid over the rest
// of the game's canvas (built last, so they are drawn above the screens, as
// the reward card slides the book's button in over the finish screen):
//
//   Sliding Menus     SlidingMenus over the whole canvas; the shop's panel
//   │                 (shop_menu.h) is built into it too
//   └ Stickerbook     SlidingMenu from the left, Stickerbook
//     ├ Panel         hidden while the book is closed: the book's cover,
//     │ │             solid to touches
//     │ ├ Title       "Sticker book"
//     │ ├ Close       the back chevron: Stickerbook::Close
//     │ └ Content     the pack pages (stickerbook_pages.h), below the title
//     └ Button        the book's SlidingButton: a tab on the panel's right
//                     edge, the screen's left edge while the book is closed;
//                     Stickerbook::Open
#pragma once

namespace engine {
class Transform;
}

namespace game::scenes {

class GameSceneAssets;

// Returns the Sliding Menus object, for the shop's panel to join.
engine::Transform& BuildStickerbookMenu(const GameSceneAssets& assets, engine::Transform& canvas);

}  // namespace game::scenes
