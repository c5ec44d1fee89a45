#include "engine/render/sprite_painter.h"

#include <algorithm>
#include <cassert>

namespace engine {

SpritePainter::SpritePainter(int width, int height) : picture_("", width, height) {
  assert(width > 0 && height > 0);
  std::fill(picture_.pixels32().begin(), picture_.pixels32().end(), Color32{255, 255, 255, 0});
}

void SpritePainter::Fill(const Shape& shape, const Color& color) {
  for (int y = 0; y < picture_.height(); ++y) {
    for (int x = 0; x < picture_.width(); ++x) {
      const float coverage = std::clamp(0.5f - shape(Vector2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      // "Over" in straight alpha: the shape's share, then what shows through it.
      const Color below = picture_.GetPixel(x, y);
      const float alpha = color.a * coverage;
      const float outAlpha = alpha + below.a * (1.0f - alpha);
      const auto mixChannel = [&](float top, float bottom) {
        return outAlpha > 0.0f ? (top * alpha + bottom * below.a * (1.0f - alpha)) / outAlpha : 0.0f;
      };
      picture_.SetPixel(x, y, {mixChannel(color.r, below.r), mixChannel(color.g, below.g),
                               mixChannel(color.b, below.b), outAlpha});
    }
  }
}

std::shared_ptr<const Sprite> SpritePainter::Finish(std::string name) const {
  Texture2D named(name, picture_.width(), picture_.height());
  named.pixels32() = picture_.pixels32();
  return std::make_shared<const Sprite>(std::move(name), std::make_shared<const Texture2D>(std::move(named)));
}

}  // namespace engine
