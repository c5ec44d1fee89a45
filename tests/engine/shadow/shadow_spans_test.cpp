// The runs of pixels whose centres a shadow outline can reach: all of them,
// and no others.
#include "engine/shadow/shadow_spans.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 80;
constexpr double kWallZ = -0.5;

// The game's framing: at z = 1 turned round, the wall at z = -0.5.
WallView FacingView() {
  return WallView({0, 0, 1}, glm::angleAxis(std::numbers::pi, glm::dvec3(0, 1, 0)), 60.0, kWidth, kHeight, kWallZ);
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

// The wall point that the picture shows at `picture`.
glm::dvec2 WallPointShownAt(const WallView& view, const glm::dvec2& picture) {
  const glm::dvec3 camera{0, 0, 1};
  const glm::dvec3 direction = view.DirectionThrough(picture.x, picture.y);
  return glm::dvec2(camera + direction * ((kWallZ - camera.z) / direction.z));
}

// Whether a picture point lies inside a convex polygon (its corners in order,
// either way round), its edges included.
bool Inside(const std::vector<glm::dvec2>& polygon, const glm::dvec2& point) {
  if (polygon.size() == 1) return point == polygon.front();
  bool left = false;
  bool right = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::dvec2 a = polygon[i];
    const glm::dvec2 edge = polygon[(i + 1) % polygon.size()] - a;
    const double side = edge.x * (point.y - a.y) - edge.y * (point.x - a.x);
    left = left || side > 0.0;
    right = right || side < 0.0;
  }
  return !(left && right);
}

TEST(ShadowSpansTest, RunsHoldExactlyThePixelsWhoseCentresLieInTheOutline) {
  const WallView view = FacingView();
  const struct {
    const char* what;
    std::vector<glm::dvec2> hull;    // in the picture, in order round
    std::vector<glm::dvec2> within;  // more corners, inside the hull or on its edges
  } cases[] = {
      {"a lopsided diamond", {{20.2, 5.3}, {41.7, 30.1}, {12.4, 70.8}, {3.3, 22.2}}, {{31.0, 17.7}, {20.0, 30.0}}},
      {"a thin slanted band", {{40.0, 2.0}, {41.5, 2.0}, {6.5, 77.0}, {5.0, 77.0}}, {}},
      {"a square through rows and columns of centres", {{10.5, 20.5}, {30.5, 20.5}, {30.5, 40.5}, {10.5, 40.5}},
       {{20.5, 20.5}}},
      {"a single point on a centre", {{20.5, 30.5}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<glm::dvec2> corners;
    for (const glm::dvec2& point : c.within) corners.push_back(WallPointShownAt(view, point));
    for (const glm::dvec2& point : c.hull) corners.push_back(WallPointShownAt(view, point));
    ShadowSpans spans;
    spans.Cover(view, OutlineThrough(corners));
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        SCOPED_TRACE(::testing::Message() << "pixel (" << x << ", " << y << ")");
        EXPECT_EQ(Covers(spans, x, y), Inside(c.hull, {x + 0.5, y + 0.5}));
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
                        kHeight, kWallZ);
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
