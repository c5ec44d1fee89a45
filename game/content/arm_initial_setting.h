// ArmInitialSetting: how one arm, its forearm, wrist and fingers start a
// figure. Positions are local to the rig part they move; rotations given as
// three numbers are Euler angles in degrees.
#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "game/content/hand_control.h"
#include "game/content/hand_initial_setting.h"
#include "game/content/hand_pose.h"

namespace game {

struct ArmInitialSetting {
  ArmInitialSetting() = default;
  ArmInitialSetting(engine::Vector3 armPosition_, engine::Vector3 armRotation_, engine::Vector3 forearmPosition_,
                    engine::Vector3 forearmRotation_, engine::Vector3 wristRotation_,
                    std::optional<HandInitialSetting> handInitialSetting_, engine::Quaternion thumbRotation_,
                    std::optional<HandPose> initialPose_)
      : armPosition(armPosition_), armRotation(armRotation_), forearmPosition(forearmPosition_),
        forearmRotation(forearmRotation_), wristRotation(wristRotation_), thumbRotation(thumbRotation_),
        handInitialSetting(std::move(handInitialSetting_)), initialPose(initialPose_) {}
  ArmInitialSetting(engine::Vector3 armPosition_, engine::Vector3 armRotation_, engine::Vector3 forearmPosition_,
                    engine::Vector3 forearmRotation_, engine::Vector3 wristRotation_,
                    std::optional<HandInitialSetting> handInitialSetting_, engine::Quaternion thumbRotation_,
                    std::optional<HandPose> initialPose_, HandControl handControl_)
      : ArmInitialSetting(armPosition_, armRotation_, forearmPosition_, forearmRotation_, wristRotation_,
                          std::move(handInitialSetting_), thumbRotation_, initialPose_) {
    handControl = handControl_;
  }

  engine::Vector3 armPosition{0.0f};
  engine::Vector3 armRotation{0.0f};
  engine::Vector3 forearmPosition{0.0f};
  engine::Vector3 forearmRotation{0.0f};
  engine::Vector3 wristRotation{0.0f};
  engine::Quaternion thumbRotation = engine::kIdentityRotation;
  std::optional<HandInitialSetting> handInitialSetting;  // may be absent
  std::optional<HandPose> initialPose;                   // may be absent
  std::optional<HandControl> handControl;                // content always gives one
};

}  // namespace game
