/*
 * Turns signed distances into pixel coverage and blends each shape over the earlier ones, so the
 * order of Fill calls decides what lies on top.
 */
#include "engine/render/sprite_painter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

// A transparent picture, once both its sides are known to hold a pixel.
Texture2D BlankPicture(const std::string& name, int width, int height) {
  if (width < 1 || height < 1) {
    throw std::invalid_argument(
        fmt::format("sprite '{0}': needs at least one pixel a side, got {1} x {2}", name, width, height));
  }
  Texture2D picture("", width, height);
  // White even where transparent, so linear filtering at the rim of a white shape mixes in no
  // darker colour.
  std::fill(picture.pixels32().begin(), picture.pixels32().end(), Color32{255, 255, 255, 0});
  return picture;
}

}  // namespace

// BlankPicture reads name_, so name_ must stay declared before picture_.
SpritePainter::SpritePainter(std::string name, int width, int height)
    : name_(std::move(name)), picture_(BlankPicture(name_, width, height)) {}

void SpritePainter::Fill(const Shape& shape, const Color& color) {
  for (int y = 0; y < picture_.height(); ++y) {
    for (int x = 0; x < picture_.width(); ++x) {
      // Sampled at the pixel's centre: a distance of -0.5 or less covers it fully, 0 covers half
      // and 0.5 or more nothing.
      const float coverage = std::clamp(0.5f - shape(Vector2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      // "Over" in straight alpha: the shape's share, then what shows through it.
      const Color below = picture_.GetPixel(x, y);
      const float alpha = color.a * coverage;
      const float outAlpha = alpha + below.a * (1.0f - alpha);
      const auto mixChannel = [&](float top, float bottom) {
        // Half-opaque paint over a half-opaque pixel gives outAlpha 0.75, with the new colour
        // weighing 2/3 and the old 1/3. The test avoids 0 / 0 when transparent paint meets a
        // transparent pixel.
        return outAlpha > 0.0f ? (top * alpha + bottom * below.a * (1.0f - alpha)) / outAlpha : 0.0f;
      };
      picture_.SetPixel(x, y, {mixChannel(color.r, below.r), mixChannel(color.g, below.g),
                               mixChannel(color.b, below.b), outAlpha});
    }
  }
}

std::shared_ptr<const Sprite> SpritePainter::Finish() const {
  Texture2D named(name_, picture_.width(), picture_.height());
  named.pixels32() = picture_.pixels32();
  return std::make_shared<const Sprite>(name_, std::make_shared<const Texture2D>(std::move(named)));
}

}  // namespace engine
