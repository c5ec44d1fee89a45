// The runs of pixels a shadow outline can reach: every pixel it touches, and
// not much more.
#include "engine/shadow/shadow_spans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 80;

// The game's framing: at z = 1 turned round, the wall at z = -0.5.
WallView FacingView() {
  return WallView({0, 0, 1}, glm::angleAxis(std::numbers::pi, glm::dvec3(0, 1, 0)), 60.0, kWidth, kHeight, -0.5);
}

// An outline through these wall points, repeated to fill its corners.
ShadowOutline OutlineThrough(const std::vector<glm::dvec2>& points) {
  ShadowOutline outline{.bounded = true};
  for (std::size_t i = 0; i < outline.corners.size(); ++i) outline.corners[i] = points[i % points.size()];
  return outline;
}

bool Covers(const ShadowSpans& spans, int x, int y) {
  if (y < spans.firstRow() || y > spans.lastRow()) return false;
  const PixelSpan run = spans.row(y);
  return run.first <= x && x <= run.last;
}

int CoveredCount(const ShadowSpans& spans) {
  int count = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) count += Covers(spans, x, y);
  return count;
}

// How far a picture point lies outside a convex polygon (its corners in
// order, either way round), 0 inside.
double DistanceOutside(const std::vector<glm::dvec2>& polygon, const glm::dvec2& point) {
  if (polygon.size() == 1) return glm::length(point - polygon.front());
  bool left = false;
  bool right = false;
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::dvec2 a = polygon[i];
    const glm::dvec2 edge = polygon[(i + 1) % polygon.size()] - a;
    const double side = edge.x * (point.y - a.y) - edge.y * (point.x - a.x);
    left = left || side > 0.0;
    right = right || side < 0.0;
    const double along = std::clamp(glm::dot(point - a, edge) / glm::dot(edge, edge), 0.0, 1.0);
    nearest = std::min(nearest, glm::length(a + edge * along - point));
  }
  return left && right ? nearest : 0.0;
}

TEST(ShadowSpansTest, RunsHoldEveryPixelTheOutlineTouchesAndLittleMore) {
  const WallView view = FacingView();
  const struct {
    const char* what;
    std::vector<glm::dvec2> hull;    // on the wall, in order round
    std::vector<glm::dvec2> within;  // more corners, inside the hull or on its edges
  } cases[] = {
      {"a lopsided diamond", {{0.1, -0.3}, {0.25, 0.0}, {0.1, 0.4}, {-0.2, -0.1}}, {{0.175, -0.15}, {0.0, 0.0}}},
      {"a thin slanted band", {{0.3, -0.6}, {0.28, -0.6}, {-0.3, 0.6}, {-0.28, 0.6}}, {}},
      {"a single point", {{0.05, 0.07}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<glm::dvec2> corners = c.within;
    corners.insert(corners.end(), c.hull.begin(), c.hull.end());
    ShadowSpans spans;
    spans.Cover(view, OutlineThrough(corners));
    std::vector<glm::dvec2> hull;
    for (const glm::dvec2& point : c.hull) hull.push_back(*view.PictureOf(point));

    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        SCOPED_TRACE(::testing::Message() << "pixel (" << x << ", " << y << ")");
        // A pixel's square meets the hull when its centre lies within half a diagonal of it.
        const double outside = DistanceOutside(hull, {x + 0.5, y + 0.5});
        if (outside <= std::numbers::sqrt2 / 2.0) {
          EXPECT_TRUE(Covers(spans, x, y));
        } else if (outside > 2.0 * std::numbers::sqrt2 + 0.01) {
          EXPECT_FALSE(Covers(spans, x, y));
        }
      }
    }
  }
}

TEST(ShadowSpansTest, WithoutAFaithfulOutlineEveryPixelIsACandidate) {
  const WallView view = FacingView();
  ShadowSpans spans;
  spans.Cover(view, ShadowOutline{});
  EXPECT_EQ(CoveredCount(spans), kWidth * kHeight);

  // Turned side-on, part of the outline is not ahead of the camera.
  const WallView sideOn({0, 0, 1}, glm::angleAxis(95.0 * std::numbers::pi / 180.0, glm::dvec3(0, 1, 0)), 60.0, kWidth,
                        kHeight, -0.5);
  spans.Cover(sideOn, OutlineThrough({{-5.0, -1.0}, {5.0, -1.0}, {5.0, 1.0}, {-5.0, 1.0}}));
  EXPECT_EQ(CoveredCount(spans), kWidth * kHeight);
}

TEST(ShadowSpansTest, NoShadowOrOneOffThePictureCoversNothing) {
  const WallView view = FacingView();
  ShadowSpans spans;
  spans.Cover(view, std::nullopt);
  EXPECT_EQ(CoveredCount(spans), 0);
  spans.Cover(view, OutlineThrough({{5.0, 5.0}, {6.0, 5.0}, {6.0, 6.0}}));
  EXPECT_EQ(CoveredCount(spans), 0);
  spans.Cover(view, OutlineThrough({{-6.0, -0.1}, {-5.0, -0.1}, {-5.0, 0.1}}));
  EXPECT_EQ(CoveredCount(spans), 0);
}

}  // namespace
}  // namespace engine
