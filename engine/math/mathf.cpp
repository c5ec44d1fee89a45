/*
 * Implements the scalar, vector and rotation helpers as stateless functions built on one another.
 * Clamp01 bounds the interpolation factors, Repeat underlies the angle wrapping, and Round feeds
 * the integer conversion. Normalize turns directions that are too short into exact zero vectors,
 * which the rotation builders test for before they fall back to the identity or another
 * construction.
 */
#include "engine/math/mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {
namespace {

// Vectors shorter than this have no trustworthy direction.
constexpr float kShortestDirection = 1e-6f;

// Casting a NaN or an out-of-range float to int is undefined, so those cases are settled before
// the cast.
int SaturatingToInt(float whole) {
  if (std::isnan(whole)) return 0;
  // As a float, INT_MAX rounds up to 2147483648, one past the int range, so the comparison must
  // include equality.
  if (whole >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (whole <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(whole);
}

}  // namespace

// ---- Interpolation ---------------------------------------------------------

float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
// NaN fails both comparisons in Clamp and comes back as NaN.
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// std::lerp is exact at both ends and keeps lerp(a, a, t) == a.
float LerpUnclamped(float a, float b, float t) { return std::lerp(a, b, t); }

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  // Also works when a is above b: a = 10, b = 0 and value 2.5 give -7.5 / -10 = 0.75.
  return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
  // Returning target itself makes repeated steps settle on it exactly: from 0 to 10 by 3 goes 3,
  // 6, 9, 10. A negative maxDelta fails this test and moves away from target.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// ---- Ranges and angles -----------------------------------------------------

float Repeat(float t, float length) {
  // Written as a negation so that a NaN length returns 0 as well as a zero or negative one.
  if (!(length > 0.0f)) return 0.0f;
  // floor, unlike truncation, wraps negatives upward: -30 with length 360 gives -30 + 360 = 330.
  const float wrapped = t - std::floor(t / length) * length;
  // Rounding can land exactly on `length` for tiny negative t.
  return wrapped >= length ? 0.0f : Clamp(wrapped, 0.0f, length);
}

float PingPong(float t, float length) {
  const float wrapped = Repeat(t, length * 2.0f);
  // Folds the second half of the doubled period back down: with length 3, t = 4 gives 3 - |4 - 3|
  // = 2.
  return length - std::abs(wrapped - length);
}

float DeltaAngle(float current, float target) {
  const float delta = Repeat(target - current, 360.0f);
  // Turns over half a circle are taken the other way: from 10 to 350 the raw 340 becomes -20.
  return delta > 180.0f ? delta - 360.0f : delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// ---- Comparison and sign ---------------------------------------------------

bool Approximately(float a, float b) {
  // The tiny floor keeps the tolerance above zero, so that two zeros pass the strict comparison
  // below.
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
  return std::abs(b - a) < tolerance;
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// ---- Rounding ----------------------------------------------------------------

float Round(float value) {
  // Not std::nearbyint: that follows whatever rounding mode is current.
  const float below = std::floor(value);
  const float fraction = value - below;  // exact for floats
  if (fraction > 0.5f) return below + 1.0f;
  if (fraction < 0.5f) return below;
  // An exact half picks whichever neighbour is even. For -2.5, below is -3, which is odd, so the
  // result is -2.
  return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int RoundToInt(float value) { return SaturatingToInt(Round(value)); }
int FloorToInt(float value) { return SaturatingToInt(std::floor(value)); }
int CeilToInt(float value) { return SaturatingToInt(std::ceil(value)); }

// ---- Vectors ---------------------------------------------------------------

Vector2 Vector2Lerp(const Vector2& a, const Vector2& b, float t) {
  const float s = Clamp01(t);
  return {std::lerp(a.x, b.x, s), std::lerp(a.y, b.y, s)};
}

Vector3 Vector3Lerp(const Vector3& a, const Vector3& b, float t) {
  const float s = Clamp01(t);
  return {std::lerp(a.x, b.x, s), std::lerp(a.y, b.y, s), std::lerp(a.z, b.z, s)};
}

float Distance(const Vector2& a, const Vector2& b) { return glm::length(b - a); }
float Distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }
float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }

Vector2 Normalize(const Vector2& v) {
  const float length = glm::length(v);
  return length > kShortestDirection ? v / length : Vector2(0.0f);
}

Vector3 Normalize(const Vector3& v) {
  const float length = glm::length(v);
  return length > kShortestDirection ? v / length : Vector3(0.0f);
}

float Angle(const Vector3& from, const Vector3& to) {
  // Uses the same cutoff as Normalize, so vectors it would zero have no angle here.
  if (glm::length(from) <= kShortestDirection || glm::length(to) <= kShortestDirection) return 0.0f;
  // atan2 keeps its precision near 0° and 180°, where acos of the dot loses it.
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * Rad2Deg;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  const float normalSquared = glm::dot(planeNormal, planeNormal);
  // Both sides are squared lengths, which spares a square root.
  if (normalSquared <= kShortestDirection * kShortestDirection) return v;
  // Dividing by the squared length lets the normal have any length: (3, 4, 0) against (0, 2, 0)
  // subtracts (0, 2, 0) * 8 / 4 and leaves (3, 0, 0).
  return v - planeNormal * (glm::dot(v, planeNormal) / normalSquared);
}

// ---- Rotations -------------------------------------------------------------

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unitAxis = Normalize(axis);
  // An exact comparison is enough because Normalize returns precisely zero for short input.
  if (unitAxis == Vector3(0.0f)) return kIdentityRotation;
  return glm::angleAxis(degrees * Deg2Rad, unitAxis);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 unitFrom = Normalize(from);
  const Vector3 unitTo = Normalize(to);
  if (unitFrom == Vector3(0.0f) || unitTo == Vector3(0.0f)) return kIdentityRotation;
  // glm picks a perpendicular axis itself when the directions are opposite.
  return glm::normalize(glm::rotation(unitFrom, unitTo));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 unitForward = Normalize(forward);
  if (unitForward == Vector3(0.0f)) return kIdentityRotation;
  // The order of the cross product matters: y cross z is x, so the default up and forward give the
  // identity's axes.
  const Vector3 right = Normalize(glm::cross(up, unitForward));
  if (right == Vector3(0.0f)) return FromToRotation(Vector3(0.0f, 0.0f, 1.0f), unitForward);
  // Already unit length, since both factors are unit vectors at right angles.
  const Vector3 trueUp = glm::cross(unitForward, right);
  // Columns are the images of x, y and z.
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, unitForward)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = QuaternionAngle(from, to);
  // Avoids dividing by zero below when the rotations already agree.
  if (angle == 0.0f) return to;
  // Slerp clamps the fraction: 30 of 90 degrees gives a third, an oversized delta stops at to, and
  // a negative one stays at from.
  return Slerp(from, to, maxDegreesDelta / angle);
}

float QuaternionAngle(const Quaternion& a, const Quaternion& b) {
  const Quaternion between = glm::normalize(glm::conjugate(a) * b);
  const float sinHalf = glm::length(Vector3(between.x, between.y, between.z));
  // A quaternion and its negation are the same rotation, so the absolute w selects the shorter
  // turn and caps the result at 180.
  return 2.0f * std::atan2(sinHalf, std::abs(between.w)) * Rad2Deg;
}

}  // namespace engine
