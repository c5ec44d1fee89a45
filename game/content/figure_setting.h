// FigureSetting: both arms of a figure, and the camera framing carried with
// it (the hands camera does not apply it).
#pragma once

#include "game/content/arm_setting.h"
#include "game/content/hand_side.h"

namespace game {

struct FigureSetting {
  FigureSetting() = default;
  FigureSetting(ArmSetting left, ArmSetting right, engine::Vector3 cameraPosition_, engine::Vector3 cameraRotation_)
      : leftArmSetting(std::move(left)), rightArmSetting(std::move(right)), cameraPosition(cameraPosition_),
        cameraRotation(cameraRotation_) {}

  const ArmSetting& GetArmSetting(HandSide side) const { return side == HandSide::Right ? rightArmSetting : leftArmSetting; }

  ArmSetting leftArmSetting;
  ArmSetting rightArmSetting;
  engine::Vector3 cameraPosition{0.0f};
  engine::Vector3 cameraRotation{0.0f};
};

}  // namespace game
