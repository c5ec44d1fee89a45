// FingerInitialSetting: the start rotations of a finger's three bones, from
// the knuckle out, in each bone's local space.
#pragma once

#include "engine/math/vector.h"

namespace game {

struct FingerInitialSetting {
  FingerInitialSetting() = default;
  FingerInitialSetting(engine::Quaternion bone1, engine::Quaternion bone2, engine::Quaternion bone3)
      : bone1Rotation(bone1), bone2Rotation(bone2), bone3Rotation(bone3) {}

  engine::Quaternion bone1Rotation = engine::kIdentityRotation;
  engine::Quaternion bone2Rotation = engine::kIdentityRotation;
  engine::Quaternion bone3Rotation = engine::kIdentityRotation;
};

}  // namespace game
