// ShadowFigure: one puzzle. Both hands start from its settings, the player
// moves the controllable fingertips, and the shadow is compared with its
// low-resolution target until the match reaches its target rate.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "game/content/figure_setting.h"
#include "game/content/one_by_one_settings.h"
#include "game/content/progress_calculation.h"

namespace game {

class ShadowAnimal;

class ShadowFigure : public engine::Object {
 public:
  static constexpr std::string_view kTypeName = "ShadowFigure";  // how logs name the type
  // ---- Shared defaults of a new figure -------------------------------------
  static const HandPose DEFAULT_INITIAL_POSE;
  static const HandPose DEFAULT_TARGET_POSE;
  static const HandControl DEFAULT_HAND_CONTROL;
  static const engine::Vector3 DEFAULT_LEFT_ARM_POSITION;
  static const engine::Vector3 DEFAULT_LEFT_ARM_ROTATION;
  static const engine::Vector3 DEFAULT_RIGHT_ARM_POSITION;
  static const engine::Vector3 DEFAULT_RIGHT_ARM_ROTATION;
  static const engine::Vector3 DEFAULT_FOREARM_POSITION;
  static const engine::Vector3 DEFAULT_FOREARM_ROTATION;
  static const engine::Vector3 DEFAULT_WRIST_ROTATION;
  static const engine::Quaternion DEFAULT_THUMB_ROTATION;
  static const engine::Vector3 DEFAULT_CAM_POSITION;
  static const engine::Vector3 DEFAULT_CAM_ROTATION;
  static const ArmInitialSetting DEFAULT_LEFT_ARM_INIT_SETTING;
  static const ArmInitialSetting DEFAULT_RIGHT_ARM_INIT_SETTING;
  static const ArmSetting DEFAULT_LEFT_ARM_SETTING;
  static const ArmSetting DEFAULT_RIGHT_ARM_SETTING;
  static const FigureSetting DEFAULT_FIGURE_SETTING;
  static constexpr float DEFAULT_TARGET_MATCHING_RATE = 0.95f;

  explicit ShadowFigure(std::string assetName);

  // ---- Authored fields -----------------------------------------------------
  FigureSetting figureSetting;
  std::optional<OneByOneSettings> oneByOneSettings;
  float fingerPosTargetMatchingRate = DEFAULT_TARGET_MATCHING_RATE;
  float shadowFillTargetMatchingRate = DEFAULT_TARGET_MATCHING_RATE;
  std::shared_ptr<const engine::Sprite> targetShadowTexture;
  std::shared_ptr<const engine::Texture2D> targetShadowTextureLowRes;  // the comparison model
  std::shared_ptr<const engine::AudioClip> sound;
  // The shadow animation played when the figure is finished (an animator
  // override file under the assets); empty when the figure has none.
  std::string animationController;
  std::shared_ptr<const engine::Sprite> picture;  // the sticker it levels up
  ShadowAnimal* animal = nullptr;

  // ---- Derived -------------------------------------------------------------
  const HandPose& leftTargetPose() const { return figureSetting.leftArmSetting.targetPose; }
  const HandPose& rightTargetPose() const { return figureSetting.rightArmSetting.targetPose; }
  const HandPose& GetTargetPose(HandSide side) const {
    return side == HandSide::Right ? rightTargetPose() : leftTargetPose();
  }
  // The rate that solves the figure when progress is measured by `calculation`
  // (the game manager's progressCalculation).
  float targetMatchingRate(ProgressCalculation calculation) const;
  // How many circles the figure shows: the controllable fingers of both hands.
  int GetNbControllers() const;
  const std::string& animalId() const;
};

}  // namespace game
