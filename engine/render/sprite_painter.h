// SpritePainter: paints flat shapes, given by their signed distance, into a
// picture and makes it a sprite. Each shape is laid over what is there with
// one pixel of soft edge, so outlines are smooth at any size. The engine's
// own shapes (SpriteFactory) and the game's icons are all painted this way.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class SpritePainter {
 public:
  // The distance to a shape from a point, in pixels from the picture's bottom-left.
  using Shape = std::function<float(const Vector2&)>;

  // A transparent picture for the sprite `name`. A side below one pixel is
  // refused with std::invalid_argument naming the sprite.
  SpritePainter(std::string name, int width, int height);

  void Fill(const Shape& shape, const Color& color);
  // The picture so far as the named sprite; painting may go on for another.
  std::shared_ptr<const Sprite> Finish() const;

 private:
  std::string name_;
  Texture2D picture_;
};

}  // namespace engine
