// FontAtlas: a TrueType font baked once into a texture of glyphs (white, the
// coverage in alpha), with each glyph's place in it and its metrics. Text of
// any size is drawn from the one bake, scaled; the texture is mipmapped when
// drawn, so small text stays smooth.
//
// Baked: printable ASCII, Latin-1, and the typographic marks a game's texts
// use (dashes, quotes, ellipsis, the euro sign). A character outside
// them draws as '?'.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/graphics/texture2d.h"
#include "engine/math/rect.h"

namespace engine {

class FontAtlas {
 public:
  struct Glyph {
    Rect quad;  // around the pen position on the baseline, y up, in baked pixels
    Rect uv;    // its part of the texture
    float advance = 0.0f;
  };

  static constexpr float kBakedPixelHeight = 64.0f;

  // The font in `file`; nothing, with `error` saying why, when it cannot be
  // read or baked.
  static std::optional<FontAtlas> Load(const std::filesystem::path& file, std::string& error);

  // In baked pixels: the top of the tallest glyph above the baseline, the
  // bottom of the lowest below it (negative), and the gap between lines.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineGap() const { return lineGap_; }
  // The glyph of `character`, or that of '?' for one that was not baked.
  const Glyph& Find(char32_t character) const;
  const Texture2D& texture() const { return texture_; }

 private:
  FontAtlas() = default;

  Texture2D texture_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineGap_ = 0.0f;
};

}  // namespace engine
