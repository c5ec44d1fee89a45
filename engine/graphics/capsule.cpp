/*
 * Places the capsule in the world; scale is taken absolute, so (-2, 1, 1) doubles the radius.
 */
#include "engine/graphics/capsule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

Capsule::Segment Capsule::worldSegment() const {
  const Transform& placed = transform();
  const Vector3 scale = glm::abs(placed.lossyScale());
  return {placed.TransformPoint(start), placed.TransformPoint(end), radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace engine
