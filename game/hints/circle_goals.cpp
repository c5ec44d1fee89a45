/*
 * Turns a figure's target pose into one goal for each circle in play, by walking both hands and
 * their fingers and projecting each target position through the main camera. Visible does this
 * work afresh on each call, and Farthest picks from its result, so goals describe the moment they
 * were asked for.
 */
#include "game/hints/circle_goals.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "game/content/shadow_figure.h"
#include "game/controls/circle_controller.h"
#include "game/hands/hand_character.h"
#include "game/hands/hands.h"

namespace game {

std::vector<CircleGoals::Goal> CircleGoals::Visible(const ShadowFigure* figure) {
  std::vector<Goal> goals;
  const Hands* hands = Hands::instance();
  const engine::Camera* camera = engine::Camera::main();
  if (hands == nullptr || camera == nullptr || figure == nullptr) return goals;
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    HandCharacter* hand = hands->GetHand(side);
    if (hand == nullptr) continue;
    const HandPose& pose = figure->figureSetting.GetArmSetting(side).targetPose;
    for (int finger = 0; finger < kFingerCount; ++finger) {
      const RigControlledTip& tip = hand->GetRigTip(finger);
      // A circle under an inactive parent is left out too, since activeInHierarchy looks at the
      // whole chain above it.
      if (tip.targetUI == nullptr || tip.target == nullptr || !tip.targetUI->gameObject().activeInHierarchy()) continue;
      auto* controller = tip.targetUI->gameObject().GetComponent<CircleController>();
      if (controller == nullptr || !controller->enabled()) continue;
      // Poses are written in the frame the fingertips' targets hang in.
      const engine::Transform* frame = tip.target->parent();
      const engine::Vector3 local = pose.GetTarget(finger);
      // A target without a parent has no frame to convert from, so its local position is already
      // the world one.
      const engine::Vector3 world = frame != nullptr ? frame->TransformPoint(local) : local;
      goals.push_back({controller, hand, finger, local, engine::Vector2(camera->WorldToScreenPoint(world)),
                       hand->GetFingerDifference(finger, local)});
    }
  }
  return goals;
}

std::optional<CircleGoals::Goal> CircleGoals::Farthest(const ShadowFigure* figure) {
  std::optional<Goal> farthest;
  // The strict comparison keeps the earlier of two equals: distances 0.02, 0.05, 0.05 give the
  // second goal.
  for (const Goal& goal : Visible(figure))
    if (!farthest || goal.distance > farthest->distance) farthest = goal;
  return farthest;
}

}  // namespace game
