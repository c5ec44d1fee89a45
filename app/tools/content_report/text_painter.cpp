/*
 * Draws text by sampling the font atlas. Write has the engine place the glyphs, then visits the
 * pixels under each glyph's quad and blends the colour in by the share that Coverage returns.
 * Glyphs are drawn one after another, so where quads overlap the later blends over the earlier.
 */
#include "app/tools/content_report/text_painter.h"

#include <algorithm>
#include <cmath>


namespace tools {

namespace {

// Samples across each pixel, in both directions: a glyph baked at 64 pixels
// and written at 14 is four or five atlas texels to a pixel.
constexpr int kSamples = 4;

}  // namespace

void TextPainter::Write(engine::Texture2D& picture, std::string_view text, const engine::Rect& area, float fontSize,
                        const engine::Color& color, engine::TextStyle::Horizontal alignment) const {
  engine::TextStyle style;
  style.horizontal = alignment;
  style.fontSize = fontSize;
  style.wrap = false;
  for (const engine::PlacedGlyph& glyph : engine::LayoutText(font_, text, area, style)) {
    // Rounded outward to take in pixels the quad only partly covers, then clipped to the picture,
    // so text running past an edge is cut off there.
    const int x0 = std::max(0, static_cast<int>(std::floor(glyph.quad.xMin())));
    const int y0 = std::max(0, static_cast<int>(std::floor(glyph.quad.yMin())));
    const int x1 = std::min(picture.width(), static_cast<int>(std::ceil(glyph.quad.xMax())));
    const int y1 = std::min(picture.height(), static_cast<int>(std::ceil(glyph.quad.yMax())));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        // The colour's alpha scales the coverage, so a half-transparent ink reaches at most half
        // strength.
        const float coverage = Coverage(glyph.quad, glyph.uv, x, y) * color.a;
        if (coverage > 0.0f) picture.SetPixel(x, y, engine::Color::Lerp(picture.GetPixel(x, y), color, coverage));
      }
    }
  }
}

float TextPainter::Coverage(const engine::Rect& quad, const engine::Rect& uv, int x, int y) const {
  const engine::Texture2D& atlas = font_.texture();
  float sum = 0.0f;
  for (int sy = 0; sy < kSamples; ++sy) {
    for (int sx = 0; sx < kSamples; ++sx) {
      // Samples sit at the centres of a 4 by 4 grid: 0.125, 0.375, 0.625 and 0.875 into the pixel.
      const engine::Vector2 point(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                                  static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples);
      // A sample outside the quad adds nothing but still counts in the mean, which softens the
      // glyph's border.
      if (!quad.Contains(point)) continue;
      // The atlas's rows run from the bottom up, as its uv rectangles do.
      const float u = uv.x + (point.x - quad.x) / quad.width * uv.width;
      const float v = uv.y + (point.y - quad.y) / quad.height * uv.height;
      // A coordinate of 1 would give an index one past the last texel, so it is clamped.
      const int tx = std::clamp(static_cast<int>(u * static_cast<float>(atlas.width())), 0, atlas.width() - 1);
      const int ty = std::clamp(static_cast<int>(v * static_cast<float>(atlas.height())), 0, atlas.height() - 1);
      sum += static_cast<float>(atlas.pixels32()[static_cast<std::size_t>(ty * atlas.width() + tx)].a) / 255.0f;
    }
  }
  // Four fully opaque samples of the 16 give 0.25.
  return sum / (kSamples * kSamples);
}

}  // namespace tools
