// ParticleShape: where a particle system's particles are born and which way
// they fly, in the system's own space.
//
//   Point    at the origin, flying along `direction`
//   Circle   inside a disc of `radius` in the x-y plane (the plane of the
//            interface), flying outward from the centre
//   Sphere   inside a ball of `radius`, flying outward from the centre
//   Cone     on a disc of `radius` across `direction`, flying within `angle`
//            degrees of `direction`
//
// A particle born at the very centre of a circle or sphere flies in a random
// direction of the shape.
#pragma once

#include "engine/math/vector.h"

namespace engine {

struct ParticleSpawn {
  Vector3 position{0.0f};
  Vector3 direction{0.0f, 1.0f, 0.0f};  // unit length
};

struct ParticleShape {
  enum class Type { Point, Circle, Sphere, Cone };

  Type type = Type::Cone;
  float radius = 1.0f;
  float angle = 25.0f;                  // Cone: degrees from `direction`, in [0, 90]
  Vector3 direction{0.0f, 1.0f, 0.0f};  // Point and Cone; need not be unit length

  // A birth place and direction, drawn from the engine's random generator.
  ParticleSpawn Sample() const;
};

}  // namespace engine
