// A game scene with the real hands: the game manager's test scene (see
// game_flow_fixture.h) plus the main camera at its default framing, the two
// hands made by the rig builder and one test-double circle per fingertip,
// put back on its target after every reset as the controller manager does.
// The figure the manager plays is authored by each test from the rig's rest
// pose, once the scene is built and before the first figure starts.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/camera/camera.h"
#include "game/content/hand_pose.h"
#include "game/controls/circle_controller.h"
#include "game/hands/hand_character.h"
#include "game/hands/hands.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {

class FakeCircle : public CircleController {
 public:
  std::vector<bool> validations;  // each Validate call, in order
  void Validate(bool perfect) override { validations.push_back(perfect); }
};

using Circles = std::array<FakeCircle*, kFingerCount>;

class HandsTest : public GameFlowTest {
 protected:
  void SetUp() override;

  // Builds the scene with `configure` run on the manager before it wakes, and
  // records each hand's rest tips.
  void BuildHandsScene(const std::function<void(GameManager&)>& configure = {});

  HandCharacter& hand(HandSide side) const { return *hands->GetHand(side); }
  Circles& circles(HandSide side) { return side == HandSide::Left ? leftCircles : rightCircles; }
  // Every tip of the rest pose moved by `offset`, in the hand's frame.
  HandPose RestPoseMovedBy(HandSide side, const engine::Vector3& offset) const;
  // Both arms of the figure at the default setting, with these controllable
  // fingers starting at the rest pose moved by kStart and the solution at the
  // rest pose moved by kSolution.
  void AuthorFigure(const HandControl& left, const HandControl& right);
  static constexpr engine::Vector3 kStart{0.0f, 0.0f, -0.01f};
  static constexpr engine::Vector3 kSolution{0.0f, 0.015f, -0.02f};
  engine::Vector3 ScreenPoint(const engine::Vector3& world) const { return camera->WorldToScreenPoint(world); }
  // Puts `circle` on the screen point of `world` (x, y in pixels, z 0).
  void PutCircleOn(FakeCircle& circle, const engine::Vector3& world) const;
  // The local position of each finger's IK target.
  std::array<engine::Vector3, kFingerCount> TargetsOf(HandSide side) const;

  ShadowFigure* figure = nullptr;  // the one figure of the content, to be authored
  engine::Camera* camera = nullptr;
  Hands* hands = nullptr;
  Circles leftCircles{};
  Circles rightCircles{};
  std::array<engine::Vector3, kFingerCount> leftRestTips{};
  std::array<engine::Vector3, kFingerCount> rightRestTips{};
  int snaps = 0;  // OnFingerSnap raised
};

// Vectors within `tolerance` of each other, component by component.
::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance);

}  // namespace game::testing
