// CapsuleMesh: the one mesh every capsule is drawn with. It is a sphere of
// radius 1 cut at its equator: the lower half is placed around a capsule's
// start point, the upper half around its end point, and the band between the
// two equators is the cylinder. Sizing it per capsule therefore never
// stretches the round ends.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

struct CapsuleMesh {
  struct Vertex {
    Vector3 offset;  // unit length; z runs along the capsule's axis
    float end = 0.0f;  // 0: placed around the start point, 1: around the end point
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;  // triangles

  // `segments` around the axis (at least 3), `rings` from a pole to the equator (at least 1).
  static CapsuleMesh Build(int segments, int rings);
};

}  // namespace engine
