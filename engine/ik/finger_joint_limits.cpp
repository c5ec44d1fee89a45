/*
 * Puts the first problem with a finger's limits into words: each helper returns an empty string
 * for good values, and Problem returns the first that is not empty.
 */
#include "engine/ik/finger_joint_limits.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/math/mathf.h"

namespace engine {
namespace {

std::string AxisProblem(const char* name, const Vector3& axis) {
  const bool finite = std::isfinite(axis.x) && std::isfinite(axis.y) && std::isfinite(axis.z);
  if (finite && Normalize(axis) != Vector3(0.0f)) return {};
  return fmt::format("{0} ({1}, {2}, {3}) has no direction", name, axis.x, axis.y, axis.z);
}

std::string RangeProblem(const char* name, float min, float max) {
  // NaN fails both range comparisons, so only isfinite catches it.
  if (!std::isfinite(min) || !std::isfinite(max) || min < -180.0f || max > 180.0f)
    return fmt::format("{0}Min {1} and {0}Max {2} must lie within [-180, 180]", name, min, max);
  // Equal ends pass: 0 to 0 holds a joint still.
  if (min > max) return fmt::format("{0}Min {1} is above {0}Max {2}", name, min, max);
  return {};
}

}  // namespace

std::string FingerJointLimits::Problem() const {
  // All five checks run before the loop; their order decides which problem is reported.
  for (std::string problem :
       {AxisProblem("flexAxis", flexAxis), AxisProblem("spreadAxis", spreadAxis),
        RangeProblem("bone1Flex", bone1FlexMin, bone1FlexMax), RangeProblem("bone2Flex", bone2FlexMin, bone2FlexMax),
        RangeProblem("spread", spreadMin, spreadMax)})
    if (!problem.empty()) return problem;
  return {};
}

}  // namespace engine
