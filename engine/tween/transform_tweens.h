// Tween shortcuts for transforms. Each one targets the transform (so
// Tweens::Kill(&transform) stops it) and is linked to it (so a destroyed
// object's tween dies silently, without touching it).
//
//   Position   Move, MoveX, MoveY, MoveZ (world), LocalMove
//   Rotation   Rotate (world), LocalRotate: the short way round;
//              LocalEuler: each Euler angle as a plain number, so 350 → 10
//              runs down through 180, the long way, on purpose;
//              PunchRotation: the local Euler angles knocked and sprung back
//   Scale      Scale (local, to a vector or uniformly), PunchScale
//
// UI shortcuts (anchors, alpha, slider values, image colours) sit in files
// of their own beside this one, in the same Tweens namespace.
#pragma once

#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

namespace Tweens {

Tween Move(Transform& transform, const Vector3& endValue, float duration);
Tween MoveX(Transform& transform, float endValue, float duration);
Tween MoveY(Transform& transform, float endValue, float duration);
Tween MoveZ(Transform& transform, float endValue, float duration);
Tween LocalMove(Transform& transform, const Vector3& endValue, float duration);

Tween Rotate(Transform& transform, const Quaternion& endValue, float duration);
Tween LocalRotate(Transform& transform, const Quaternion& endValue, float duration);
// Degrees, from localEulerAngles() at the start (each in [0, 360)).
Tween LocalEuler(Transform& transform, const Vector3& endDegrees, float duration);
// Knocks the local Euler angles by `punch` degrees and springs back to them.
Tween PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

Tween Scale(Transform& transform, const Vector3& endValue, float duration);
Tween Scale(Transform& transform, float endValue, float duration);
// Knocks the local scale by `punch` and springs back to it (see punch_driver.h).
Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);

}  // namespace Tweens
}  // namespace engine
