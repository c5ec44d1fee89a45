// TransformSync2D: keeps a transform and a 2D body's pose in step. A body
// lives in the plane: x, y and the turn about z. Whatever else the transform
// holds (its z, a tilt about x or y) is kept as it was when last read.
//
// It remembers what it last read or wrote, so it can tell a transform moved
// by code (to be pushed into the body) from one the body moved itself.
#pragma once

#include "engine/math/vector.h"

namespace engine {

class Transform;

class TransformSync2D {
 public:
  struct Pose {
    Vector2 position{0.0f};
    float angle = 0.0f;  // radians, counter-clockwise (x turns toward y)

    friend bool operator==(const Pose&, const Pose&) = default;
  };

  // The transform's world pose, its angle taken as the turn closest to
  // `nearAngle`: a body that has turned past a half turn keeps counting
  // instead of jumping back by a full turn.
  static Pose Peek(const Transform& transform, float nearAngle);
  // The same, remembered as the pose both sides now share.
  Pose Read(const Transform& transform, float nearAngle);
  // Whether the transform's world position or rotation differs from what
  // was last read or written (always true before the first).
  bool Moved(const Transform& transform) const;
  void Write(Transform& transform, const Pose& pose);
  // The pose last read or written.
  const Pose& pose() const { return pose_; }

 private:
  // The turn about z, in radians: the z angle, which Euler angles apply first.
  static float TurnOf(const Quaternion& rotation);
  void Remember(const Transform& transform, const Pose& pose);

  bool synced_ = false;
  Vector3 position_{0.0f};
  Quaternion rotation_ = kIdentityRotation;
  // The rotation with its turn about z taken out: tilt_ * (turn about z) is the rotation.
  Quaternion tilt_ = kIdentityRotation;
  Pose pose_;
};

}  // namespace engine
