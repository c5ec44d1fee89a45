// Laying out a text in a rectangle: the glyph quads of a UTF-8 string, line
// by line, aligned horizontally and vertically, wrapped at spaces to the
// rectangle's width when asked. Explicit line breaks ('\n') always break.
// Nothing is clipped: a text longer than its rectangle runs out of it, as an
// interface text does, so a layout fault shows instead of hiding.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace engine {

class FontAtlas;

struct TextStyle {
  enum class Horizontal { Left, Center, Right };
  enum class Vertical { Top, Middle, Bottom };

  float fontSize = 14.0f;  // the font's full height, descender to ascender, in the rectangle's units
  Horizontal horizontal = Horizontal::Left;
  Vertical vertical = Vertical::Top;
  float lineSpacing = 1.0f;
  bool wrap = true;
};

struct PlacedGlyph {
  Rect quad;  // in the units of the rectangle
  Rect uv;
};

std::vector<PlacedGlyph> LayoutText(const FontAtlas& font, std::string_view utf8, const Rect& area,
                                    const TextStyle& style);

// The characters of a UTF-8 string; a malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace engine
