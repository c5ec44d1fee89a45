#include "engine/physics2d/transform_sync2d.h"

#include <cmath>
#include <numbers>

#include "engine/core/transform.h"
#include "engine/math/euler.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

constexpr Vector3 kTurnAxis{0.0f, 0.0f, 1.0f};
constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;

}  // namespace

TransformSync2D::Pose TransformSync2D::Peek(const Transform& transform, float nearAngle) {
  const Vector3 position = transform.position();
  const float turn = TurnOf(transform.rotation());
  return Pose{Vector2(position.x, position.y), nearAngle + std::remainder(turn - nearAngle, kFullTurn)};
}

TransformSync2D::Pose TransformSync2D::Read(const Transform& transform, float nearAngle) {
  const Pose pose = Peek(transform, nearAngle);
  const Quaternion rotation = transform.rotation();
  // Euler angles apply z first, so taking the turn off the right leaves
  // whatever tilt about x and y follows it.
  tilt_ = rotation * glm::angleAxis(-TurnOf(rotation), kTurnAxis);
  Remember(transform, pose);
  return pose;
}

bool TransformSync2D::Moved(const Transform& transform) const {
  return !synced_ || transform.position() != position_ || transform.rotation() != rotation_;
}

void TransformSync2D::Write(Transform& transform, const Pose& pose) {
  const float depth = transform.position().z;
  transform.position(Vector3(pose.position, depth));
  transform.rotation(tilt_ * glm::angleAxis(pose.angle, kTurnAxis));
  Remember(transform, pose);
}

float TransformSync2D::TurnOf(const Quaternion& rotation) { return QuaternionToEuler(rotation).z * Deg2Rad; }

void TransformSync2D::Remember(const Transform& transform, const Pose& pose) {
  // Read back rather than kept as written: a parent's matrix rounds what the
  // transform stores, and the next Moved() compares against what it reports.
  synced_ = true;
  position_ = transform.position();
  rotation_ = transform.rotation();
  pose_ = pose;
}

}  // namespace engine
