// PolaroidArt: the pictures of the reward card and the pack bar, drawn by
// code in the engine's flat style (SpritePainter). Sizes are in pixels; a
// side below one pixel is refused with std::invalid_argument naming the
// picture. The card keeps its own colours (shown untinted); the marker's dot
// is white and grey, to be tinted by the image that shows it.
#pragma once

#include <memory>

#include "engine/graphics/sprite.h"

namespace game {

class PolaroidArt {
 public:
  // Where the photo sits on a card: its margin on three sides, and the
  // deeper strip left below it for the stars.
  struct FrameLayout {
    int width = 220;
    int height = 266;
    int margin = 14;
    int bottom = 64;
  };

  // The card: warm white paper with softly rounded corners and a thin edge,
  // the photo window in the pale blue of a sky behind the sticker.
  static std::shared_ptr<const engine::Sprite> Frame(const FrameLayout& layout);
  // A marker's dot on the bar: a disc with a darker band inside its rim, so
  // that tinted it reads against the bar's fill.
  static std::shared_ptr<const engine::Sprite> MarkerDot(int size);
  // The round badge a pack's icon stands on, white with a grey rim.
  static std::shared_ptr<const engine::Sprite> IconBadge(int size);
};

}  // namespace game
