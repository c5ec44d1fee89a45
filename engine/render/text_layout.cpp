/*
 * Turns a string into placed glyph quads in stages: DecodeUtf8 yields code points, BreakLines cuts
 * them into lines with their widths, and LayoutText aligns the lines and places the glyphs. Widths
 * are summed in baked pixels, so the area's width is divided by the scale before wrapping and line
 * widths are multiplied by it afterwards. BreakLines returns at least one line even for an empty
 * text, which the block height relies on. Heights grow upwards, so baselines start near the top
 * and step down.
 */
#include "engine/render/text_layout.h"

#include <string>

#include "engine/render/font_atlas.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;

struct Line {
  std::u32string characters;
  float width = 0.0f;  // in baked pixels
};

float Advance(const FontAtlas& font, char32_t c) { return font.Find(c).advance; }

float WidthOf(const FontAtlas& font, std::u32string_view text) {
  float width = 0.0f;
  for (const char32_t c : text) width += Advance(font, c);
  return width;
}

// Breaks one paragraph into lines no wider than `maxWidth` (baked pixels),
// at spaces; a word wider than the line stands alone on its own line.
void WrapParagraph(const FontAtlas& font, std::u32string_view paragraph, float maxWidth, std::vector<Line>& lines) {
  Line line;
  std::size_t start = 0;
  while (start <= paragraph.size()) {
    const std::size_t space = paragraph.find(U' ', start);
    const std::size_t end = space == std::u32string_view::npos ? paragraph.size() : space;
    const std::u32string_view word = paragraph.substr(start, end - start);
    const float wordWidth = WidthOf(font, word);
    const float spaceWidth = line.characters.empty() ? 0.0f : Advance(font, U' ');
    // The first test keeps a word wider than the line from pushing an empty line ahead of itself.
    if (!line.characters.empty() && line.width + spaceWidth + wordWidth > maxWidth) {
      lines.push_back(std::move(line));
      // Moving from the line leaves its width as it was, so it has to be reset.
      line = Line{};
    }
    if (!line.characters.empty()) {
      line.characters += U' ';
      line.width += Advance(font, U' ');
    }
    line.characters += word;
    line.width += wordWidth;
    // This is the loop's real exit. After a trailing space, start equals the size and one last
    // empty word is handled.
    if (space == std::u32string_view::npos) break;
    start = space + 1;
  }
  // An empty paragraph still adds a line, so blank lines keep their height.
  lines.push_back(std::move(line));
}

std::vector<Line> BreakLines(const FontAtlas& font, std::u32string_view text, float maxWidth, bool wrap) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t newline = text.find(U'\n', start);
    const std::u32string_view paragraph =
        text.substr(start, newline == std::u32string_view::npos ? std::u32string_view::npos : newline - start);
    if (wrap && maxWidth > 0.0f) {
      WrapParagraph(font, paragraph, maxWidth, lines);
    } else {
      lines.push_back({std::u32string(paragraph), WidthOf(font, paragraph)});
    }
    if (newline == std::u32string_view::npos) break;
    start = newline + 1;
  }
  return lines;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string decoded;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one,
    // such as a stray continuation byte.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
      decoded += kReplacement;
      ++i;
      continue;
    }
    // Keeps the lead's payload bits. For E2 82 AC that is 2, and the two following bytes bring it
    // to 0x82 and then 0x20AC.
    char32_t value = length == 1 ? lead : lead & (0x7f >> length);
    bool wellFormed = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      wellFormed = wellFormed && (next & 0xc0) == 0x80;
      value = (value << 6) | (next & 0x3f);
    }
    decoded += wellFormed ? value : kReplacement;
    // After a malformed sequence only the lead is skipped, so a valid character right behind it is
    // still read.
    i += wellFormed ? static_cast<std::size_t>(length) : 1;
  }
  return decoded;
}

std::vector<PlacedGlyph> LayoutText(const FontAtlas& font, std::string_view utf8, const Rect& area,
                                    const TextStyle& style) {
  std::vector<PlacedGlyph> placed;
  // Also turns away NaN, and keeps the scale below from being a zero divisor.
  if (!(style.fontSize > 0.0f)) return placed;
  const float scale = style.fontSize / FontAtlas::kBakedPixelHeight;
  const std::vector<Line> lines = BreakLines(font, DecodeUtf8(utf8), area.width / scale, style.wrap);

  const float ascent = font.ascent() * scale;
  const float descent = font.descent() * scale;
  const float lineStep = (font.ascent() - font.descent() + font.lineGap()) * scale * style.lineSpacing;
  // Line spacing counts only between baselines, so a single line is as high as ascent less descent
  // whatever the spacing.
  const float blockHeight = ascent - descent + lineStep * static_cast<float>(lines.size() - 1);
  float baseline = area.yMax() - ascent;
  // With an area 100 high and a block of 40, Middle lowers the first baseline by 30 and Bottom by
  // 60. A block that is too tall makes the difference negative and moves it up instead.
  if (style.vertical == TextStyle::Vertical::Middle) baseline -= (area.height - blockHeight) * 0.5f;
  if (style.vertical == TextStyle::Vertical::Bottom) baseline -= area.height - blockHeight;

  for (const Line& line : lines) {
    const float width = line.width * scale;
    float pen = area.xMin();
    if (style.horizontal == TextStyle::Horizontal::Center) pen += (area.width - width) * 0.5f;
    if (style.horizontal == TextStyle::Horizontal::Right) pen += area.width - width;
    for (const char32_t c : line.characters) {
      const FontAtlas::Glyph& glyph = font.Find(c);
      // A glyph without a visible quad places nothing, but the pen still advances past it.
      if (glyph.quad.width > 0.0f && glyph.quad.height > 0.0f) {
        placed.push_back({{pen + glyph.quad.x * scale, baseline + glyph.quad.y * scale, glyph.quad.width * scale,
                           glyph.quad.height * scale},
                          glyph.uv});
      }
      pen += glyph.advance * scale;
    }
    baseline -= lineStep;
  }
  return placed;
}

}  // namespace engine
