// One hand: how a figure's setting is applied, how the circles drive the
// fingertips and are kept near them, snapping on release, the long-way Euler
// tweens of the arm, and a rig left incomplete by its scene.
#include "game/hands/hand_character.h"

#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/math/euler.h"
#include "engine/screen/screen.h"
#include "game/content/shadow_figure.h"
#include "game/hands/hand_rig_builder.h"
#include "tests/game/hands/hands_fixture.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Plays one hand through the game's own flow and reads back its targets, its solver goals and its
// circles. The play tests build the scene, author a figure with the fingers the player may
// control, and play until in game; only then do they call Init, move a circle or raise a release.
// An animation needs frames for its whole duration before its end state can be read, whereas a
// snap is checked right after the release event. The last tests break a rig while the scene is
// being built and check that the hand reports it and stays disabled.
constexpr HandControl kIndexAndMiddle{false, true, true, false, false};
constexpr HandControl kIndexOnly{false, true, false, false, false};
constexpr HandControl kAllFingers{};
constexpr int kIndex = HandCharacter::INDEX_INDEX;

// ---- Applying a figure ----------------------------------------------------------

struct StartCase {
  const char* name;
  bool withTargetPose;
  // Per finger: true when its target ends on the start pose, false on the target pose.
  std::array<bool, kFingerCount> onStart;
};

class FigureStartTest : public HandsTest, public ::testing::WithParamInterface<StartCase> {};

