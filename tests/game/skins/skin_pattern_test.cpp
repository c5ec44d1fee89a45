// The skin patterns tile without a seam (they wrap round every finger),
// show both their colours, and paint the same tile every time; the preview
// shows the material on a transparent square.
#include "game/skins/skin_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/skins/skin_preview.h"

namespace game {
namespace {

using engine::Color;

// Paints pattern tiles and preview pictures in memory and judges them pixel by pixel. Each kind in
// the table goes through two tests: one compares the step across the tile's edges with the steps
// inside it, the other looks for the two colours and paints the tile again to compare the pixels.
// The preview test then paints a matt, a shiny and a checked material and looks at alpha,
// brightness and colour. The reddish base and bluish accent lie 1.6 apart by Difference, so no
// pixel can be within 0.3 of both.
constexpr Color kBase{0.9f, 0.2f, 0.2f, 1.0f};
constexpr Color kAccent{0.1f, 0.3f, 0.9f, 1.0f};

// Sums the three channel differences and leaves alpha out. With channels from 0 to 1 the result
// runs from 0 to 3.
float Difference(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct PatternCase {
  SkinPatternKind kind;
  const char* name;
  bool showsBothColours;  // the others mark the base with brightness or specks
};

void PrintTo(const PatternCase& pattern, std::ostream* out) { *out << pattern.name; }

const PatternCase kPatterns[] = {
    {SkinPatternKind::Stripes, "stripes", true}, {SkinPatternKind::Dots, "dots", true},
    {SkinPatternKind::Checks, "checks", true},   {SkinPatternKind::TwoTone, "twoTone", true},
    {SkinPatternKind::Marble, "marble", true},   {SkinPatternKind::Brushed, "brushed", false},
    {SkinPatternKind::Glitter, "glitter", true}, {SkinPatternKind::Starry, "starry", false},
};

class SkinPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(SkinPatternTest, TilesWithoutASeamEitherWay) {
  const auto tile = SkinPattern{GetParam().kind, kBase, kAccent}.Paint("tile");
  ASSERT_NE(tile, nullptr);
  const int last = SkinPattern::kTileSize - 1;
  // The step across the tile's edge is no sharper than steps inside it.
  float inside = 0.0f;
  float across = 0.0f;
  for (int i = 0; i <= last; ++i) {
    // Stops before `last` because the body reads j + 1. The pair from `last` back to 0 is the seam
    // and goes into `across` instead.
    for (int j = 0; j < last; ++j) {
      inside = std::max({inside, Difference(tile->GetPixel(j, i), tile->GetPixel(j + 1, i)),
                         Difference(tile->GetPixel(i, j), tile->GetPixel(i, j + 1))});
    }
    across = std::max({across, Difference(tile->GetPixel(last, i), tile->GetPixel(0, i)),
                       Difference(tile->GetPixel(i, last), tile->GetPixel(i, 0))});
  }
  // The limit is the sharpest step inside the tile, so a hard-edged pattern may change colour
  // right at its border. What fails is an edge sharper than anything within, beyond a margin of
  // 0.02.
  EXPECT_LE(across, inside + 0.02f);
}

TEST_P(SkinPatternTest, ShowsItsColoursAndPaintsTheSameTileEveryTime) {
  const SkinPattern pattern{GetParam().kind, kBase, kAccent};
  const auto tile = pattern.Paint("tile");
  ASSERT_NE(tile, nullptr);
  // Starts at the largest distance Difference can give for channels from 0 to 1, so the first
  // pixel can only lower it or leave it.
  float nearestBase = 3.0f;
  float nearestAccent = 3.0f;
  for (const Color& pixel : tile->GetPixels()) {
    nearestBase = std::min(nearestBase, Difference(pixel, kBase));
    nearestAccent = std::min(nearestAccent, Difference(pixel, kAccent));
  }
  EXPECT_LT(nearestBase, 0.3f) << "the base colour shows";
  if (GetParam().showsBothColours) {
    EXPECT_LT(nearestAccent, 0.3f) << "the accent shows";
  }
  // Painted under another name on purpose: the pixels must depend on the pattern alone.
  EXPECT_EQ(pattern.Paint("again")->pixels32(), tile->pixels32());
  EXPECT_EQ(SkinPattern::KindNamed(GetParam().name), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SkinPatternTest, ::testing::ValuesIn(kPatterns),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(SkinPatternTest, APlainSkinHasNoTileAndAnUnknownNameNoKind) {
  // The extra parentheses are needed, since the preprocessor would otherwise split the macro's
  // arguments at the commas inside the braces.
  EXPECT_EQ((SkinPattern{SkinPatternKind::Plain, kBase, kAccent}.Paint("plain")), nullptr);
  EXPECT_FALSE(SkinPattern::KindNamed("Stripes")) << "names are exact";
  EXPECT_FALSE(SkinPattern::KindNamed(""));
}

TEST(SkinPreviewTest, ShowsTheMaterialOnATransparentSquareAndItsSheenAsAHighlight) {
  engine::Material matt;
  matt.color = kBase;
  const engine::Texture2D picture = SkinPreview::Paint(matt, "matt", 64);
  EXPECT_EQ(picture.GetPixel(0, 0).a, 0.0f);
  EXPECT_EQ(picture.GetPixel(63, 63).a, 0.0f);
  const Color middle = picture.GetPixel(32, 32);
  EXPECT_EQ(middle.a, 1.0f);
  EXPECT_GT(middle.r, middle.b) << "in the material's colour";

  engine::Material shiny = matt;
  // The copy differs from `matt` in its sheen alone, so any gain in brightness comes from that.
  shiny.sheen = 1.0f;
  const engine::Texture2D shinyPicture = SkinPreview::Paint(shiny, "shiny", 64);
  auto brightest = [](const engine::Texture2D& texture) {
    float most = 0.0f;
    for (const Color& pixel : texture.GetPixels()) most = std::max(most, pixel.r + pixel.g + pixel.b);
    return most;
  };
  EXPECT_GT(brightest(shinyPicture), brightest(picture) + 0.3f);

  engine::Material checked;
  checked.pattern = SkinPattern{SkinPatternKind::Checks, kBase, kAccent}.Paint("checks");
  checked.patternTile = 0.01f;
  const engine::Texture2D checkedPicture = SkinPreview::Paint(checked, "checked", 64);
  int reddish = 0;
  int bluish = 0;
  for (const Color& pixel : checkedPicture.GetPixels()) {
    // Leaves out the transparent surround and any partly transparent pixels, so only fully opaque
    // ones are counted.
    if (pixel.a < 1.0f) continue;
    // Base has more red than blue and accent the reverse. Comparing the channels, not whole
    // colours, leaves room for shading.
    reddish += pixel.r > pixel.b ? 1 : 0;
    bluish += pixel.b > pixel.r ? 1 : 0;
  }
  EXPECT_GT(reddish, 100);
  EXPECT_GT(bluish, 100);
}

}  // namespace
}  // namespace game
