// The rig the builder makes, seen from the default camera: where the hands
// stand, which way they face, and that the two are mirror images.
#include "game/hands/hand_rig_builder.h"

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/graphics/capsule.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/screen/screen.h"
#include "game/content/shadow_figure.h"
#include "game/hands/hand_character.h"
#include "game/hands/hands.h"
#include "tests/game/hands/hands_fixture.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Builds camera and hands in a fresh scene for each test, runs one frame, and measures the result
// in world units and in screen pixels. The frame matters because the solvers place the finger
// bones, and tips read earlier would not show their work. The camera looks toward lower z with the
// wall beyond the hands, so a smaller z is nearer the wall. The tests read the rest pose, except
// the palm test, which moves the targets and steps again.
class HandRigBuilderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([this](engine::Scene&) {
      camera = &HandRigBuilder::BuildMainCamera();
      hands = &HandRigBuilder::BuildHands();
    });
    Step();  // one solve of the IK
  }

  HandCharacter& hand(HandSide side) const { return *hands->GetHand(side); }
  Vector3 Screen(const Vector3& world) const { return camera->WorldToScreenPoint(world); }

  engine::Camera* camera = nullptr;
  Hands* hands = nullptr;
};

TEST_F(HandRigBuilderTest, BuildsTwoCompleteHandsThatKnowTheirSide) {
  EXPECT_EQ(hand(HandSide::Left).handSide(), HandSide::Left);
  EXPECT_EQ(hand(HandSide::Right).handSide(), HandSide::Right);
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    const HandCharacter& character = hand(side);
    EXPECT_TRUE(character.wired());
    EXPECT_TRUE(character.enabled());
    for (int f = 0; f < kFingerCount; ++f) {
      SCOPED_TRACE(::testing::Message() << "hand " << static_cast<int>(side) << ", finger " << f);
      EXPECT_LT(glm::distance(character.GetTipLocalPosition(f), character.GetTargetPosition(f)), 1e-5f)
          << "each target starts on its tip, so the IK keeps the rest pose";
    }
  }
  for (const engine::Capsule* capsule : engine::FindObjectsOfType<engine::Capsule>()) {
    // The search goes up through the parents, so a renderer sitting closer to the capsule than the
    // arm's would be found first and fail the name check.
    const engine::MeshRenderer* renderer = capsule->GetComponentInParent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << capsule->gameObject().name() << " is drawn by its arm's renderer";
    EXPECT_NE(renderer->gameObject().name().find("Arm"), std::string::npos) << capsule->gameObject().name();
  }
  EXPECT_NE(hands->animator, nullptr);
  EXPECT_FALSE(hands->animator->enabled());
  // A single warning or error while building or stepping fails the test, so a rig that was merely
  // reported as incomplete cannot pass.
  for (const auto& line : log.lines()) EXPECT_EQ(line.level, engine::log::Level::Info) << line.message;
}

TEST_F(HandRigBuilderTest, DefaultHandsStandUprightBetweenCameraAndWallWithEveryTipOnScreen) {
  const float cameraZ = ShadowFigure::DEFAULT_CAM_POSITION.z;
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    const HandCharacter& character = hand(side);
    // Screen y grows upward here, so a fingertip above the wrist has the larger y.
    const Vector3 wrist = Screen(character.transform().position());
    for (int f = 0; f < kFingerCount; ++f) {
      SCOPED_TRACE(::testing::Message() << "hand " << static_cast<int>(side) << ", finger " << f);
      const Vector3 tip = Screen(character.GetTipPosition(f));
      EXPECT_GT(tip.x, 0.0f);
      EXPECT_LT(tip.x, static_cast<float>(engine::Screen::width()));
      EXPECT_GT(tip.y, 0.0f);
      EXPECT_LT(tip.y, static_cast<float>(engine::Screen::height()));
      EXPECT_GT(tip.y, wrist.y) << "fingers up";
      EXPECT_GT(tip.y, Screen(character.GetFinger(f).bone1->position()).y) << "every finger points up";
    }
  }
  // Every shape, arms included, lies in front of the camera and before the wall.
  for (const engine::Capsule* capsule : engine::FindObjectsOfType<engine::Capsule>()) {
    // A capsule reaches one radius beyond the ends of its segment. With an end at z = 0.3 and a
    // radius of 0.01 it spans up to 0.31 and down to 0.29, so the radius is added toward the
    // camera and taken off toward the wall.
    const engine::Capsule::Segment segment = capsule->worldSegment();
    for (const Vector3& end : {segment.start, segment.end}) {
      // The bound is the near plane and not the camera itself, since shapes closer than that would
      // be clipped from the picture.
      EXPECT_LT(end.z + segment.radius, cameraZ - camera->nearClipPlane) << capsule->gameObject().name();
      EXPECT_GT(end.z - segment.radius, HandRigBuilder::WALL_Z) << capsule->gameObject().name();
    }
  }
}

TEST_F(HandRigBuilderTest, LeftHandOnTheLeftOfTheScreenAndTheRightOneItsMirror) {
  const HandCharacter& left = hand(HandSide::Left);
  const HandCharacter& right = hand(HandSide::Right);
  const float middle = static_cast<float>(engine::Screen::width()) / 2.0f;
  for (int f = 0; f < kFingerCount; ++f) {
    SCOPED_TRACE(::testing::Message() << "finger " << f);
    EXPECT_LT(Screen(left.GetTipPosition(f)).x, middle);
    EXPECT_GT(Screen(right.GetTipPosition(f)).x, middle);
    // The mirror plane is x = 0 in the world: a left tip at x = a needs a right tip at x = -a with
    // the same y and z.
    const Vector3 mirrored = left.GetTipPosition(f) * Vector3(-1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(Near(right.GetTipPosition(f), mirrored, 1e-5f));
  }
}

TEST_F(HandRigBuilderTest, PalmsFaceTheWall) {
  // A finger curls toward its palm: pulled down toward the wrist, every
  // fingertip comes nearer the wall, on both hands alike.
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    HandCharacter& character = hand(side);
    for (int f = 0; f < kFingerCount; ++f) {
      SCOPED_TRACE(::testing::Message() << "hand " << static_cast<int>(side) << ", finger " << f);
      const Vector3 rest = character.GetTipPosition(f);
      const Vector3 wrist = character.transform().position();
      // With its target pulled halfway to the wrist, the finger has to bend, and the side it bends
      // to shows where the palm is. The rest position is read beforehand, as the frame moves the
      // tip.
      character.GetRigTip(f).target->position(glm::mix(rest, wrist, 0.5f));
      Step();
      EXPECT_LT(character.GetTipPosition(f).z, rest.z - 0.01f);
    }
  }
}

}  // namespace
}  // namespace game::testing
