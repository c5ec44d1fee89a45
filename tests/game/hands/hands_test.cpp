// The pair of hands: the pose distance of a figure, the end of a figure, and
// the shadow animation that plays on the hands from the finish to the restart.
#include "game/hands/hands.h"

#include <fstream>

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "game/content/shadow_figure.h"
#include "tests/support/temporary_folder.h"
#include "tests/game/hands/hands_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

constexpr HandControl kNone{false, false, false, false, false};
constexpr HandControl kIndexAndPinkie{false, true, false, false, true};
constexpr HandControl kIndexOnly{false, true, false, false, false};
// Empty braces take HandControl's own defaults, so changing those defaults changes each test that
// uses this constant.
constexpr HandControl kAllFingers{};

TEST_F(HandsTest, PoseDistanceIsThePlainSumOfTheControllableFingertipsOfBothHands) {
  BuildHandsScene();
  AuthorFigure(kNone, kIndexAndPinkie);
  PlayUntilInGame();
  // The targets are replaced only once play has begun, so the goals move while the hands keep the
  // start they were given. A right fingertip still at kStart is then sqrt(0.02² + 0.01² + 0.01²),
  // about 0.0245, from its target.
  figure->figureSetting.leftArmSetting.targetPose = RestPoseMovedBy(HandSide::Left, Vector3(0.01f, 0.02f, 0.03f));
  figure->figureSetting.rightArmSetting.targetPose = RestPoseMovedBy(HandSide::Right, Vector3(-0.02f, 0.01f, 0.0f));
  const HandPose& rightPose = figure->figureSetting.rightArmSetting.targetPose;
  const HandCharacter& right = hand(HandSide::Right);

  const float index = glm::distance(right.GetTipLocalPosition(1), rightPose.indexTip);
  const float pinkie = glm::distance(right.GetTipLocalPosition(4), rightPose.pinkieTip);
  // Both distances must be clearly above zero, or the sum below would still match if one of the
  // two fingers were left out.
  ASSERT_GT(index, 0.01f);
  ASSERT_GT(pinkie, 0.01f);
  // The left target lies away from both kStart and kSolution, so a zero here comes from the
  // control flags and not from a hand that happens to be in place.
  EXPECT_EQ(hand(HandSide::Left).GetTotalDifference(figure->figureSetting.leftArmSetting.targetPose), 0.0f)
      << "a hand without controllable fingers adds nothing";
  EXPECT_FLOAT_EQ(hands->GetTotalDifference(*figure), index + pinkie);
  EXPECT_FLOAT_EQ(hands->GetFingerDifference(HandSide::Right, Finger::Index, rightPose.indexTip), index);
  EXPECT_EQ(hands->GetFingerDifference(HandSide::Right, Finger::Thumb, rightPose.thumbTip), 0.0f)
      << "nor does a finger that is not controllable";
}

TEST_F(HandsTest, FinishSnapsEveryFingerOfBothHandsEvenWithSnappingOff) {
  BuildHandsScene([](GameManager& m) { m.snapFingers = false; });
  AuthorFigure(kIndexOnly, kAllFingers);
  PlayUntilInGame();
  // Started as the one-by-one mode starts a hand, without target pose: every
  // finger, controllable or not, is away from the solution.
  hand(HandSide::Left).Init(figure->figureSetting.leftArmSetting.initialSetting, nullptr, false);
  // The extra tenth of a second carries the hand past the end of its start movement before the
  // circles are disturbed.
  StepSeconds(GameManager::initDuration + 0.1);
  for (FakeCircle* circle : circles(HandSide::Right)) PutCircleOn(*circle, Vector3(0.0f, 0.3f, 0.15f));  // dragged away
  Step();

  manager->FigureFinished();  // the figure has no shadow animation
  Step();
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    const auto targets = TargetsOf(side);
    for (int f = 0; f < kFingerCount; ++f) {
      SCOPED_TRACE(::testing::Message() << "hand " << static_cast<int>(side) << ", finger " << f);
      // This compares the IK targets rather than the solved fingertips, so no solver error enters
      // and the tolerance can be tiny.
      EXPECT_TRUE(Near(targets[static_cast<std::size_t>(f)], figure->GetTargetPose(side).GetTarget(f), 1e-6f));
      EXPECT_TRUE(circles(side)[static_cast<std::size_t>(f)]->validations.empty());
    }
  }
  EXPECT_EQ(snaps, 0) << "the end of a figure is no player's snap";

  // With a shadow animation the hands would be disabled one second after the finish, so 1.5 s is
  // late enough to show that they stay enabled without one.
  StepSeconds(1.5);
  EXPECT_TRUE(hand(HandSide::Left).enabled());
  EXPECT_TRUE(hand(HandSide::Right).enabled());
  EXPECT_FALSE(hands->animator->enabled());
}

