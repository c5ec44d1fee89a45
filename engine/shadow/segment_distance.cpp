#include "engine/shadow/segment_distance.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Below this squared length a segment is taken as a point: a capsule whose two
// ends coincide is a sphere, and dividing by its length would give nothing useful.
constexpr double kPointLengthSquared = 1e-24;
// Below this squared sine of the angle between them, two segments are taken as
// parallel: the crossing parameters would be noise.
constexpr double kParallelSineSquared = 1e-12;

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// From `point` to the segment from `start` along `along` (not a point).
double PointDistanceSquared(const glm::dvec3& point, const glm::dvec3& start, const glm::dvec3& along,
                            double lengthSquared) {
  const glm::dvec3 gap = start + along * Clamp01(glm::dot(point - start, along) / lengthSquared) - point;
  return glm::dot(gap, gap);
}

}  // namespace

double SegmentDistanceSquared(const glm::dvec3& p0, const glm::dvec3& p1, const glm::dvec3& q0,
                              const glm::dvec3& q1) {
  // Points p0 + s·alongP and q0 + t·alongQ with s, t in [0, 1]: find the pair
  // that minimises the distance, one parameter at a time, clamping each to
  // its segment and re-solving the other.
  const glm::dvec3 alongP = p1 - p0;
  const glm::dvec3 alongQ = q1 - q0;
  const glm::dvec3 between = p0 - q0;
  const double lengthP = glm::dot(alongP, alongP);
  const double lengthQ = glm::dot(alongQ, alongQ);

  if (lengthP <= kPointLengthSquared && lengthQ <= kPointLengthSquared) return glm::dot(between, between);
  if (lengthP <= kPointLengthSquared) return PointDistanceSquared(p0, q0, alongQ, lengthQ);
  if (lengthQ <= kPointLengthSquared) return PointDistanceSquared(q0, p0, alongP, lengthP);

  const double cross = glm::dot(alongP, alongQ);
  const double denominator = lengthP * lengthQ - cross * cross;
  if (denominator <= kParallelSineSquared * lengthP * lengthQ) {
    // Parallel: the distance is least at an end of one of the two segments.
    return std::min({PointDistanceSquared(p0, q0, alongQ, lengthQ), PointDistanceSquared(p1, q0, alongQ, lengthQ),
                     PointDistanceSquared(q0, p0, alongP, lengthP), PointDistanceSquared(q1, p0, alongP, lengthP)});
  }
  const double onP = glm::dot(alongP, between);
  const double onQ = glm::dot(alongQ, between);
  double s = Clamp01((cross * onQ - onP * lengthQ) / denominator);
  double t = (cross * s + onQ) / lengthQ;
  if (t < 0.0) {
    t = 0.0;
    s = Clamp01(-onP / lengthP);
  } else if (t > 1.0) {
    t = 1.0;
    s = Clamp01((cross - onP) / lengthP);
  }
  const glm::dvec3 gap = (p0 + alongP * s) - (q0 + alongQ * t);
  return glm::dot(gap, gap);
}

}  // namespace engine
