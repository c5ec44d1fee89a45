// GuideIcons: the pictures of the settings panel's two aids to play, drawn by
// code in the style of the game's own icons (HudIcons): white on
// transparent, to be tinted by the image that shows them, square, `size`
// pixels; a size below one pixel is refused with std::invalid_argument.
#pragma once

#include <memory>

#include "engine/graphics/sprite.h"

namespace game {

class GuideIcons {
 public:
  // "Guide sound": a note with sound waves beside it when `on`, struck through when not.
  static std::shared_ptr<const engine::Sprite> GuideSound(int size, bool on);
  // "High contrast": a ring half filled, the sign of contrast, struck through when not `on`.
  static std::shared_ptr<const engine::Sprite> HighContrast(int size, bool on);
};

}  // namespace game
