// ArmSetting: how an arm starts a figure, and the pose that solves it.
#pragma once

#include "game/content/arm_initial_setting.h"
#include "game/content/hand_pose.h"

namespace game {

struct ArmSetting {
  ArmSetting() = default;
  ArmSetting(ArmInitialSetting initial, HandPose target) : initialSetting(std::move(initial)), targetPose(target) {}

  ArmInitialSetting initialSetting;
  HandPose targetPose;
};

}  // namespace game
