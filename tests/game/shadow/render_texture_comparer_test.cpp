// Counting how far the player's shadow is from the target.
#include <functional>

#include "engine/graphics/render_texture.h"
#include "game/shadow/render_texture_comparer.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Color32;

constexpr Color32 kShadow{0, 0, 0, 255};
constexpr Color32 kLight{255, 255, 255, 255};

// Pictures as a rule on (x, y): true paints shadow.
using Picture = std::function<bool(int x, int y)>;

// Writes each pixel of the texture, row by row, so nothing painted earlier survives. The index y ×
// width + x has to match the layout of pixels32.
void Paint(engine::Texture2D& texture, const Picture& shadowAt) {
  for (int y = 0; y < texture.height(); ++y)
    for (int x = 0; x < texture.width(); ++x)
      texture.pixels32()[static_cast<std::size_t>(y * texture.width() + x)] = shadowAt(x, y) ? kShadow : kLight;
}

class ComparerTest : public engine::testing::EngineTest {
 protected:
  // Builds fresh textures and a fresh comparer for each call, so no case can be influenced by the
  // reading before it. The model comes first and the render second.
  float Difference(int width, int height, const Picture& model, const Picture& render) {
    engine::RenderTexture rt("lowRes", width, height);
    engine::Texture2D target("target", width, height);
    Paint(target, model);
    Paint(rt.target(), render);
    RenderTextureComparer comparer(&rt, &target, 0.35f);
    return comparer.GetTextureDifference();
  }
};

const Picture kNothing = [](int, int) { return false; };
const Picture kEverything = [](int, int) { return true; };

// A differing pixel counts when its neighbours differ too and it is not on the edge of the
// texture, so a solid block loses one pixel on each side. The 5 x 4 block leaves 3 × 2 = 6, and
// the three-wide line leaves one column of 12 - 2 = 10 pixels.
TEST_F(ComparerTest, CountsTheDifferingRegionErodedByItsBorder) {
  struct Case {
    const char* what;
    int width, height;
    Picture render;
    float expected;
  };
  const Case cases[] = {
      {"a 5 x 4 block away from the border", 12, 12, [](int x, int y) { return x >= 3 && x < 8 && y >= 4 && y < 8; }, 6},
      {"every pixel differs", 10, 7, kEverything, (10 - 2) * (7 - 2)},
      {"a line one pixel wide", 12, 12, [](int x, int) { return x == 5; }, 0},
      {"a line two pixels wide", 12, 12, [](int x, int) { return x == 5 || x == 6; }, 0},
      {"a three-wide line keeps its middle", 12, 12, [](int x, int) { return x >= 5 && x <= 7; }, 10},
      {"a texture two pixels wide", 2, 12, kEverything, 0},
      {"a texture two pixels high", 12, 2, kEverything, 0},
      {"nothing differs", 12, 12, kNothing, 0},
  };
  // The model is all light here, so the shadow painted by the render is exactly the differing
  // region.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Difference(c.width, c.height, kNothing, c.render), c.expected) << c.what;
}

TEST_F(ComparerTest, OnlyRedBeyondTheThresholdMakesAPixelDiffer) {
  struct Case {
    std::uint8_t renderRed;
    float expected;
  };
  // The model is black; a 3 x 3 block of the render is this red: it counts 1 when it differs.
  for (const Case c : {Case{89, 0}, Case{90, 1}}) {
    // A 5 x 5 texture leaves a ring one pixel wide around the block, so its centre is clear of the
    // texture's edge and survives the erosion.
    engine::RenderTexture rt("lowRes", 5, 5);
    engine::Texture2D target("target", 5, 5);
    Paint(target, kEverything);
    Paint(rt.target(), kEverything);
    for (int y = 1; y <= 3; ++y)
      for (int x = 1; x <= 3; ++x) rt.target().pixels32()[static_cast<std::size_t>(y * 5 + x)] = Color32{c.renderRed, 0, 0, 255};
    // The threshold is a share of the full red range: 0.35 × 255 = 89.25, so 89 falls short of it
    // and 90 is beyond it.
    RenderTextureComparer comparer(&rt, &target, 0.35f);
    EXPECT_FLOAT_EQ(comparer.GetTextureDifference(), c.expected) << int(c.renderRed) << "/255";
  }
}

TEST_F(ComparerTest, OtherChannelsReEvaluateWithoutChangingTheVerdict) {
  engine::RenderTexture rt("lowRes", 6, 6);
  engine::Texture2D target("target", 6, 6);
  Paint(target, kNothing);
  Paint(rt.target(), kEverything);
  RenderTextureComparer comparer(&rt, &target, 0.35f);
  // Every pixel differs, and the erosion leaves (6 - 2) × (6 - 2) = 16.
  EXPECT_FLOAT_EQ(comparer.GetTextureDifference(), 16);
  EXPECT_FLOAT_EQ(comparer.GetTextureDifference(), 16) << "the same reading twice";
  // The pixels do change, so a comparer that looks for changes has work to do, but red stays 0 and
  // the count must stay the same.
  for (auto& p : rt.target().pixels32()) p = Color32{0, 200, 100, 17};  // same red, other channels changed
  EXPECT_FLOAT_EQ(comparer.GetTextureDifference(), 16);
}

TEST_F(ComparerTest, ANewModelIsComparedWithTheWholePictureAtTheNextReading) {
  engine::RenderTexture rt("lowRes", 6, 6);
  engine::Texture2D first("first", 6, 6), second("second", 6, 6);
  Paint(first, kNothing);
  Paint(second, kEverything);
  Paint(rt.target(), kEverything);
  RenderTextureComparer comparer(&rt, &first, 0.35f);
  EXPECT_FLOAT_EQ(comparer.GetTextureDifference(), 16);
  // Both pictures are now all shadow. A comparer that looked again only at render pixels that had
  // changed would still answer 16.
  comparer.SetModel(&second);  // the render does not change, the target does
  EXPECT_FLOAT_EQ(comparer.GetTextureDifference(), 0);
}

TEST_F(ComparerTest, AReadingWithoutAModelGivesZeroAndEveryReadingIsLogged) {
  engine::RenderTexture rt("lowRes", 6, 6);
  Paint(rt.target(), kEverything);
  RenderTextureComparer comparer(&rt, 0.35f);
  EXPECT_FLOAT_EQ(comparer.GetTextureDifference(), 0);
  // This reading gives the same result as the one before and must still add its own line, which is
  // why two are counted.
  comparer.GetTextureDifference();
  EXPECT_EQ(log.Count("Differences: 0"), 2);
}

}  // namespace
}  // namespace game
