/*
 * Builds a playable scene around two rigged hands and gives tests the geometry to author and check
 * a figure. SetUp puts one figure into the content first; BuildHandsScene then ties a circle to
 * each fingertip and records the rest tips, which RestPoseMovedBy and AuthorFigure turn into start
 * and target poses. The scene therefore has to be built before a figure is authored, as the rest
 * tips are zero vectors until then. Tips and poses are in hand-local space and circles in screen
 * pixels, with PutCircleOn crossing over through the scene's camera.
 */
#include "tests/game/hands/hands_fixture.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "game/content/shadow_figure.h"
#include "game/hands/hand_rig_builder.h"

namespace game::testing {

using engine::Vector3;

void HandsTest::SetUp() {
  GameFlowTest::SetUp();
  figure = content.AddSubject(content.AddPack("farm", 0), "Cat", 1).figures.front();
  // The event is static, so this one counter covers both hands.
  HandCharacter::OnFingerSnap.Subscribe([this] { ++snaps; });
}

void HandsTest::BuildHandsScene(const std::function<void(GameManager&)>& configure) {
  BuildScene([&](GameManager& m) {
    if (configure) configure(m);
    camera = &HandRigBuilder::BuildMainCamera();

    hands = &HandRigBuilder::BuildHands();
    for (const HandSide side : {HandSide::Left, HandSide::Right}) {
      for (int f = 0; f < kFingerCount; ++f) {
        const std::string name = fmt::format("Circle {0} {1}", static_cast<int>(side), f);
        FakeCircle& circle = engine::GameObject::Create(name).AddComponent<FakeCircle>();
        circles(side)[static_cast<std::size_t>(f)] = &circle;
        hands->GetHand(side)->rigTips[static_cast<std::size_t>(f)].targetUI = &circle.transform();
      }
      // As the controller manager does: after every reset each circle goes onto its target.
      HandCharacter* character = hands->GetHand(side);
      // The hand and side are captured by value because the loop variables are gone by the time a
      // reset raises the event.
      character->OnResetControllers.Subscribe([this, character, side] {
        for (int f = 0; f < kFingerCount; ++f)
          PutCircleOn(*circles(side)[static_cast<std::size_t>(f)], character->GetRigTip(f).target->position());
      });
    }
  });
  for (int f = 0; f < kFingerCount; ++f) {
    leftRestTips[static_cast<std::size_t>(f)] = hand(HandSide::Left).GetTipLocalPosition(f);
    rightRestTips[static_cast<std::size_t>(f)] = hand(HandSide::Right).GetTipLocalPosition(f);
  }
}

HandPose HandsTest::RestPoseMovedBy(HandSide side, const Vector3& offset) const {
  const auto& rest = side == HandSide::Left ? leftRestTips : rightRestTips;
  HandPose pose;
  // Index 0 is the thumb and 4 the pinkie, the order in which the rest tips were stored.
  pose.thumbTip = rest[0] + offset;
  pose.indexTip = rest[1] + offset;
  pose.middleTip = rest[2] + offset;
  pose.ringTip = rest[3] + offset;
  pose.pinkieTip = rest[4] + offset;
  return pose;
}

void HandsTest::AuthorFigure(const HandControl& left, const HandControl& right) {
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    ArmSetting& arm =
        side == HandSide::Left ? figure->figureSetting.leftArmSetting : figure->figureSetting.rightArmSetting;
    // Start and solution differ by (0, 0.015, -0.01), so a fingertip at its start is about 0.018
    // from its target.
    arm.initialSetting.initialPose = RestPoseMovedBy(side, kStart);
    arm.initialSetting.handControl = side == HandSide::Left ? left : right;
    arm.targetPose = RestPoseMovedBy(side, kSolution);
  }
}

void HandsTest::PutCircleOn(FakeCircle& circle, const Vector3& world) const {
  const Vector3 screen = ScreenPoint(world);
  circle.transform().position(Vector3(screen.x, screen.y, 0.0f));
}

std::array<Vector3, kFingerCount> HandsTest::TargetsOf(HandSide side) const {
  std::array<Vector3, kFingerCount> targets{};
  for (int f = 0; f < kFingerCount; ++f) targets[static_cast<std::size_t>(f)] = hand(side).GetTargetPosition(f);
  return targets;
}

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance) {
  for (int axis = 0; axis < 3; ++axis) {
    // The negated comparison makes a NaN component fail, since a comparison with NaN is false; a
    // plain greater-than test would let it pass.
    if (!(std::abs(actual[axis] - expected[axis]) <= tolerance)) {
      return ::testing::AssertionFailure() << fmt::format("({0}, {1}, {2}) is not within {3} of ({4}, {5}, {6})",
                                                          actual.x, actual.y, actual.z, tolerance, expected.x,
                                                          expected.y, expected.z);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace game::testing
