// Ray: a half-line from an origin along a direction (unit length when made by
// a camera).
#pragma once

#include "engine/math/vector.h"

namespace engine {

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
