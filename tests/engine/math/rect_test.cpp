// Rects: which points they hold and which rects they share area with.
#include "engine/math/rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectTest, DescribesItsEdgesAndCentre) {
  // The arguments are two corners, while the rect stores a corner and a size: the width is 50 - 10
  // = 40 and the centre x is 10 + 40 / 2 = 30.
  const Rect rect = Rect::MinMaxRect(10, 20, 50, 30);
  EXPECT_EQ(rect, (Rect{10, 20, 40, 10}));
  EXPECT_EQ(rect.xMax(), 50.0f);
  EXPECT_EQ(rect.yMax(), 30.0f);
  EXPECT_EQ(rect.center(), Vector2(30, 25));
  EXPECT_EQ(rect.size(), Vector2(40, 10));
}

TEST(RectTest, ContainsItsMinEdgesButNotItsMaxEdges) {
  // Leaving out the max edges means that a point on the border between two adjoining rects belongs
  // to just one of them.
  const Rect rect{0, 0, 100, 50};
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {
      {{0, 0}, true},    {{50, 25}, true},     {{99.99f, 49.99f}, true}, {{100, 25}, false},
      {{50, 50}, false}, {{-0.01f, 0}, false}, {{100, 50}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rect.Contains(c.point), c.inside) << "point (" << c.point.x << ", " << c.point.y << ")";
}

TEST(RectTest, OverlapsOnlyWhenSharingArea) {
  const Rect rect{0, 0, 10, 10};
  struct Case {
    Rect other;
    bool overlaps;
  };
  // Touching is not overlapping: a rect starting at x = 10, or one from x = -5 to 0, shares only
  // an edge with this one.
  const Case cases[] = {
      {{5, 5, 10, 10}, true}, {{2, 2, 2, 2}, true},    {{-5, -5, 30, 30}, true}, {{10, 0, 5, 5}, false},
      {{0, 10, 5, 5}, false}, {{20, 20, 1, 1}, false}, {{-5, 2, 5, 2}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rect.Overlaps(c.other), c.overlaps) << "other at (" << c.other.x << ", " << c.other.y << ")";
    // Overlap must not depend on which rect is asked.
    EXPECT_EQ(c.other.Overlaps(rect), c.overlaps) << "reversed, other at (" << c.other.x << ", " << c.other.y << ")";
  }
}

}  // namespace
}  // namespace engine
