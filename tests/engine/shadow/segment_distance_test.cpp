// The closest distance between two segments: the measurement every shadow
// pixel is decided by.
#include "engine/shadow/segment_distance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include <glm/geometric.hpp>

namespace engine {
namespace {

struct SegmentCase {
  const char* what;
  glm::dvec3 p0, p1, q0, q1;
  double distanceSquared;
};

// Each distance can be worked by hand. For "skew, closest at an end of each" the nearest points
// are (1, 0, 0) and (2, 1, 1), so the gap is (1, 1, 1) and its square 3. "Nearly parallel" tilts
// one segment by 1e-9, whose square is lost beside 1 in a double.
const SegmentCase kCases[] = {
    {"skew, closest inside both", {-1, 0, 0}, {1, 0, 0}, {0, -1, 2}, {0, 1, 2}, 4.0},
    {"crossing", {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, 0.0},
    {"skew, closest at an end of each", {0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {2, 3, 1}, 3.0},
    {"skew, closest at an end of one", {0, 0, 0}, {1, 0, 0}, {2, -1, 1}, {2, 1, 1}, 2.0},
    {"parallel and overlapping", {0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {3, 1, 0}, 1.0},
    {"parallel with a gap along them", {0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}, 2.0},
    {"on one line with a gap", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, 4.0},
    {"opposed and parallel", {0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 1, 0}, 1.0},
    {"nearly parallel", {0, 0, 0}, {1, 0, 0}, {0.5, 1, 0}, {1.5, 1 + 1e-9, 0}, 1.0},
    {"a point beside a segment", {0.5, 2, 0}, {0.5, 2, 0}, {0, 0, 0}, {1, 0, 0}, 4.0},
    {"a point beyond a segment's end", {3, 0, 0}, {3, 0, 0}, {0, 0, 0}, {1, 0, 0}, 4.0},
    {"two points", {1, 2, 3}, {1, 2, 3}, {4, 6, 3}, {4, 6, 3}, 25.0},
};

TEST(SegmentDistanceTest, MatchesTheWorkedCasesInEitherOrder) {
  for (const SegmentCase& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(SegmentDistanceSquared(c.p0, c.p1, c.q0, c.q1), c.distanceSquared, 1e-12);
    // Swapping the two segments, or turning both end for end, describes the same shapes and must
    // give the same distance.
    EXPECT_NEAR(SegmentDistanceSquared(c.q0, c.q1, c.p0, c.p1), c.distanceSquared, 1e-12);
    EXPECT_NEAR(SegmentDistanceSquared(c.p1, c.p0, c.q1, c.q0), c.distanceSquared, 1e-12);
  }
}

// Against the minimum over points strewn along both segments: never above it
// (it is the true minimum), never below it by more than the strewing misses.
TEST(SegmentDistanceTest, AgreesWithADenseSearchOnRandomSegments) {
  std::mt19937 generator(20240611);
  std::uniform_real_distribution<double> coordinate(-1.0, 1.0);
  const auto randomPoint = [&] {
    return glm::dvec3(coordinate(generator), coordinate(generator), coordinate(generator));
  };
  constexpr int kSteps = 120;
  for (int trial = 0; trial < 150; ++trial) {
    const glm::dvec3 p0 = randomPoint();
    // Every tenth trial shrinks the first segment to a point. On trials 0, 70 and 140 the parallel
    // rule below then makes the second one a point as well.
    const glm::dvec3 p1 = trial % 10 == 0 ? p0 : randomPoint();
    const glm::dvec3 q0 = randomPoint();
    const glm::dvec3 q1 = trial % 7 == 0 ? q0 + (p1 - p0) * 0.5 : randomPoint();  // some parallel pairs
    double searched = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= kSteps; ++i)
      for (int j = 0; j <= kSteps; ++j) {
        const glm::dvec3 gap = glm::mix(p0, p1, double(i) / kSteps) - glm::mix(q0, q1, double(j) / kSteps);
        searched = std::min(searched, glm::dot(gap, gap));
      }
    const double found = std::sqrt(SegmentDistanceSquared(p0, p1, q0, q1));
    // The true nearest point on a segment lies at most half a step from a searched one, so the
    // search overshoots by at most half of this sum. Distances are compared, not their squares,
    // because that bound holds for lengths.
    const double spacing = (glm::length(p1 - p0) + glm::length(q1 - q0)) / kSteps;
    SCOPED_TRACE(::testing::Message() << "trial " << trial);
    EXPECT_LE(found, std::sqrt(searched) + 1e-12);
    EXPECT_GE(found, std::sqrt(searched) - spacing);
  }
}

}  // namespace
}  // namespace engine
