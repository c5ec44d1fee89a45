// TextPainter: writes text into a picture on the CPU, from the glyphs of the
// engine's font atlas laid out by the engine's own text layout, each pixel
// taking the glyphs' coverage over its area. The report has no renderer to
// draw its labels with.
#pragma once

#include <string_view>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/font_atlas.h"
#include "engine/render/text_layout.h"

namespace tools {

class TextPainter {
 public:
  explicit TextPainter(const engine::FontAtlas& font) : font_(font) {}

  // One line at the top of `area` (pixels from the picture's bottom left),
  // from its left edge or up to its right one, `fontSize` pixels high,
  // blended over what is there.
  void Write(engine::Texture2D& picture, std::string_view text, const engine::Rect& area, float fontSize,
             const engine::Color& color,
             engine::TextStyle::Horizontal alignment = engine::TextStyle::Horizontal::Left) const;

 private:
  // The glyph's coverage of the picture's pixel (x, y) under its quad.
  float Coverage(const engine::Rect& quad, const engine::Rect& uv, int x, int y) const;

  const engine::FontAtlas& font_;
};

}  // namespace tools
