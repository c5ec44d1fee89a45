// The one-by-one mode of a figure: the player moves one finger at a time,
// step after step, each toward its own hand-local target.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/math/vector.h"
#include "game/content/arm_initial_setting.h"
#include "game/content/hand_side.h"

namespace game {

struct OneByOneStep {
  HandSide hand = HandSide::Left;
  Finger finger = Finger::Thumb;
  engine::Vector3 targetPos{0.0f};  // where the tip must go, hand-local
  std::shared_ptr<const engine::Sprite> targetShadowTexture;  // the outline shown during the step
};

struct OneByOneSettings {
  ArmInitialSetting leftInitialPose;
  ArmInitialSetting rightInitialPose;
  std::vector<OneByOneStep> steps;  // in play order
};

}  // namespace game
