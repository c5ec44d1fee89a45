// Interface drawing in a real offscreen window: generated sprites as tinted
// images with their fills, and text from the bundled font, drawn in screen
// pixels over the sky. The picture is saved as interface_parts.png to look at.
#include "engine/render/quad_batch.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/graphics/image_file.h"
#include "engine/render/font_atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_factory.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture_cache.h"
#include "engine/screen/screen.h"
#include "tests/engine/platform/offscreen_window.h"
#include "tests/engine/render/bundled_font.h"

namespace engine {
namespace {

constexpr Color kGreen{0.1f, 0.8f, 0.3f, 1.0f};
constexpr Color kInk{0.1f, 0.1f, 0.2f, 1.0f};

// Counter-clockwise from the bottom-left corner, since y grows upward here. The z of 0 lies inside
// the -1 to 1 depth range that Frame projects.
std::array<Vector3, 4> Corners(const Rect& r) {
  return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
          Vector3(r.xMin(), r.yMax(), 0.0f)};
}

// The bounds leave room around kGreen (0.1, 0.8, 0.3). The limit on red also rejects white or a
// pale sky, whose green alone would pass.
bool IsGreen(const Color& c) { return c.g > 0.7f && c.r < 0.25f && c.b < 0.4f; }

class QuadBatchTest : public testing::OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    // A skip or fatal failure in the base only returns from its own SetUp, so it has to be checked
    // here before anything is built on the window.
    if (IsSkipped() || HasFatalFailure()) return;
    renderer = std::make_unique<Renderer>();
    textures = std::make_unique<TextureCache>();
    batch = std::make_unique<QuadBatch>();
  }
  // Runs after a skipped SetUp too, when the pointers are still null and reset does nothing. The
  // three objects go in reverse order of creation, before the base class takes down its part.
  void TearDown() override {
    batch.reset();
    textures.reset();
    renderer.reset();
    OffscreenWindowTest::TearDown();
  }

  // The sky, then what `draw` adds in screen pixels; the frame read back.
  template <typename Draw>
  Texture2D Frame(Draw draw) {
    renderer->Draw();
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    // One unit is one pixel, with the origin at the bottom left, so the rectangles in the tests
    // use the same coordinates as GetPixel.
    batch->Begin(glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f), QuadBatch::Depth::Ignored);
    // The callable adds its quads through the batch, so it has to run between Begin and End; the
    // pixels are read only after End.
    draw();
    batch->End();
    return renderer->ReadPixels();
  }

  void Image(const Sprite& sprite, const Rect& where, const Color& tint, const ImageFill& fill = {}) {
    batch->Add(textures->Acquire(*sprite.texture()), Corners(where), {0.0f, 0.0f, 1.0f, 1.0f}, tint, fill);
  }

  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<QuadBatch> batch;
};

TEST_F(QuadBatchTest, ImagesShowTheirTintedSpriteWhereTheyStandAndFillAsTold) {
  const auto disc = SpriteFactory::Disc(64);
  const Rect whole{20.0f, 20.0f, 64.0f, 64.0f};
  // Spans x 100 to 164 and y 20 to 84, so the fill turns about (132, 52) and the three probes
  // below sit about 13 pixels diagonally from it.
  const Rect radial{100.0f, 20.0f, 64.0f, 64.0f};
  const Rect bar{20.0f, 120.0f, 140.0f, 20.0f};
  const auto square = SpriteFactory::RoundedRect(32, 32, 0.0f);
  const Texture2D frame = Frame([&] {
    Image(*disc, whole, kGreen);
    Image(*disc, radial, kGreen, {ImageFill::Method::Radial360, 0.25f, 2, true});  // a quarter, from the top, clockwise
    Image(*square, bar, kGreen, {ImageFill::Method::Horizontal, 0.5f, 0, true});
  });

  EXPECT_TRUE(IsGreen(frame.GetPixel(52, 52))) << "the disc's middle";
  // About 44 pixels from the centre (52, 52), while the disc can reach at most 32.
  EXPECT_FALSE(IsGreen(frame.GetPixel(21, 21))) << "the corner of its rectangle, outside the disc";
  EXPECT_FALSE(IsGreen(frame.GetPixel(52, 100))) << "above it";

  EXPECT_TRUE(IsGreen(frame.GetPixel(145, 65))) << "the top-right quarter is filled";
  EXPECT_FALSE(IsGreen(frame.GetPixel(118, 65))) << "the top-left is not";
  EXPECT_FALSE(IsGreen(frame.GetPixel(145, 38))) << "nor the bottom-right";

  // Half of 140 is 70, so the fill ends at x = 90, well away from both probes.
  EXPECT_TRUE(IsGreen(frame.GetPixel(40, 130))) << "the bar's left half";
  EXPECT_FALSE(IsGreen(frame.GetPixel(140, 130))) << "its right half is empty";
}

