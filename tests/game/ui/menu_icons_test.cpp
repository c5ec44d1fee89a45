// The sliding panels' icons and the edge buttons' tabs: each drawing is
// where it should be, and a bad size is refused naming the picture.
#include "game/ui/menu_icons.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/sprite_coverage.h"

namespace game {
namespace {

using engine::testing::ExpectCoverage;

TEST(MenuIconsTest, EachDrawingCoversWhereItShouldAndNothingElse) {
  ExpectCoverage({
      {"book", MenuIcons::Book(64),
       {{0.25f, 0.6f, true} /* the cover by the spine */, {0.75f, 0.85f, true} /* the cover's top */,
        {0.3125f, 0.6f, false} /* the spine's fold */, {0.575f, 0.55f, false} /* the star */,
        {0.06f, 0.5f, false}}},
      {"bag", MenuIcons::Bag(64),
       {{0.5f, 0.3f, true} /* the body */, {0.5f, 0.8125f, true} /* the handle's top */,
        {0.5f, 0.72f, false} /* within the handle */, {0.05f, 0.95f, false}}},
      {"back", MenuIcons::Back(64),
       {{0.325f, 0.5f, true} /* the point */, {0.65f, 0.825f, true} /* the upper arm */,
        {0.6f, 0.5f, false} /* inside the chevron */, {0.1f, 0.9f, false}}},
      {"tab on the left edge", MenuIcons::Tab(64, 72, 16.0f, true),
       {{0.5f, 0.5f, true}, {0.01f, 0.01f, true} /* flush along the edge */, {0.01f, 0.99f, true},
        {0.99f, 0.99f, false} /* a round corner */, {0.99f, 0.01f, false}}},
      {"tab on the right edge", MenuIcons::Tab(64, 72, 16.0f, false),
       {{0.5f, 0.5f, true}, {0.99f, 0.01f, true}, {0.99f, 0.99f, true}, {0.01f, 0.99f, false},
        {0.01f, 0.01f, false}}},
  });
}

TEST(MenuIconsTest, RefusesSizesWithoutPixels) {
  try {
    MenuIcons::Bag(0);
    FAIL() << "a bag of no pixels was made";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("Bag"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace game
