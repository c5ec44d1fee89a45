// One capsule's shadow: the quick answers are the closest distance's answers,
// Deep keeps its promise, and the outline holds the whole shadow.
#include "engine/shadow/shadow_caster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/shadow/segment_distance.h"

namespace engine {
namespace {

// The game's set-up: the camera at z = 1 looking down -z, the light between
// it and the hands, the wall behind them.
const ShadowStage kStage{{0.06, -0.04, 0.6}, {0.0, 0.0, 1.0}, -0.4};

enum class Expected { NoShadow, Bounded, Unbounded };

struct CasterCase {
  const char* what;
  Capsule::Segment capsule;
  Expected outline;
};

const CasterCase kCases[] = {
    {"a slanted finger", {{-0.05f, 0.02f, 0.2f}, {0.04f, 0.09f, 0.1f}, 0.012f}, Expected::Bounded},
    {"a sphere", {{0.1f, -0.1f, 0.25f}, {0.1f, -0.1f, 0.25f}, 0.03f}, Expected::Bounded},
    {"a finger pointing at the light", {{0.06f, -0.04f, 0.1f}, {0.06f, -0.04f, 0.3f}, 0.01f}, Expected::Bounded},
    {"a forearm through the wall", {{0.0f, -0.3f, 0.0f}, {0.02f, -0.1f, -0.6f}, 0.03f}, Expected::Bounded},
    {"a capsule across the light's plane", {{0.25f, 0.0f, 0.8f}, {0.15f, 0.05f, 0.4f}, 0.02f}, Expected::Unbounded},
    {"a line of no thickness", {{-0.1f, 0.0f, 0.2f}, {0.1f, 0.0f, 0.2f}, 0.0f}, Expected::Bounded},
    {"a capsule behind the wall", {{0.0f, 0.0f, -0.5f}, {0.1f, 0.0f, -0.6f}, 0.05f}, Expected::NoShadow},
    {"a capsule behind the light", {{0.0f, 0.0f, 0.7f}, {0.1f, 0.0f, 0.9f}, 0.05f}, Expected::NoShadow},
};

// The wall point a camera ray meets, worked out apart from the caster.
glm::dvec3 WallPointAlong(const glm::dvec3& direction) {
  return kStage.camera + direction * ((kStage.wallZ - kStage.camera.z) / direction.z);
}

double DistanceToCapsule(const Capsule::Segment& capsule, const glm::dvec3& wallPoint) {
  return std::sqrt(
      SegmentDistanceSquared(wallPoint, kStage.light, glm::dvec3(capsule.start), glm::dvec3(capsule.end)));
}

// Camera rays through a fine grid of wall points around where the shadow can be.
std::vector<glm::dvec3> RaysAround() {
  std::vector<glm::dvec3> rays;
  constexpr int kSteps = 150;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j) {
      const glm::dvec3 onWall{-0.6 + 1.2 * i / kSteps, -0.7 + 1.4 * j / kSteps, kStage.wallZ};
      rays.push_back(onWall - kStage.camera);
    }
  return rays;
}

TEST(ShadowCasterTest, EveryAnswerIsTheClosestDistancesAnswer) {
  const std::vector<glm::dvec3> rays = RaysAround();
  for (const CasterCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const ShadowCaster caster(c.capsule, kStage);
    int shaded = 0;
    int wrong = 0;
    for (const glm::dvec3& ray : rays) {
      const double distance = DistanceToCapsule(c.capsule, WallPointAlong(ray));
      const ShadowCaster::Shade shade = caster.Classify(ray);
      shaded += shade != ShadowCaster::Shade::Lit;
      wrong += (shade != ShadowCaster::Shade::Lit) != (distance <= c.capsule.radius);
      if (shade == ShadowCaster::Shade::Deep) {
        EXPECT_LT(distance, c.capsule.radius * (1.0 - ShadowCaster::kDeepShare / 2.0));
      }
    }
    EXPECT_EQ(wrong, 0);
    if (c.outline != Expected::NoShadow && c.capsule.radius > 0.0f) {
      EXPECT_GT(shaded, 0);  // the case is a real one
    }
  }
}

TEST(ShadowCasterTest, RaysBetweenTwoDeepOnesAreShaded) {
  const std::vector<glm::dvec3> rays = RaysAround();
  for (const CasterCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const ShadowCaster caster(c.capsule, kStage);
    std::vector<glm::dvec3> deep;
    for (const glm::dvec3& ray : rays)
      if (caster.Classify(ray) == ShadowCaster::Shade::Deep) deep.push_back(ray);
    // Pairs far apart across the shadow, then every point of the picture's line between them.
    for (std::size_t k = 0; k + 1 < deep.size(); k += std::max<std::size_t>(1, deep.size() / 40)) {
      const glm::dvec3& from = deep[k];
      const glm::dvec3& to = deep[deep.size() - 1 - k];
      for (int step = 1; step < 32; ++step) EXPECT_TRUE(caster.Shades(glm::mix(from, to, step / 32.0)));
    }
  }
}

TEST(ShadowCasterTest, TheOutlineHoldsTheWholeShadow) {
  const std::vector<glm::dvec3> rays = RaysAround();
  for (const CasterCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const ShadowCaster caster(c.capsule, kStage);
    const std::optional<ShadowOutline>& outline = caster.shadowOutline();
    EXPECT_EQ(!outline.has_value(), c.outline == Expected::NoShadow);
    EXPECT_EQ(outline && !outline->bounded, c.outline == Expected::Unbounded);
    if (!outline || !outline->bounded) continue;
    // Inside the corners' hull, a point goes no farther in any direction than some corner does.
    for (const glm::dvec3& ray : rays) {
      if (!caster.Shades(ray)) continue;
      const glm::dvec2 onWall(WallPointAlong(ray));
      for (int k = 0; k < 64; ++k) {
        const double angle = k * std::numbers::pi / 32.0;
        const glm::dvec2 outward{std::cos(angle), std::sin(angle)};
        double farthest = -std::numeric_limits<double>::infinity();
        for (const glm::dvec2& corner : outline->corners) farthest = std::max(farthest, glm::dot(outward, corner));
        EXPECT_LE(glm::dot(outward, onWall), farthest + 1e-12);
      }
    }
  }
}

TEST(ShadowCasterTest, ARayThatNeverMeetsTheWallAheadSeesNoShadow) {
  const ShadowCaster caster({{0.0f, 0.0f, 0.2f}, {0.0f, 0.0f, 0.2f}, 0.05f}, kStage);
  EXPECT_TRUE(caster.Shades({0.0, 0.0, -1.0}));
  EXPECT_FALSE(caster.Shades({0.0, 0.0, 1.0}));  // looking away from the wall
  EXPECT_FALSE(caster.Shades({1.0, 0.0, 0.0}));  // along it
}

}  // namespace
}  // namespace engine
