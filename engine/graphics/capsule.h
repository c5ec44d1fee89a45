// Capsule: the shape a body part casts and is drawn with, a segment between
// two points of its object's local space swept by a radius. The shadow camera
// and the renderer read the same capsules, so what the player sees is what
// throws the shadow.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

class Capsule : public Component {
 public:
  // The capsule placed in the world: its two end points and its radius.
  struct Segment {
    Vector3 start{0.0f};
    Vector3 end{0.0f};
    float radius = 0.0f;
  };

  Capsule() = default;
  Capsule(const Vector3& start_, const Vector3& end_, float radius_) : start(start_), end(end_), radius(radius_) {}
  Capsule(const Capsule& other) = default;

  Vector3 start{0.0f};  // local space of the object
  Vector3 end{0.0f};
  float radius = 0.0f;  // in the object's local units

  // The end points through the object's transform; the radius grows with the
  // largest axis of the object's scale, so a scaled capsule still covers its
  // scaled segment.
  Segment worldSegment() const;
};

}  // namespace engine
