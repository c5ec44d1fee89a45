#include "engine/math/euler.h"

#include <cmath>
#include <numbers>

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// Below this cosine of the pitch, heading and roll can no longer be told apart
// from float rounding: the rounding noise in them would outweigh the roll.
constexpr double kGimbalCosine = 5e-4;

// Wraps degrees into [0, 360), never returning 360 itself or -0.
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  auto result = static_cast<float>(wrapped);
  if (result >= 360.0f) result = 0.0f;
  return result == 0.0f ? 0.0f : result;
}

}  // namespace

Quaternion EulerToQuaternion(const Vector3& degrees) {
  const Quaternion qx = glm::angleAxis(glm::radians(degrees.x), Vector3(1.0f, 0.0f, 0.0f));
  const Quaternion qy = glm::angleAxis(glm::radians(degrees.y), Vector3(0.0f, 1.0f, 0.0f));
  const Quaternion qz = glm::angleAxis(glm::radians(degrees.z), Vector3(0.0f, 0.0f, 1.0f));
  return qy * qx * qz;
}

Vector3 QuaternionToEuler(const Quaternion& rotation) {
  // Work on the rotation matrix R = Ry * Rx * Rz, in double so that the float
  // quaternion's rounding is all the error there is. Rij is row i, column j.
  double w = rotation.w, x = rotation.x, y = rotation.y, z = rotation.z;
  const double length = std::sqrt(w * w + x * x + y * y + z * z);
  if (length == 0.0) return Vector3(0.0f);
  w /= length;
  x /= length;
  y /= length;
  z /= length;

  const double r00 = 1.0 - 2.0 * (y * y + z * z);
  const double r02 = 2.0 * (x * z + w * y);
  const double r10 = 2.0 * (x * y + w * z);
  const double r11 = 1.0 - 2.0 * (x * x + z * z);
  const double r12 = 2.0 * (y * z - w * x);
  const double r20 = 2.0 * (x * z - w * y);
  const double r22 = 1.0 - 2.0 * (x * x + y * y);

  // Row 1 is (cos x sin z, cos x cos z, -sin x).
  const double cosPitch = std::hypot(r10, r11);
  const double pitch = std::atan2(-r12, cosPitch);
  double heading = 0.0;
  double roll = 0.0;
  if (cosPitch > kGimbalCosine) {
    heading = std::atan2(r02, r22);  // column 2 is (sin y cos x, ., cos y cos x)
    roll = std::atan2(r10, r11);
  } else {
    // With z = 0, column 0 is (cos y, 0, -sin y) whatever the pitch.
    heading = std::atan2(-r20, r00);
  }
  constexpr double kDegrees = 180.0 / std::numbers::pi;
  return Vector3(WrapDegrees(pitch * kDegrees), WrapDegrees(heading * kDegrees), WrapDegrees(roll * kDegrees));
}

}  // namespace engine
