// Euler angles in degrees, in the engine's one convention: z is applied first,
// then x, then y, so the rotation is qy * qx * qz. With y up and z forward this
// reads as roll about the view axis, then pitch, then heading.
#pragma once

#include "engine/math/vector.h"

namespace engine {

Quaternion EulerToQuaternion(const Vector3& degrees);

// Each angle in [0, 360). x is the pitch, in [0, 90] or [270, 360). At a pitch
// of ±90° heading and roll turn about the same axis; the whole turn then goes
// into y and z is 0.
Vector3 QuaternionToEuler(const Quaternion& rotation);

}  // namespace engine
