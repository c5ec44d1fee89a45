// IkBone: one bone of a finger as the solver sees it.
#pragma once

#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace engine {

struct IkBone {
  Transform* transform = nullptr;
  // Put on the bone before every solve, so the result never depends on the
  // pose the previous frame left behind.
  Quaternion defaultLocalRotation = kIdentityRotation;
};

}  // namespace engine
