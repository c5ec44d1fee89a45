// The closest distance between two line segments, the one measurement the
// shadow test rests on. It is computed in double: the shadow segments run from
// the wall to the light (about a metre) while a finger is a centimetre thick,
// and the same pixel must get the same answer however the scene got there.
#pragma once

#include <glm/vec3.hpp>

namespace engine {

// The squared distance between the closest points of segments p0–p1 and
// q0–q1. Either segment may be a single point; parallel segments are handled.
double SegmentDistanceSquared(const glm::dvec3& p0, const glm::dvec3& p1, const glm::dvec3& q0,
                              const glm::dvec3& q1);

}  // namespace engine