// Init chooses per finger: a controllable one goes to the start pose, for the player to move,
// while the others go straight to the solution when there is one. With index and middle
// controllable, the flags are false, true, true, false, false; with no target pose, the five flags
// are true.
TEST_P(FigureStartTest, SendsEachFingerTargetToItsStart) {
  const StartCase c = GetParam();
  BuildHandsScene();
  AuthorFigure(kIndexAndMiddle, kAllFingers);
  PlayUntilInGame();

  HandCharacter& left = hand(HandSide::Left);
  ArmInitialSetting setting = figure->figureSetting.leftArmSetting.initialSetting;
  // The start pose is moved down and the solution sideways, each by 0.01, so a target's place
  // tells which of the two it was sent to.
  setting.initialPose = RestPoseMovedBy(HandSide::Left, Vector3(0.0f, -0.01f, 0.0f));
  const HandPose targetPose = RestPoseMovedBy(HandSide::Left, Vector3(0.01f, 0.0f, 0.0f));
  left.Init(setting, c.withTargetPose ? &targetPose : nullptr, false);
  // The 0.1 seconds on top let the animation get past its last frame, since frames need not fall
  // exactly on its end.
  StepSeconds(GameManager::initDuration + 0.1);

  const auto targets = TargetsOf(HandSide::Left);
  for (int f = 0; f < kFingerCount; ++f) {
    SCOPED_TRACE("finger " + std::to_string(f));
    const bool onStart = c.onStart[static_cast<std::size_t>(f)];
    EXPECT_TRUE(Near(targets[static_cast<std::size_t>(f)],
                     onStart ? setting.initialPose->GetTarget(f) : targetPose.GetTarget(f), 1e-6f));
    EXPECT_EQ(left.GetRigTip(f).isControllable, kIndexAndMiddle.IsControllable(f));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FigureStartTest,
    ::testing::Values(StartCase{"ControllableFingersFromTheStartOthersOnTheSolution", true,
                                {false, true, true, false, false}},
                      StartCase{"WithoutTargetPoseEveryFingerFromTheStart", false, {true, true, true, true, true}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The hand's enabled flag before Init, one frame into it, and after its duration. While an initial
// pose is being animated the flag must be off, or the circles would pull the targets away from the
// animation.
struct EnabledCase {
  const char* name;
  bool withInitialPose;
  bool enabledBefore;
  bool enabledDuring;
  bool enabledAfter;
};

class InitAnimationTest : public HandsTest, public ::testing::WithParamInterface<EnabledCase> {};

TEST_P(InitAnimationTest, LetsGoOfTheCirclesOnlyWhileItMovesTheTargets) {
  const EnabledCase c = GetParam();
  BuildHandsScene();
  AuthorFigure(kIndexOnly, kAllFingers);
  PlayUntilInGame();

  HandCharacter& left = hand(HandSide::Left);
  ArmInitialSetting setting = figure->figureSetting.leftArmSetting.initialSetting;
  // Without an initial pose, Init must leave the flag as it was, on or off, even though a target
  // pose is still passed.
  if (!c.withInitialPose) setting.initialPose.reset();
  left.enabled(c.enabledBefore);
  left.Init(setting, &figure->figureSetting.leftArmSetting.targetPose, false);
  Step();
  EXPECT_EQ(left.enabled(), c.enabledDuring);
  StepSeconds(GameManager::initDuration);
  EXPECT_EQ(left.enabled(), c.enabledAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InitAnimationTest,
    ::testing::Values(EnabledCase{"InitialPoseDisablesUntilTheEnd", true, true, false, true},
                      EnabledCase{"NoInitialPoseKeepsAnEnabledHand", false, true, true, true},
                      EnabledCase{"NoInitialPoseKeepsADisabledHand", false, false, false, false}),
    [](const auto& instance) { return std::string(instance.param.name); });

// One rotation of the setting runs from 350 to 10 degrees about y: the arm,
// forearm and wrist turn as three plain numbers, a finger's end bone (which
// the IK leaves alone) as a rotation.
enum class Part { Arm, Forearm, Wrist, IndexEndBone };

// OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75. Plain numbers go down from 350 by 340 * 0.75 =
// 255 to 95 degrees, whereas the rotation takes the 20 degrees through zero and stands at 350 + 15
// - 360 = 5.
struct TurnCase {
  const char* name;
  Part part;
  float halfwayDegrees;  // after half the animation, OutQuad being 3/4 of the way there
};

Quaternion Yaw(float degrees) { return engine::EulerToQuaternion(Vector3(0.0f, degrees, 0.0f)); }

// Sets the part with no animation, so that the turn under test has a known place to start from.
// The end bone takes a quaternion where the arm, forearm and wrist take Euler angles.
void TurnAtOnce(HandCharacter& hand, Part part, float degrees) {
  switch (part) {
    case Part::Arm: hand.armRotation(Vector3(0.0f, degrees, 0.0f)); break;
    case Part::Forearm: hand.forearmRotation(Vector3(0.0f, degrees, 0.0f)); break;
    case Part::Wrist: hand.wristRotation(Vector3(0.0f, degrees, 0.0f)); break;
    case Part::IndexEndBone: hand.SetFingerBoneRotation(Finger::Index, 3, Yaw(degrees)); break;
  }
}

// A setting that turns `part` to `degrees`; the other parts go to their
// zeros meanwhile, which the test does not read.
ArmInitialSetting TurnTo(Part part, float degrees) {
  ArmInitialSetting setting;
  switch (part) {
    case Part::Arm: setting.armRotation = Vector3(0.0f, degrees, 0.0f); break;
    case Part::Forearm: setting.forearmRotation = Vector3(0.0f, degrees, 0.0f); break;
    case Part::Wrist: setting.wristRotation = Vector3(0.0f, degrees, 0.0f); break;
    case Part::IndexEndBone:
      setting.handInitialSetting.emplace();
      setting.handInitialSetting->indexSetting.bone3Rotation = Yaw(degrees);
      break;
  }
  return setting;
}

// Degrees about y, in [0, 360).
float YawOf(const HandCharacter& hand, Part part) {
  switch (part) {
    case Part::Arm: return hand.armRotation().y;
    case Part::Forearm: return hand.forearmRotation().y;
    case Part::Wrist: return hand.wristRotation().y;
    case Part::IndexEndBone:
      return engine::QuaternionToEuler(
                 hand.GetFingerBoneRotation(Finger::Index, 3, HandCharacter::BoneRotationGetMethod::FromTransform))
          .y;
  }
  return 0.0f;
}

class TurnTest : public HandsTest, public ::testing::WithParamInterface<TurnCase> {};

// The two halfway values, 95 and 5, lie much farther apart than the tolerance of 6, so the first
// check tells the long way from the short one. The second check must find 10 whichever way was
// taken.
TEST_P(TurnTest, From350To10) {
  const TurnCase c = GetParam();
  BuildHandsScene();
  AuthorFigure(kAllFingers, kAllFingers);
  PlayUntilInGame();
  HandCharacter& left = hand(HandSide::Left);
  TurnAtOnce(left, c.part, 350.0f);
  Step();  // the solver puts the end bone's new default on it

  left.Init(TurnTo(c.part, 10.0f), nullptr, false);
  StepSeconds(GameManager::initDuration / 2.0);
  // In the middle of the animation one frame turns about 5 degrees.
  EXPECT_NEAR(YawOf(left, c.part), c.halfwayDegrees, 6.0f);
  StepSeconds(GameManager::initDuration / 2.0);
  EXPECT_NEAR(YawOf(left, c.part), 10.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnTest,
                         ::testing::Values(TurnCase{"ArmTheLongWay", Part::Arm, 350.0f - 340.0f * 0.75f},
                                           TurnCase{"ForearmTheLongWay", Part::Forearm, 350.0f - 340.0f * 0.75f},
                                           TurnCase{"WristTheLongWay", Part::Wrist, 350.0f - 340.0f * 0.75f},
                                           TurnCase{"EndBoneTheShortWay", Part::IndexEndBone,
                                                    350.0f + 20.0f * 0.75f - 360.0f}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// ---- Circles and fingertips ---------------------------------------------------------

TEST_F(HandsTest, CircleDrivesItsTargetOnThePlaneOfTheLastReset) {
  BuildHandsScene();
  AuthorFigure(kIndexOnly, kAllFingers);
  PlayUntilInGame();
  HandCharacter& left = hand(HandSide::Left);
  const engine::Transform& indexTarget = *left.GetRigTip(kIndex).target;
  const engine::Transform& thumbTarget = *left.GetRigTip(HandCharacter::THUMB_INDEX).target;
  const Vector3 indexBefore = indexTarget.position();
  const Vector3 thumbBefore = thumbTarget.position();

  // Both circles get the same shift, so what sets index and thumb apart is that the figure lets
  // the player control the index alone.
  PutCircleOn(*leftCircles[kIndex], indexBefore + Vector3(0.01f, 0.01f, 0.0f));
  PutCircleOn(*leftCircles[HandCharacter::THUMB_INDEX], thumbBefore + Vector3(0.01f, 0.01f, 0.0f));
  const Vector3 circle = leftCircles[kIndex]->transform().position();
  Step();

  // Circle and target live in different spaces, so the target is projected to the screen and the
  // two are compared in pixels.
  const Vector3 under = ScreenPoint(indexTarget.position());
  EXPECT_NEAR(under.x, circle.x, 1e-2f);
  EXPECT_NEAR(under.y, circle.y, 1e-2f);
  EXPECT_FLOAT_EQ(indexTarget.position().z, indexBefore.z) << "the target keeps its depth";
  EXPECT_TRUE(Near(thumbTarget.position(), thumbBefore, 1e-6f))
      << "a finger that is not controllable ignores its circle";
}

TEST_F(HandsTest, CircleDraggedOutOfReachIsDrawnBackTowardTheFinger) {
  BuildHandsScene();
  AuthorFigure(kIndexOnly, kAllFingers);
  PlayUntilInGame();
  HandCharacter& left = hand(HandSide::Left);
  FakeCircle& circle = *leftCircles[kIndex];
  const float maxDistance = HandCharacter::MAX_CIRCLE_DIST * static_cast<float>(engine::Screen::height());

  const Vector3 tip = ScreenPoint(left.GetTipPosition(kIndex));
  // The shift of (20, 300) is about 301 pixels long, and it must exceed maxDistance for the circle
  // to be drawn back at all.
  circle.transform().position(Vector3(tip.x + 20.0f, tip.y + 300.0f, 0.0f));
  Step();

  // The reach is measured from the end bone and not from the tip, and the points are read after
  // the frame, once the finger has moved.
  const Vector3 endBone = ScreenPoint(left.GetFinger(kIndex).bone3->position());
  const Vector3 goal = ScreenPoint(left.GetSolver(kIndex)->IKPosition);
  const glm::vec2 toCircle = glm::vec2(circle.transform().position()) - glm::vec2(endBone);
  const glm::vec2 toGoal = glm::vec2(goal) - glm::vec2(endBone);
  EXPECT_NEAR(glm::length(toCircle), maxDistance, 0.05f);
  // A cosine above 0.9999 keeps the two directions within about 0.8 degrees of each other.
  EXPECT_GT(glm::dot(glm::normalize(toCircle), glm::normalize(toGoal)), 0.9999f) << "toward the goal";

  // Within reach the circle stays where the player put it.
  const Vector3 near = ScreenPoint(left.GetTipPosition(kIndex)) + Vector3(5.0f, -5.0f, 0.0f);
  circle.transform().position(Vector3(near.x, near.y, 0.0f));
  Step();
  EXPECT_TRUE(Near(circle.transform().position(), Vector3(near.x, near.y, 0.0f), 0.0f));
}

TEST_F(HandsTest, GoalBelowTheFloorIsLiftedAfterEachSolve) {
  BuildHandsScene();
  AuthorFigure(kIndexOnly, kAllFingers);
  PlayUntilInGame();
  HandCharacter& left = hand(HandSide::Left);
  const Vector3 rest = left.GetRigTip(kIndex).target->position();

  // Target and goal part ways here: the target goes to y = -0.05 with the circle, while the goal
  // kept by the solver is raised to exactly 0, the height of the floor.
  PutCircleOn(*leftCircles[kIndex], Vector3(rest.x, -0.05f, rest.z));
  Step();
  EXPECT_NEAR(left.GetRigTip(kIndex).target->position().y, -0.05f, 1e-4f) << "the target follows the circle";
  EXPECT_EQ(left.GetSolver(kIndex)->IKPosition.y, 0.0f);

  PutCircleOn(*leftCircles[kIndex], rest);
  Step();
  EXPECT_NEAR(left.GetSolver(kIndex)->IKPosition.y, rest.y, 1e-4f) << "a goal above the floor is left alone";
}

// ---- Snapping on release ------------------------------------------------------------------

struct SnapCase {
  const char* name;
  bool snapFingers;
  bool editMode;
  bool thresholdJustBelow;  // the threshold a hair under the tip's distance to its target
  bool strayCircle;         // the released circle belongs to no fingertip
  bool snaps;
};

class SnapTest : public HandsTest, public ::testing::WithParamInterface<SnapCase> {};

// A release snaps when snapping is on, edit mode is off, the circle belongs to a fingertip, and
// the tip is no farther from its solution than the threshold, equality included. Each case that
// must not snap breaks just one of these four conditions, so it shows that condition at work.
TEST_P(SnapTest, ReleasedFingertipSnapsWithinTheThreshold) {
  const SnapCase c = GetParam();
  BuildHandsScene([&](GameManager& m) { m.snapFingers = c.snapFingers; });
  AuthorFigure(kIndexOnly, kIndexOnly);
  PlayUntilInGame();
  GameManager::ShadowEditMode = c.editMode;
  FakeCircle& stray = engine::GameObject::Create("stray circle").AddComponent<FakeCircle>();

  HandCharacter& left = hand(HandSide::Left);
  // A reference into the figure itself, so the write below changes the solution the hand compares
  // with. The shift has a length of sqrt(0.000029), about 0.0054.
  HandPose& solution = figure->figureSetting.leftArmSetting.targetPose;
  solution.indexTip = left.GetTipLocalPosition(kIndex) + Vector3(0.004f, -0.003f, 0.002f);
  // Measured on the stored coordinates rather than taken from the shift, because rounding in the
  // sum could change the distance by a hair, and the threshold has to match it to the last bit.
  const float distance = glm::distance(left.GetTipLocalPosition(kIndex), solution.indexTip);
  // nextafter gives the closest float below the distance, the smallest amount by which the tip can
  // be too far away.
  manager->snapThreshold = c.thresholdJustBelow ? std::nextafter(distance, 0.0f) : distance;
  const Vector3 before = left.GetTargetPosition(kIndex);

  FakeCircle& released = c.strayCircle ? stray : *leftCircles[kIndex];
  // Raising the event plays the part of the player letting go; the checks follow at once, with no
  // frame in between, so the snap has to happen inside this call.
  controls->OnFingerMoveEnd.Raise(&released);

  if (c.snaps) {
    EXPECT_TRUE(Near(left.GetTargetPosition(kIndex), solution.indexTip, 0.0f));
    EXPECT_EQ(released.validations, (std::vector<bool>{true})) << "a perfect validation";
    EXPECT_EQ(snaps, 1);
    EXPECT_EQ(manager->perfectCount, 1) << "the game manager counts the snap";
    EXPECT_TRUE(left.enabled());
  } else {
    EXPECT_TRUE(Near(left.GetTargetPosition(kIndex), before, 0.0f));
    EXPECT_TRUE(released.validations.empty());
    EXPECT_EQ(snaps, 0);
  }
  EXPECT_TRUE(rightCircles[kIndex]->validations.empty()) << "the other hand is not concerned";
}

INSTANTIATE_TEST_SUITE_P(Cases, SnapTest,
                         ::testing::Values(SnapCase{"ExactlyAtTheThreshold", true, false, false, false, true},
                                           SnapCase{"JustBeyondTheThreshold", true, false, true, false, false},
                                           SnapCase{"SnappingOff", false, false, false, false, false},
                                           SnapCase{"ShadowEditMode", true, true, false, false, false},
                                           SnapCase{"CircleOfNoFingertip", true, false, false, true, false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// ---- An incomplete rig --------------------------------------------------------------------

struct WiringCase {
  const char* name;
  std::function<void(HandCharacter&)> breakRig;
  const char* problem;
};

// Each entry damages one thing in an otherwise complete rig and gives the message it must cause.
// The fifth leaves a target that is set but belongs to finger 0, so the check has to compare
// objects and not just look for null.
const WiringCase kWiringCases[] = {
    {"NoRig", [](HandCharacter& h) { h.fingerRig = nullptr; }, "fingerRig is not set"},
    {"FourFingers", [](HandCharacter& h) { h.fingerRig->fingers.pop_back(); },
     "the finger rig has 4 fingers where 5 are expected"},
    {"FingerWithoutTip", [](HandCharacter& h) { h.fingerRig->fingers[2].tip = nullptr; },
     "finger 2 of the rig lacks a bone or its tip"},
    {"SolverWithoutTarget", [](HandCharacter& h) { h.fingerRig->fingers[3].solver.target = nullptr; },
     "the IK solver of finger 3 has no target"},
    {"TipTargetNotTheSolvers", [](HandCharacter& h) { h.rigTips[1].target = h.rigTips[0].target; },
     "rig tip 1's target is not the object its solver aims at"},
    {"NoArmAbove", [](HandCharacter& h) { h.transform().SetParent(nullptr); },
     "the hand must hang under a forearm object, itself under an arm object"},
};

class HandWiringTest : public engine::testing::EngineTest, public ::testing::WithParamInterface<WiringCase> {};

TEST_P(HandWiringTest, IncompleteRigIsReportedAndTheHandStaysOutOfPlay) {
  const WiringCase& c = GetParam();
  HandCharacter* left = nullptr;
  LoadTestScene([&](engine::Scene&) {
    left = HandRigBuilder::BuildHands().leftHand;
    // The damage is done inside the building callback, so that it is in place by the time the hand
    // checks its rig.
    c.breakRig(*left);
  });
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, std::string("Character 'LeftHand': ") + c.problem));
  EXPECT_FALSE(left->wired());
  EXPECT_FALSE(left->enabled());

  // The game goes on around it.
  left->Init(ShadowFigure::DEFAULT_LEFT_ARM_INIT_SETTING, nullptr, false);
  // In the NoRig case fingerRig is null at this point, so the calls have to get by without
  // reaching through it.
  left->SnapAllFingers();
  EXPECT_EQ(left->GetTotalDifference(ShadowFigure::DEFAULT_TARGET_POSE), 0.0f);
  Step(3);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandWiringTest, ::testing::ValuesIn(kWiringCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace game::testing
