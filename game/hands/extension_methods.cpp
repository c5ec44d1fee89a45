/*
 * Plain vector geometry for planes whose normals need not have unit length; degenerate input is
 * caught by exact comparison with zero.
 */
#include "game/hands/extension_methods.h"

#include <glm/geometric.hpp>

#include "engine/log/log.h"

namespace game {

using engine::Vector3;

Vector3 ExtensionMethods::VectorProjectionOnPlane(const Vector3& vector, const Vector3& planeNormal) {
  const float length = glm::length(planeNormal);
  if (length == 0.0f) {
    engine::log::Error("Plane normal magnitude can't be equal to 0");
    return Vector3(0.0f);
  }
  // For (3, 4, 0) and normal (0, 2, 0), 8 / 4 = 2 normals come off, leaving (3, 0, 0).
  return vector - planeNormal * (glm::dot(vector, planeNormal) / (length * length));
}

Vector3 ExtensionMethods::IntersectionVectorPlane(const Vector3& vectorOrigin, const Vector3& vectorDirection,
                                                  const Vector3& planeNormal, const Vector3& planePoint) {
  const float d = glm::dot(vectorDirection, planeNormal);
  if (d == 0.0f) {
    engine::log::Error("No point found, vector is parallel to plane");
    return Vector3(0.0f);
  }
  // Negative when the plane lies behind the origin, since this is a line and not a ray.
  const float s = glm::dot(planePoint - vectorOrigin, planeNormal) / d;
  return vectorOrigin + vectorDirection * s;
}

}  // namespace game
