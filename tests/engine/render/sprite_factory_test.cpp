// The generated interface artwork: each shape is where it should be, with
// smooth edges, and a bad size is refused.
#include "engine/render/sprite_factory.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/graphics/texture2d.h"
#include "engine/math/vector.h"

namespace engine {
namespace {

float AlphaAt(const Sprite& sprite, float u, float v) {
  const Texture2D& t = *sprite.texture();
  return t.GetPixel(static_cast<int>(u * t.width()), static_cast<int>(v * t.height())).a;
}

TEST(SpriteFactoryTest, ShapesCoverWhereTheyShouldAndNothingElse) {
  struct Probe {
    float u;
    float v;
    bool covered;
  };
  struct Case {
    const char* name;
    std::shared_ptr<const Sprite> sprite;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {"disc", SpriteFactory::Disc(64), {{0.5f, 0.5f, true}, {0.02f, 0.02f, false}, {0.5f, 0.95f, true}}},
      {"ring", SpriteFactory::Ring(64, 0.1f), {{0.5f, 0.5f, false}, {0.5f, 0.92f, true}, {0.02f, 0.02f, false}}},
      {"rounded rectangle", SpriteFactory::RoundedRect(100, 40, 12.0f),
       {{0.5f, 0.5f, true}, {0.05f, 0.5f, true}, {0.005f, 0.01f, false}}},
      {"star", SpriteFactory::Star(64), {{0.5f, 0.5f, true}, {0.5f, 0.8f, true}, {0.2f, 0.85f, false}}},
      {"lock", SpriteFactory::Lock(64),
       {{0.5f, 0.33f, false} /* keyhole */, {0.2f, 0.25f, true} /* body */, {0.5f, 0.8f, true} /* shackle */,
        {0.5f, 0.65f, false} /* inside the shackle */}},
      {"thumbs up", SpriteFactory::ThumbsUp(64),
       {{0.6f, 0.35f, true} /* fist */, {0.57f, 0.8f, true} /* thumb */, {0.15f, 0.35f, true} /* cuff */,
        {0.15f, 0.85f, false}}},
      {"coin", SpriteFactory::Coin(64), {{0.5f, 0.5f, true}, {0.02f, 0.02f, false}}},
      {"pointing hand", SpriteFactory::PointingHand(32),
       {{0.5f, 0.8f, true} /* finger */, {0.5f, 0.94f, true} /* its tip, at the top edge */,
        {0.65f, 0.3f, true} /* fist */, {0.2f, 0.9f, false}, {0.9f, 0.9f, false}}},
      {"gear", SpriteFactory::Gear(64),
       {{0.5f, 0.5f, false} /* the hollow hub */, {0.5f, 0.25f, true} /* the body */,
        {0.5f + 0.36f * 0.924f, 0.5f + 0.36f * 0.383f, true} /* a tooth */,
        {0.5f + 0.36f, 0.5f, false} /* between two teeth */, {0.03f, 0.03f, false}}},
      {"circular arrow", SpriteFactory::CircularArrow(64),
       {{0.5f, 0.475f, false} /* the middle */, {0.2f, 0.475f, true} /* the arc, left */,
        {0.5f, 0.175f, true} /* the arc, below */, {0.44f, 0.77f, false} /* the gap at the top */}},
      {"speaker, on", SpriteFactory::Speaker(64, true),
       {{0.22f, 0.5f, true} /* the box */, {0.45f, 0.5f, true} /* the cone */,
        {0.5f + 0.35f, 0.5f, true} /* the far wave */, {0.5f - 0.35f, 0.85f, false}}},
      {"speaker, off", SpriteFactory::Speaker(64, false),
       {{0.22f, 0.5f, true}, {0.79f, 0.5f, true} /* the cross's middle */, {0.5f + 0.35f, 0.75f, false}}},
      {"vibration, on", SpriteFactory::Vibration(64, true),
       {{0.5f, 0.5f, false} /* the screen */, {0.5f + 0.18f, 0.5f, true} /* the phone's side */,
        {0.1f, 0.3f, true} /* a shake line */, {0.1f, 0.9f, false}}},
      {"vibration, off", SpriteFactory::Vibration(64, false),
       {{0.5f, 0.5f, true} /* the stroke across */, {0.1f, 0.3f, false} /* no shake lines */}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.sprite->texture(), nullptr) << c.name;
    EXPECT_FALSE(c.sprite->name().empty()) << c.name;
    for (const Probe& p : c.probes) {
      const float alpha = AlphaAt(*c.sprite, p.u, p.v);
      if (p.covered) {
        EXPECT_GT(alpha, 0.99f) << c.name << " at (" << p.u << ", " << p.v << ")";
      } else {
        EXPECT_LT(alpha, 0.01f) << c.name << " at (" << p.u << ", " << p.v << ")";
      }
    }
  }
}

TEST(SpriteFactoryTest, OutlinesAreSoftAndShapesTakeTheirTint) {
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

  const Color face = SpriteFactory::Coin(64)->texture()->GetPixel(32, 12);
  EXPECT_GT(face.r, 0.9f);
  EXPECT_LT(face.b, 0.4f) << "the coin brings its own gold";

  // Shown untinted as a cursor, the hand brings its own dark edge.
  const auto pointer = SpriteFactory::PointingHand(32);
  const Texture2D& hand = *pointer->texture();
  EXPECT_EQ(hand.GetPixel(16, 24), Color::white) << "the finger";
  const Color tip = hand.GetPixel(16, 31);
  EXPECT_GT(tip.a, 0.5f);
  EXPECT_LT(tip.r, 0.3f) << "the fingertip's edge is dark against a light wall";
}

TEST(SpriteFactoryTest, RefusesSizesWithoutPixelsAndBadProportions) {
  EXPECT_THROW(SpriteFactory::Disc(0), std::invalid_argument);
  EXPECT_THROW(SpriteFactory::RoundedRect(10, -1, 2.0f), std::invalid_argument);
  EXPECT_THROW(SpriteFactory::Ring(32, 0.0f), std::invalid_argument);
  EXPECT_THROW(SpriteFactory::Ring(32, 0.7f), std::invalid_argument);
  EXPECT_THROW(SpriteFactory::Star(32, 2), std::invalid_argument);
  EXPECT_THROW(SpriteFactory::Speaker(0, true), std::invalid_argument);
  try {
    SpriteFactory::Lock(0);
    FAIL() << "a lock of no pixels was made";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("Lock"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace engine
