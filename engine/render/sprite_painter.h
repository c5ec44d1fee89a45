// SpritePainter: paints flat shapes, given by their signed distance, into a
// picture and makes it a sprite. Each shape is laid over what is there with
// one pixel of soft edge, so outlines are smooth at any size.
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

  // A transparent picture; both sides at least one pixel (asserted).
  SpritePainter(int width, int height);

  void Fill(const Shape& shape, const Color& color);
  // The picture so far as a sprite; painting may go on for another.
  std::shared_ptr<const Sprite> Finish(std::string name) const;

 private:
  Texture2D picture_;
};

}  // namespace engine
