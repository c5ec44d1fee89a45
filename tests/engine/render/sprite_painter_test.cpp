// Painting shapes by their distance: a shape is laid over what is there, in
// straight alpha, with a soft edge of one pixel.
#include "engine/render/sprite_painter.h"

#include <gtest/gtest.h>

#include "engine/graphics/texture2d.h"

namespace engine {
namespace {

constexpr float kByte = 1.0f / 255.0f;

TEST(SpritePainterTest, LaysEachShapeOverWhatIsThere) {
  struct Case {
    const char* name;
    Color below;
    Color top;
    Color expected;
  };
  const Case cases[] = {
      {"opaque over opaque hides it", {1, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}},
      {"half over opaque mixes evenly", {1, 0, 0, 1}, {0, 0, 1, 0.5f}, {0.5f, 0, 0.5f, 1}},
      {"half over half keeps the top's colour heavier", {1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}, {1.0f / 3, 0, 2.0f / 3, 0.75f}},
  };
  const auto everywhere = [](const Vector2&) { return -100.0f; };
  for (const Case& c : cases) {
    SpritePainter painter("layers", 4, 4);
    painter.Fill(everywhere, c.below);
    painter.Fill(everywhere, c.top);
    const Color got = painter.Finish()->texture()->GetPixel(2, 2);
    EXPECT_NEAR(got.r, c.expected.r, 2 * kByte) << c.name;
    EXPECT_NEAR(got.g, c.expected.g, 2 * kByte) << c.name;
    EXPECT_NEAR(got.b, c.expected.b, 2 * kByte) << c.name;
    EXPECT_NEAR(got.a, c.expected.a, 2 * kByte) << c.name;
  }
}

TEST(SpritePainterTest, AnEdgeThroughAPixelCoversHalfOfIt) {
  // The half-plane x < 2.5: pixel 2's centre lies on the edge.
  SpritePainter painter("edge", 5, 1);
  painter.Fill([](const Vector2& p) { return p.x - 2.5f; }, Color::white);
  const auto sprite = painter.Finish();
  EXPECT_EQ(sprite->name(), "edge");
  const Texture2D& t = *sprite->texture();
  EXPECT_NEAR(t.GetPixel(1, 0).a, 1.0f, kByte);
  EXPECT_NEAR(t.GetPixel(2, 0).a, 0.5f, kByte);
  EXPECT_NEAR(t.GetPixel(3, 0).a, 0.0f, kByte);
}

}  // namespace
}  // namespace engine
