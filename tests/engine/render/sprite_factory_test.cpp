// The engine's plain interface shapes: each shape is where it should be, with
// smooth edges, and a bad size is refused naming the sprite.
#include "engine/render/sprite_factory.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/graphics/texture2d.h"
#include "engine/math/vector.h"
#include "tests/support/sprite_coverage.h"

namespace engine {
namespace {

using testing::ExpectCoverage;

TEST(SpriteFactoryTest, ShapesCoverWhereTheyShouldAndNothingElse) {
  ExpectCoverage({
      {"disc", SpriteFactory::Disc(64), {{0.5f, 0.5f, true}, {0.02f, 0.02f, false}, {0.5f, 0.95f, true}}},
      {"ring", SpriteFactory::Ring(64, 0.1f), {{0.5f, 0.5f, false}, {0.5f, 0.92f, true}, {0.02f, 0.02f, false}}},
      {"rounded rectangle", SpriteFactory::RoundedRect(100, 40, 12.0f),
       {{0.5f, 0.5f, true}, {0.05f, 0.5f, true}, {0.005f, 0.01f, false}}},
      {"star", SpriteFactory::Star(64), {{0.5f, 0.5f, true}, {0.5f, 0.8f, true}, {0.2f, 0.85f, false}}},
      // Its tip's edge is drawn, its middle and the outside are not.
      {"star outline", SpriteFactory::StarOutline(64, 0.06f),
       {{0.5f, 0.5f, false}, {0.5f, 0.9f, true}, {0.2f, 0.85f, false}}},
  });
}

TEST(SpriteFactoryTest, OutlinesAreSoftAndShapesAreWhiteToBeTinted) {
  // The partly covered pixels form a band about one pixel wide along the
  // outline (its length is 2 pi r, about 195 pixels), and only there.
  const auto disc = SpriteFactory::Disc(64);
  const Texture2D& t = *disc->texture();
  int partial = 0;
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) {
      const float a = t.GetPixel(x, y).a;
      if (a <= 0.02f || a >= 0.98f) continue;
      ++partial;
      const float fromCentre = glm::length(Vector2(x + 0.5f, y + 0.5f) - Vector2(32.0f));
      EXPECT_NEAR(fromCentre, 31.0f, 1.0f) << "a soft pixel off the outline at " << x << ", " << y;
    }
  }
  EXPECT_GT(partial, 100);
  EXPECT_LT(partial, 400);
  EXPECT_EQ(t.GetPixel(32, 32), Color::white) << "white, to be tinted by the image";
}

TEST(SpriteFactoryTest, RefusesSizesWithoutPixelsAndBadProportions) {
  EXPECT_THROW(SpriteFactory::Disc(0), std::invalid_argument);
  EXPECT_THROW(SpriteFactory::RoundedRect(10, -1, 2.0f), std::invalid_argument);
  EXPECT_THROW(SpriteFactory::Ring(32, 0.0f), std::invalid_argument);
  EXPECT_THROW(SpriteFactory::Ring(32, 0.7f), std::invalid_argument);
  EXPECT_THROW(SpriteFactory::Star(32, 2), std::invalid_argument);
  EXPECT_THROW(SpriteFactory::Star(32, 5, 1.0f), std::invalid_argument);
  EXPECT_THROW(SpriteFactory::StarOutline(32, 0.0f), std::invalid_argument);
  EXPECT_THROW(SpriteFactory::StarOutline(32, 0.3f), std::invalid_argument);
  try {
    SpriteFactory::RoundedRect(0, 12, 2.0f);
    FAIL() << "a rectangle of no pixels was made";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("RoundedRect0x12"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace engine
