// Scalar, vector and rotation helpers that gameplay code leans on.
//
//   Constants            Pi, Deg2Rad, Rad2Deg
//   Interpolation        Lerp, LerpUnclamped, InverseLerp, MoveTowards, LerpAngle
//   Ranges               Clamp, Clamp01, Repeat, PingPong, DeltaAngle
//   Comparison, sign     Approximately, Sign
//   Rounding             Round, RoundToInt (halves to even), FloorToInt, CeilToInt
//   Vectors              Vector2Lerp, Vector3Lerp, Distance, SqrMagnitude, Normalize,
//                        Angle, ProjectOnPlane
//   Rotations            AngleAxis, LookRotation, FromToRotation, Slerp, RotateTowards,
//                        QuaternionAngle
//
// Angles are in degrees wherever a caller passes or reads one.
#pragma once

#include <numbers>

#include "engine/math/vector.h"

namespace engine {

// ---- Constants -------------------------------------------------------------
inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

// ---- Interpolation ---------------------------------------------------------
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

// t is clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Steps from current toward target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);

// ---- Ranges and angles -----------------------------------------------------
// Wraps t into [0, length).
float Repeat(float t, float length);
// Goes 0 → length → 0 as t grows.
float PingPong(float t, float length);
// Shortest signed turn from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp along the shortest turn; t is clamped to [0, 1].
float LerpAngle(float a, float b, float t);

// ---- Comparison and sign ---------------------------------------------------
// Equal within a relative tolerance of one part in a million.
bool Approximately(float a, float b);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);

// ---- Rounding ----------------------------------------------------------------
// Halves go to the even neighbour: 2.5 → 2, 3.5 → 4, -2.5 → -2.
float Round(float value);
// The integer versions saturate at the int range; NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// ---- Vectors ---------------------------------------------------------------
// t is clamped to [0, 1].
Vector2 Vector2Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Vector3Lerp(const Vector3& a, const Vector3& b, float t);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);
float SqrMagnitude(const Vector2& v);
float SqrMagnitude(const Vector3& v);
// Unit length; a vector too short to have a direction (zero included) stays zero.
Vector2 Normalize(const Vector2& v);
Vector3 Normalize(const Vector3& v);
// Unsigned angle in [0, 180]; 0 when either vector is zero.
float Angle(const Vector3& from, const Vector3& to);
// `v` without its part along `planeNormal`; `v` itself when the normal is zero.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);

// ---- Rotations -------------------------------------------------------------
// Turns `degrees` about `axis` (any length); identity for a zero axis.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation that maps (0, 0, 1) to `forward` and tilts (0, 1, 0) toward `up`.
// Identity for a zero forward; when up is zero or parallel to forward, the
// shortest turn from (0, 0, 1) to forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));
// The shortest turn that maps the direction `from` to the direction `to`.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Along the shorter arc; t is clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Turns from `from` toward `to` by at most maxDegreesDelta (never past it; a
// negative delta does not turn).
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
// The angle in degrees, in [0, 180], of the turn between two rotations.
float QuaternionAngle(const Quaternion& a, const Quaternion& b);

}  // namespace engine
