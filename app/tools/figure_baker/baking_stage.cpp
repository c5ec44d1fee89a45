/*
 * Builds a headless scene with two hands, a main camera and a shadow camera, then uses it to turn
 * recipes into figure settings and settings into shadow pictures. The constructor loads the scene
 * and steps the runtime once; its scene callback fills the two pointers the other methods work
 * through. Render poses the hands, steps the runtime and draws, and LargestMissOfTargetPose
 * measures whatever pose the last Render left.
 */
#include "app/tools/figure_baker/baking_stage.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "app/tools/figure_baker/hand_poser.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/shadow/shadow_camera.h"
#include "game/content/shadow_figure.h"
#include "game/hands/hand_character.h"
#include "game/hands/hand_rig_builder.h"
#include "game/hands/hands.h"

namespace tools {

using game::HandSide;

namespace {

constexpr const char* kSceneName = "Figure baking";
constexpr double kFrameTime = 1.0 / 60.0;
constexpr HandSide kSides[] = {HandSide::Left, HandSide::Right};

}  // namespace

BakingStage::BakingStage(const game::ShadowSetup& setup)
    : lowRes_("Shadow low res", setup.lowResWidth, setup.lowResHeight),
      target_("Shadow target picture", setup.targetPictureWidth, setup.targetPictureHeight),
      wall_("Shadow wall", setup.displayWidth, setup.displayHeight) {
  engine::Runtime::Reset();
  // The callback keeps `this` and a reference to `setup`, so it may only run while both are alive;
  // the load and the step below happen before the constructor returns.
  engine::SceneManager::Register(kSceneName, [this, &setup](engine::Scene&) {
    // The hands follow their circles through the main camera; here no circle
    // moves them, but the camera stands where the game's does.
    engine::GameObject& view = engine::GameObject::Create("Main Camera");
    view.tag(engine::Camera::kMainCameraTag);
    view.transform().position(game::ShadowFigure::DEFAULT_CAM_POSITION);
    view.transform().eulerAngles(game::ShadowFigure::DEFAULT_CAM_ROTATION);
    view.AddComponent<engine::Camera>();

    hands_ = &game::HandRigBuilder::BuildHands();
    shadowCamera_ = &setup.CreateShadowCamera(&lowRes_, nullptr);
    shadowCamera_->enabled(false);
  });
  engine::SceneManager::LoadScene(kSceneName);
  engine::Runtime::Step(kFrameTime);  // everything wakes and starts
}

// The body runs before the members are destroyed, so the scene goes while the textures its shadow
// camera was given still exist.
BakingStage::~BakingStage() { engine::Runtime::Reset(); }

FingersOnTarget BakingStage::AllFingers() {
  FingersOnTarget all;
  for (auto& hand : all) hand.set();
  return all;
}

std::optional<game::FigureSetting> BakingStage::PoseFigure(const FigureRecipe& recipe,
                                                           std::vector<engine::DataError>& errors) {
  game::FigureSetting setting = game::ShadowFigure::DEFAULT_FIGURE_SETTING;
  bool posed = true;
  for (const HandSide side : kSides) {
    HandPoser poser(*hands_->GetHand(side), recipe.file, errors);
    std::optional<game::ArmSetting> arm = poser.Pose(recipe.hand(side));
    if (!arm) {
      // Carrying on lets the other hand's problems reach `errors` in the same call; the
      // half-filled setting is dropped after the loop.
      posed = false;
      continue;
    }
    (side == HandSide::Left ? setting.leftArmSetting : setting.rightArmSetting) = std::move(*arm);
  }
  if (!posed) return std::nullopt;
  return setting;
}

void BakingStage::Render(const game::FigureSetting& setting, const FingersOnTarget& onTarget, Picture picture) {
  for (const HandSide side : kSides) {
    game::HandCharacter& hand = *hands_->GetHand(side);
    const game::ArmSetting& arm = setting.GetArmSetting(side);
    hand.Init(arm.initialSetting, &arm.targetPose, true);
    // The enum value serves as the index, so the two sides must stay 0 and 1.
    const auto& fingers = onTarget[static_cast<std::size_t>(side)];
    for (int f = 0; f < game::kFingerCount; ++f)
      if (fingers.test(static_cast<std::size_t>(f))) hand.SetTargetPosition(f, arm.targetPose.GetTarget(f));
  }
  engine::Runtime::Step(kFrameTime);  // the IK solves
  // Set on every call, so that Picture::None clears the target an earlier render chose.
  shadowCamera_->displayTarget = picture == Picture::Target ? &target_ : picture == Picture::Wall ? &wall_ : nullptr;
  shadowCamera_->Render();
}

float BakingStage::LargestMissOfTargetPose(const game::FigureSetting& setting) const {
  // The result is the worst finger, not a sum or a mean: misses of 0.001 and 0.004 give 0.004.
  float largest = 0.0f;
  for (const HandSide side : kSides) {
    const game::HandCharacter& hand = *hands_->GetHand(side);
    for (int f = 0; f < game::kFingerCount; ++f)
      largest = std::max(
          largest, glm::distance(hand.GetTipLocalPosition(f), setting.GetArmSetting(side).targetPose.GetTarget(f)));
  }
  return largest;
}

}  // namespace tools
