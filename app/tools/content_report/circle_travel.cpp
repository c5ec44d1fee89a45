/*
 * Measures how far on screen each controllable fingertip starts from its place in the target pose,
 * and adds those distances up. Both hands are initialised from the setting first, since the start
 * positions are read from them, so the caller's hands are left changed.
 */
#include "app/tools/content_report/circle_travel.h"

#include <glm/geometric.hpp>

#include "engine/camera/camera.h"
#include "game/hands/hand_character.h"
#include "game/hands/hands.h"

namespace tools {

std::vector<FingerTravel> MeasureCircleTravel(const game::FigureSetting& setting, game::Hands& hands,
                                              const engine::Camera& camera) {
  std::vector<FingerTravel> travel;
  for (const game::HandSide side : {game::HandSide::Left, game::HandSide::Right}) {
    const game::ArmSetting& arm = setting.GetArmSetting(side);
    game::HandCharacter& hand = *hands.GetHand(side);
    hand.Init(arm.initialSetting, &arm.targetPose, true);
    const auto& control = arm.initialSetting.handControl;
    for (int finger = 0; finger < game::kFingerCount; ++finger) {
      // A hand without control settings adds no entries, so the result can be empty.
      if (!control || !control->IsControllable(finger)) continue;
      const game::RigControlledTip& tip = hand.GetRigTip(finger);
      // Poses are written in the frame the fingertips' targets hang in.
      const engine::Transform& frame = *tip.target->parent();
      const engine::Vector2 start(camera.WorldToScreenPoint(tip.target->position()));
      // The pose's target is local to the frame and must become a world point before it is
      // projected; the start already is one. A start at (100, 200) and a goal at (130, 240) give
      // 50.
      const engine::Vector2 goal(camera.WorldToScreenPoint(frame.TransformPoint(arm.targetPose.GetTarget(finger))));
      travel.push_back({side, static_cast<game::Finger>(finger), glm::distance(start, goal)});
    }
  }
  return travel;
}

float TotalTravel(const std::vector<FingerTravel>& fingers) {
  float total = 0.0f;
  for (const FingerTravel& finger : fingers) total += finger.pixels;
  return total;
}

}  // namespace tools
