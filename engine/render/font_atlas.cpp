#include "engine/render/font_atlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/data/whole_file.h"

namespace engine {
namespace {

// The glyphs are packed into rows this wide, as many as they need up to the
// square; the texture keeps only the rows used (about a third of it for the
// bundled font), rounded up so that the first mip levels halve evenly.
constexpr int kAtlasWidth = 1024;
constexpr int kMostRows = 1024;
constexpr int kRowMultiple = 64;

struct CodepointRange {
  char32_t first;
  int count;
};

constexpr std::array<CodepointRange, 6> kBakedRanges{{
    {0x20, 0x7f - 0x20},    // printable ASCII
    {0xa0, 0x100 - 0xa0},   // Latin-1
    {0x2013, 2},            // en and em dash
    {0x2018, 6},            // single and double quotes
    {0x2026, 1},            // ellipsis
    {0x20ac, 1},            // euro
}};

}  // namespace

std::optional<FontAtlas> FontAtlas::Load(const std::filesystem::path& file, std::string& error) {
  std::string problem;
  const std::optional<std::string> bytes = ReadWholeFile(file, problem);
  if (!bytes) {
    error = "Font '" + file.string() + "' could not be read (" + problem + ")";
    return std::nullopt;
  }
  const auto* const data = reinterpret_cast<const unsigned char*>(bytes->data());
  // stb_truetype trusts its input beyond the file's signature: the game
  // reads only the font it ships, and anything else must fail right here.
  constexpr std::size_t kSmallestHeader = 12;
  const int offset = bytes->size() >= kSmallestHeader ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
  stbtt_fontinfo font;
  if (offset < 0 || stbtt_InitFont(&font, data, offset) == 0) {
    error = "Font '" + file.string() + "' is not a TrueType font";
    return std::nullopt;
  }

  std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasWidth) * kMostRows);
  stbtt_pack_context packer;
  stbtt_PackBegin(&packer, coverage.data(), kAtlasWidth, kMostRows, 0, 1, nullptr);
  std::vector<std::vector<stbtt_packedchar>> packed;
  std::vector<stbtt_pack_range> ranges;
  for (const CodepointRange& range : kBakedRanges) packed.emplace_back(static_cast<std::size_t>(range.count));
  for (std::size_t i = 0; i < kBakedRanges.size(); ++i) {
    ranges.push_back({kBakedPixelHeight, static_cast<int>(kBakedRanges[i].first), nullptr, kBakedRanges[i].count,
                      packed[i].data(), 0, 0});
  }
  const int fitted = stbtt_PackFontRanges(&packer, data, 0, ranges.data(), static_cast<int>(ranges.size()));
  stbtt_PackEnd(&packer);
  if (fitted == 0) {
    error = "Font '" + file.string() + "' does not fit its atlas at " + std::to_string(kBakedPixelHeight) + " px";
    return std::nullopt;
  }

  int rowsUsed = 1;
  for (const std::vector<stbtt_packedchar>& range : packed)
    for (const stbtt_packedchar& c : range) rowsUsed = std::max(rowsUsed, static_cast<int>(c.y1));
  const int rows = std::min((rowsUsed + kRowMultiple - 1) / kRowMultiple * kRowMultiple, kMostRows);

  FontAtlas atlas;
  atlas.texture_ = Texture2D(file.stem().string(), kAtlasWidth, rows);
  // The packer writes rows from the top; textures keep them from the bottom.
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < kAtlasWidth; ++x) {
      const unsigned char alpha = coverage[static_cast<std::size_t>(y) * kAtlasWidth + static_cast<std::size_t>(x)];
      atlas.texture_.pixels32()[static_cast<std::size_t>(rows - 1 - y) * kAtlasWidth + static_cast<std::size_t>(x)] =
          Color32{255, 255, 255, alpha};
    }
  }
  const float width = kAtlasWidth;
  const auto height = static_cast<float>(rows);
  for (std::size_t i = 0; i < kBakedRanges.size(); ++i) {
    for (int k = 0; k < kBakedRanges[i].count; ++k) {
      const stbtt_packedchar& c = packed[i][static_cast<std::size_t>(k)];
      Glyph glyph;
      glyph.quad = Rect::MinMaxRect(c.xoff, -c.yoff2, c.xoff2, -c.yoff);
      glyph.uv = Rect::MinMaxRect(c.x0 / width, 1.0f - c.y1 / height, c.x1 / width, 1.0f - c.y0 / height);
      glyph.advance = c.xadvance;
      atlas.glyphs_.emplace(kBakedRanges[i].first + static_cast<char32_t>(k), glyph);
    }
  }
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
  const float scale = stbtt_ScaleForPixelHeight(&font, kBakedPixelHeight);
  atlas.ascent_ = static_cast<float>(ascent) * scale;
  atlas.descent_ = static_cast<float>(descent) * scale;
  atlas.lineGap_ = static_cast<float>(lineGap) * scale;
  return atlas;
}

const FontAtlas::Glyph& FontAtlas::Find(char32_t character) const {
  const auto found = glyphs_.find(character);
  return found != glyphs_.end() ? found->second : glyphs_.at(U'?');
}

}  // namespace engine