TEST_F(QuadBatchTest, TextAndTheWholeArtworkSet) {
  std::string error;
  const std::optional<FontAtlas> font = FontAtlas::Load(testing::BundledFont(), error);
  ASSERT_TRUE(font.has_value()) << error;
  const Rect label{10.0f, 250.0f, 160.0f, 60.0f};
  TextStyle style;
  style.fontSize = 36.0f;
  style.horizontal = TextStyle::Horizontal::Center;
  style.vertical = TextStyle::Vertical::Middle;

  const Texture2D frame = Frame([&] {
    const unsigned int atlas = textures->Acquire(font->texture(), TextureCache::Filter::LinearMipmapped);
    for (const PlacedGlyph& glyph : LayoutText(*font, "Kagee", label, style))
      batch->Add(atlas, Corners(glyph.quad), glyph.uv, kInk);
    const std::shared_ptr<const Sprite> artwork[] = {
        SpriteFactory::Ring(64, 0.12f),   SpriteFactory::Star(64),        SpriteFactory::Disc(64),
        SpriteFactory::Star(64, 6, 0.6f), SpriteFactory::Ring(48, 0.3f), SpriteFactory::RoundedRect(96, 48, 14.0f)};
    for (std::size_t i = 0; i < std::size(artwork); ++i) {
      const Texture2D& picture = *artwork[i]->texture();
      // Three to a row, by integer division: i = 4 gives column 1, row 1, so x = 66 and y = 90.
      // The top row ends at y = 198, below the rows scanned for ink.
      const Rect where{10.0f + static_cast<float>(i % 3) * 56.0f, 150.0f - static_cast<float>(i / 3) * 60.0f,
                       static_cast<float>(picture.width()) * 0.75f, static_cast<float>(picture.height()) * 0.75f};
      Image(*artwork[i], where, i == 2 ? Color::white : Color{1.0f, 1.0f, 1.0f, 0.9f});
    }
  });
  // Saved before the ink checks, so the picture is there to look at even when they fail.
  ASSERT_TRUE(SavePng(frame, std::filesystem::read_symlink("/proc/self/exe").parent_path() / "interface_parts.png",
                      error))
      << error;

  // The letters put ink in the label's middle band and none above or below it.
  int inked = 0;
  int strayInk = 0;
  // Covers the label (y 250 to 310) with a margin. The band, rows 263 to 297, is centred on the
  // label's middle at 280.
  for (int y = 240; y < 320; ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const Color c = frame.GetPixel(x, y);
      // Each limit is 0.1 above kInk, so paler pixels on the letters' soft edges count neither as
      // ink nor as stray.
      const bool ink = c.r < 0.2f && c.g < 0.2f && c.b < 0.3f;
      const bool inBand = y > 262 && y < 298;
      (inBand ? inked : strayInk) += ink ? 1 : 0;
    }
  }
  EXPECT_GT(inked, 200) << "the word is drawn";
  EXPECT_EQ(strayInk, 0) << "and stays in its line";
}

}  // namespace
}  // namespace engine
