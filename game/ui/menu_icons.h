// MenuIcons: the icons of the sliding panels and their edge buttons, and the
// edge buttons' tab, drawn by code in the same flat style as the HUD's
// (SpritePainter): white on transparent, to be tinted by the image that
// shows them. Sizes are in pixels, the icons square; a size below one pixel
// is refused with std::invalid_argument naming the picture.
#pragma once

#include <memory>

#include "engine/graphics/sprite.h"

namespace game {

class MenuIcons {
 public:
  // The sticker book: a closed book with a star cut into its cover.
  static std::shared_ptr<const engine::Sprite> Book(int size);
  // The shop: a shopping bag with its handle.
  static std::shared_ptr<const engine::Sprite> Bag(int size);
  // Back out of a panel: a chevron pointing left.
  static std::shared_ptr<const engine::Sprite> Back(int size);
  // An edge button's tab: a box whose corners are round on the side facing
  // into the screen only, the other side lying flush along the edge.
  static std::shared_ptr<const engine::Sprite> Tab(int width, int height, float cornerRadius, bool onTheLeftEdge);
};

}  // namespace game
