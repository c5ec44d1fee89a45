/*
 * Defines the shared default settings of a figure and answers questions about one figure: the
 * match rate that solves it, its number of circles and its animal's name. The defaults are built
 * from the bottom up: poses and vectors go into the arms' initial settings, those into the arm
 * settings, and both arms with the camera into the figure setting that each new figure starts
 * from.
 */
#include "game/content/shadow_figure.h"

#include "engine/log/log.h"
#include "game/content/shadow_animal.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

// Constants in one source file are initialised in the order they are written, so these values must
// stay above the settings that are built from them.
const HandPose ShadowFigure::DEFAULT_INITIAL_POSE{};
const HandPose ShadowFigure::DEFAULT_TARGET_POSE{};
const HandControl ShadowFigure::DEFAULT_HAND_CONTROL{};
// The left and right arms mirror each other: x position and y rotation change sign.
const Vector3 ShadowFigure::DEFAULT_LEFT_ARM_POSITION{0.08f, 0.025f, 0.0f};
const Vector3 ShadowFigure::DEFAULT_LEFT_ARM_ROTATION{-66.0f, -90.0f, 180.0f};
const Vector3 ShadowFigure::DEFAULT_RIGHT_ARM_POSITION{-0.08f, 0.025f, 0.0f};
const Vector3 ShadowFigure::DEFAULT_RIGHT_ARM_ROTATION{-66.0f, 90.0f, 180.0f};
const Vector3 ShadowFigure::DEFAULT_FOREARM_POSITION{0.0f, 0.0f, -0.25f};
const Vector3 ShadowFigure::DEFAULT_FOREARM_ROTATION{0.0f, 90.0f, 0.0f};
const Vector3 ShadowFigure::DEFAULT_WRIST_ROTATION{0.0f, -90.0f, 0.0f};
// A turn of about 27 degrees around the y axis: 2 × atan(0.237 / 0.971).
const Quaternion ShadowFigure::DEFAULT_THUMB_ROTATION{0.971f, 0.0f, 0.237f, 0.0f};  // w, x, y, z
const Vector3 ShadowFigure::DEFAULT_CAM_POSITION{0.0f, 0.0f, 1.0f};
const Vector3 ShadowFigure::DEFAULT_CAM_ROTATION{0.0f, 180.0f, 0.0f};

const ArmInitialSetting ShadowFigure::DEFAULT_LEFT_ARM_INIT_SETTING{
    DEFAULT_LEFT_ARM_POSITION, DEFAULT_LEFT_ARM_ROTATION, DEFAULT_FOREARM_POSITION, DEFAULT_FOREARM_ROTATION,
    DEFAULT_WRIST_ROTATION,    std::nullopt,              DEFAULT_THUMB_ROTATION,   DEFAULT_INITIAL_POSE,
    DEFAULT_HAND_CONTROL};
const ArmInitialSetting ShadowFigure::DEFAULT_RIGHT_ARM_INIT_SETTING{
    DEFAULT_RIGHT_ARM_POSITION, DEFAULT_RIGHT_ARM_ROTATION, DEFAULT_FOREARM_POSITION, DEFAULT_FOREARM_ROTATION,
    DEFAULT_WRIST_ROTATION,     std::nullopt,               DEFAULT_THUMB_ROTATION,   DEFAULT_INITIAL_POSE,
    DEFAULT_HAND_CONTROL};
const ArmSetting ShadowFigure::DEFAULT_LEFT_ARM_SETTING{DEFAULT_LEFT_ARM_INIT_SETTING, DEFAULT_TARGET_POSE};
const ArmSetting ShadowFigure::DEFAULT_RIGHT_ARM_SETTING{DEFAULT_RIGHT_ARM_INIT_SETTING, DEFAULT_TARGET_POSE};
const FigureSetting ShadowFigure::DEFAULT_FIGURE_SETTING{DEFAULT_LEFT_ARM_SETTING, DEFAULT_RIGHT_ARM_SETTING,
                                                         DEFAULT_CAM_POSITION, DEFAULT_CAM_ROTATION};

// The figure gets its own copy of the defaults, so authoring one figure leaves the shared ones as
// they are.
ShadowFigure::ShadowFigure(std::string assetName) : figureSetting(DEFAULT_FIGURE_SETTING) { name(std::move(assetName)); }

// Any measure other than FingerPosition falls to the shadow fill rate.
float ShadowFigure::targetMatchingRate(ProgressCalculation calculation) const {
  return calculation == ProgressCalculation::FingerPosition ? fingerPosTargetMatchingRate
                                                            : shadowFillTargetMatchingRate;
}

int ShadowFigure::GetNbControllers() const {
  int count = 0;
  for (const ArmSetting* arm : {&figureSetting.leftArmSetting, &figureSetting.rightArmSetting}) {
    // An arm without hand control is logged and adds nothing, but the other arm still counts: 3
    // fingers on the left and no control on the right give 3.
    if (!arm->initialSetting.handControl) {
      engine::log::Error("Figure '{0}' has an arm without hand control: its circles cannot be counted", name());
      continue;
    }
    count += arm->initialSetting.handControl->ControllablesCount();
  }
  return count;
}

const std::string& ShadowFigure::animalId() const {
  // The result is a reference, so the empty name needs a string that outlives the call; a local
  // one would leave the caller with a dangling reference.
  static const std::string none;
  return animal ? animal->name() : none;
}

}  // namespace game
