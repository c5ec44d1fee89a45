// Laying out text with the bundled font: alignment, wrapping, line breaks,
// UTF-8, and the errors of a font that cannot be read.
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/render/font_atlas.h"
#include "tests/engine/render/bundled_font.h"

namespace engine {
namespace {

// Lays strings out with one font, loaded once for the suite, and judges the result by the box
// round the glyph quads rather than by single positions, with a few units of slack. Most layouts
// share one fixed rectangle; the wrapping test adds a far wider one as its one-line reference.
// UTF-8 decoding, glyph lookup and load errors are checked directly, without a layout.
struct Extent {
  float minX = 1e9f;
  float minY = 1e9f;
  float maxX = -1e9f;
  float maxY = -1e9f;
};

// The bounds start inside out so that the first glyph replaces them. With no glyphs they stay so,
// and a width comes to about -2e9: a check for a minimum size catches that, a check for a maximum
// does not.
Extent ExtentOf(const std::vector<PlacedGlyph>& glyphs) {
  Extent e;
  for (const PlacedGlyph& g : glyphs) {
    e.minX = std::min(e.minX, g.quad.xMin());
    e.minY = std::min(e.minY, g.quad.yMin());
    e.maxX = std::max(e.maxX, g.quad.xMax());
    e.maxY = std::max(e.maxY, g.quad.yMax());
  }
  return e;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    font = FontAtlas::Load(testing::BundledFont(), error);
    ASSERT_TRUE(font.has_value()) << error;
  }
  static void TearDownTestSuite() { font.reset(); }

  static std::vector<PlacedGlyph> Lay(std::string_view text, const TextStyle& style) {
    return LayoutText(*font, text, area, style);
  }

  static inline std::optional<FontAtlas> font;
  // Spans x 100 to 400 and y 200 to 320, with y growing upwards, so Top means near 320. Its corner
  // is off the origin, so a layout that ignored the rectangle's position would fall outside it.
  static constexpr Rect area{100.0f, 200.0f, 300.0f, 120.0f};
};

TEST_F(TextLayoutTest, AlignsTheTextInsideItsRectangle) {
  struct Case {
    TextStyle::Horizontal horizontal;
    TextStyle::Vertical vertical;
  };
  for (const Case c : {Case{TextStyle::Horizontal::Left, TextStyle::Vertical::Top},
                       Case{TextStyle::Horizontal::Center, TextStyle::Vertical::Middle},
                       Case{TextStyle::Horizontal::Right, TextStyle::Vertical::Bottom}}) {
    TextStyle style;
    style.fontSize = 30.0f;
    style.horizontal = c.horizontal;
    style.vertical = c.vertical;
    const Extent e = ExtentOf(Lay("Kagee", style));
    const std::string label = "alignment " + std::to_string(static_cast<int>(c.horizontal)) + "/" +
                              std::to_string(static_cast<int>(c.vertical));
    EXPECT_GT(e.maxX - e.minX, 60.0f) << label;
    EXPECT_LT(e.maxY - e.minY, 30.0f) << label;
    EXPECT_GE(e.minX, area.xMin() - 1.0f) << label;
    EXPECT_LE(e.maxX, area.xMax() + 1.0f) << label;
    EXPECT_GE(e.minY, area.yMin() - 1.0f) << label;
    EXPECT_LE(e.maxY, area.yMax() + 1.0f) << label;
    switch (c.horizontal) {
      case TextStyle::Horizontal::Left: EXPECT_LT(e.minX - area.xMin(), 5.0f) << label; break;
      case TextStyle::Horizontal::Center:
        EXPECT_NEAR((e.minX + e.maxX) * 0.5f, area.center().x, 3.0f) << label;
        // Middle is checked here because it is paired with Center above; a Center case with
        // another vertical setting would fail on this line.
        EXPECT_NEAR((e.minY + e.maxY) * 0.5f, area.center().y, 6.0f) << label;
        break;
      case TextStyle::Horizontal::Right: EXPECT_LT(area.xMax() - e.maxX, 5.0f) << label; break;
    }
    if (c.vertical == TextStyle::Vertical::Top) {
      EXPECT_LT(area.yMax() - e.maxY, 10.0f) << label;
    }
    if (c.vertical == TextStyle::Vertical::Bottom) {
      EXPECT_LT(e.minY - area.yMin(), 10.0f) << label;
    }
  }
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksAtNewLines) {
  TextStyle style;
  style.fontSize = 40.0f;
  const std::string text = "Shadows on the wall";
  const Extent oneLine = ExtentOf(LayoutText(*font, text, {0.0f, 0.0f, 2000.0f, 100.0f}, style));
  const Extent wrapped = ExtentOf(Lay(text, style));
  EXPECT_GT(oneLine.maxX - oneLine.minX, area.width) << "too wide for the area on one line";
  EXPECT_LE(wrapped.maxX, area.xMax() + 1.0f) << "wrapped inside the width";
  // At size 40 the wrapped box must be more than 36 units taller than the single line.
  EXPECT_GT(wrapped.maxY - wrapped.minY, oneLine.maxY - oneLine.minY + 0.9f * style.fontSize)
      << "on more than one line";

  // Stays off for the rest of the test, so the break between A and B below comes from the newline
  // and not from wrapping.
  style.wrap = false;
  const Extent unwrapped = ExtentOf(Lay(text, style));
  EXPECT_GT(unwrapped.maxX, area.xMax()) << "runs out of the area rather than hiding";

  const Extent broken = ExtentOf(Lay("A\nB", style));
  EXPECT_GT(broken.maxY - broken.minY, style.fontSize) << "a line break always breaks";
  // Spaces draw nothing but move the pen.
  EXPECT_EQ(Lay("a b", style).size(), 2u);
  EXPECT_GT(ExtentOf(Lay("a  b", style)).maxX, ExtentOf(Lay("a b", style)).maxX);
}

TEST_F(TextLayoutTest, ReadsUtf8AndDrawsUnknownCharactersAsAQuestionMark) {
  // The bytes 0xC3 0xA9 give (3 << 6) + 41 = 233, which is U+00E9.
  EXPECT_EQ(DecodeUtf8("Caf\xc3\xa9 \xe2\x82\xac"), U"Caf\u00e9 \u20ac");
  EXPECT_EQ(DecodeUtf8("a\xc3"), U"a\ufffd") << "a sequence cut short";
  // The literal is split because a hex escape takes in the hex digits that follow it, and b is
  // one.
  EXPECT_EQ(DecodeUtf8("\xff" "b"), U"\ufffdb") << "a byte that starts nothing";
  EXPECT_EQ(DecodeUtf8("\xc3(x"), U"\ufffd(x") << "a lead byte without its continuation";

  EXPECT_NE(font->Find(U'\u00e9').uv, font->Find(U'?').uv) << "Latin-1 is baked";
  EXPECT_EQ(font->Find(U'\u4e2d').uv, font->Find(U'?').uv) << "what is not baked reads as '?'";
}

TEST(FontAtlasTest, AFontThatCannotBeReadIsAnError) {
  std::string error;
  EXPECT_FALSE(FontAtlas::Load("/nonexistent/font.ttf", error).has_value());
  EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
  // A file that can be opened but not parsed, to reach the second error; the source must be
  // readable at this path when the test runs.
  EXPECT_FALSE(FontAtlas::Load(__FILE__, error).has_value()) << "this source is no font";
  EXPECT_NE(error.find("is not a TrueType font"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
