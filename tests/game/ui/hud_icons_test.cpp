// The game's icons: each drawing is where it should be, the coin and the
// pointer bring their own colours, and a bad size is refused naming the icon.
#include "game/ui/hud_icons.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "tests/support/sprite_coverage.h"

namespace game {
namespace {

using engine::Color;
using engine::Texture2D;
using engine::testing::ExpectCoverage;

TEST(HudIconsTest, EachDrawingCoversWhereItShouldAndNothingElse) {
  ExpectCoverage({
      {"lock", HudIcons::Lock(64),
       {{0.5f, 0.33f, false} /* keyhole */, {0.2f, 0.25f, true} /* body */, {0.5f, 0.8f, true} /* shackle */,
        {0.5f, 0.65f, false} /* inside the shackle */}},
      {"thumbs up", HudIcons::ThumbsUp(64),
       {{0.6f, 0.35f, true} /* fist */, {0.57f, 0.8f, true} /* thumb */, {0.15f, 0.35f, true} /* cuff */,
        {0.15f, 0.85f, false}}},
      {"coin", HudIcons::Coin(64), {{0.5f, 0.5f, true}, {0.02f, 0.02f, false}}},
      {"pointing hand", HudIcons::PointingHand(32),
       {{0.5f, 0.8f, true} /* finger */, {0.5f, 0.94f, true} /* its tip, at the top edge */,
        {0.65f, 0.3f, true} /* fist */, {0.2f, 0.9f, false}, {0.9f, 0.9f, false}}},
      {"gear", HudIcons::Gear(64),
       {{0.5f, 0.5f, false} /* the hollow hub */, {0.5f, 0.25f, true} /* the body */,
        {0.5f + 0.36f * 0.924f, 0.5f + 0.36f * 0.383f, true} /* a tooth */,
        {0.5f + 0.36f, 0.5f, false} /* between two teeth */, {0.03f, 0.03f, false}}},
      {"circular arrow", HudIcons::CircularArrow(64),
       {{0.5f, 0.475f, false} /* the middle */, {0.2f, 0.475f, true} /* the arc, left */,
        {0.5f, 0.175f, true} /* the arc, below */, {0.44f, 0.77f, false} /* the gap at the top */}},
      {"light bulb", HudIcons::LightBulb(64),
       {{0.5f, 0.56f, true} /* the glass */, {0.5f, 0.22f, true} /* the base */, {0.5f, 0.92f, true} /* a ray */,
        {0.2f, 0.3f, false} /* beside the neck */, {0.1f, 0.9f, false}}},
      {"speaker, on", HudIcons::Speaker(64, true),
       {{0.22f, 0.5f, true} /* the box */, {0.45f, 0.5f, true} /* the cone */,
        {0.5f + 0.35f, 0.5f, true} /* the far wave */, {0.5f - 0.35f, 0.85f, false}}},
      {"speaker, off", HudIcons::Speaker(64, false),
       {{0.22f, 0.5f, true}, {0.79f, 0.5f, true} /* the cross's middle */, {0.5f + 0.35f, 0.75f, false}}},
      {"vibration, on", HudIcons::Vibration(64, true),
       {{0.5f, 0.5f, false} /* the screen */, {0.5f + 0.18f, 0.5f, true} /* the phone's side */,
        {0.1f, 0.3f, true} /* a shake line */, {0.1f, 0.9f, false}}},
      {"vibration, off", HudIcons::Vibration(64, false),
       {{0.5f, 0.5f, true} /* the stroke across */, {0.1f, 0.3f, false} /* no shake lines */}},
      {"play triangle", HudIcons::PlayTriangle(64),
       {{0.5f, 0.5f, true}, {0.82f, 0.5f, true} /* the point */, {0.15f, 0.5f, false} /* left of the base */,
        {0.75f, 0.8f, false} /* above the slope */}},
      {"video camera", HudIcons::VideoCamera(64),
       {{0.4f, 0.375f, true} /* the body */, {0.9f, 0.45f, true} /* the lens */, {0.25f, 0.72f, true} /* a reel */,
        {0.9f, 0.85f, false}, {0.4f, 0.1f, false} /* under the body */}},
  });
}

TEST(HudIconsTest, TheCoinAndThePointerBringTheirOwnColours) {
  const Color face = HudIcons::Coin(64)->texture()->GetPixel(32, 12);
  EXPECT_GT(face.r, 0.9f);
  EXPECT_LT(face.b, 0.4f) << "the coin brings its own gold";

  // Shown untinted as a cursor, the hand brings its own dark edge.
  const auto pointer = HudIcons::PointingHand(32);
  const Texture2D& hand = *pointer->texture();
  EXPECT_EQ(hand.GetPixel(16, 24), Color::white) << "the finger";
  const Color tip = hand.GetPixel(16, 31);
  EXPECT_GT(tip.a, 0.5f);
  EXPECT_LT(tip.r, 0.3f) << "the fingertip's edge is dark against a light wall";

  EXPECT_EQ(HudIcons::Gear(64)->texture()->GetPixel(32, 16), Color::white) << "the other icons are white, to be tinted";
}

TEST(HudIconsTest, RefusesSizesWithoutPixels) {
  EXPECT_THROW(HudIcons::Speaker(0, true), std::invalid_argument);
  EXPECT_THROW(HudIcons::PointingHand(-3), std::invalid_argument);
  try {
    HudIcons::Lock(0);
    FAIL() << "a lock of no pixels was made";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("Lock"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace game