// A shadow animation that slides the left arm 5 cm to the left over a second.
void WriteShadowAnimation(const engine::testing::TemporaryFolder& folder) {
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // on disk before the scene reads them.
  std::ofstream(folder / "slide.json") << R"({"length": 1, "curves": [{"path": "LeftArm",
      "property": "localPosition.x", "keys": [{"time": 0, "value": 0.08}, {"time": 1, "value": 0.13}]}]})";
  std::ofstream(folder / "shadow.json") << R"({"states": [{"name": "Slide", "clip": "slide.json"}]})";
}

TEST_F(HandsTest, ShadowAnimationPlaysFromTwoSecondsAfterTheFinishUntilTheRestart) {
  const engine::testing::TemporaryFolder folder;
  WriteShadowAnimation(folder);
  // The path is set before play begins because the controller has to be loaded, though not yet
  // running, by the time the figure is in play.
  figure->animationController = (folder / "shadow.json").string();
  BuildHandsScene();
  AuthorFigure(kAllFingers, kAllFingers);
  PlayUntilInGame();
  engine::Animator& animator = *hands->animator;
  ASSERT_NE(animator.runtimeAnimatorController(), nullptr) << "the figure's animation, waiting";
  EXPECT_FALSE(animator.enabled());

  manager->FigureFinished();  // with its shadow animation
  StepSeconds(1.0);
  // One more frame puts the clock just past the one second mark, and the next wait just past two,
  // so neither check sits on the boundary itself.
  Step();
  EXPECT_FALSE(hand(HandSide::Left).enabled()) << "1 s in, the hands let go of their circles";
  EXPECT_FALSE(hand(HandSide::Right).enabled());
  EXPECT_FALSE(animator.enabled());
  StepSeconds(1.0);
  EXPECT_TRUE(animator.enabled());
  StepSeconds(0.5);
  // Half a second into the slide from 0.08 to 0.13, a straight line would be at 0.105; the 0.09
  // limit leaves room for a start a few frames late.
  EXPECT_GT(hand(HandSide::Left).armPosition().x, 0.09f) << "the animation moves the hands";

  StepSeconds(1.0);  // the polaroid: then the finish screen opens
  ASSERT_TRUE(finishScreen->claim);
  finishScreen->claim();
  Step();
  EXPECT_FALSE(animator.enabled()) << "the restart stops the animation";
}

TEST_F(HandsTest, BrokenShadowAnimationIsReportedAndLeavesTheAnimatorEmpty) {
  const engine::testing::TemporaryFolder folder;
  // The file is well-formed JSON with an empty state list, so it is the content that is refused
  // and not the syntax. Reaching play below also shows that a bad animation does not hold up the
  // figure.
  std::ofstream(folder / "shadow.json") << R"({"states": []})";
  figure->animationController = (folder / "shadow.json").string();
  BuildHandsScene();
  AuthorFigure(kAllFingers, kAllFingers);
  PlayUntilInGame();
  EXPECT_EQ(hands->animator->runtimeAnimatorController(), nullptr);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "the shadow animation of figure 'Cat_0' cannot be played"));
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "shadow.json"));
}

}  // namespace
}  // namespace game::testing
