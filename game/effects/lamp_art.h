// LampArt: the hanging lamp's pictures, painted by code, white on clear to
// be tinted by their images: the shade, a dome with a rim, and the glow under
// it in a few frames that swell and shrink a little, for a flipbook.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/sprite.h"

namespace game {

class LampArt {
 public:
  static constexpr int GLOW_FRAMES = 4;

  static std::shared_ptr<const engine::Sprite> Shade(int width, int height);
  // GLOW_FRAMES frames of a soft round glow, brightest in its middle.
  static std::vector<std::shared_ptr<const engine::Sprite>> Glow(int size);
};

}  // namespace game
