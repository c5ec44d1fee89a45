// The one-by-one mode: a figure played step after step, one fingertip at a
// time, in a scene that carries the usual manager beside the one-by-one one,
// with the real hands and test-double circles that note when they appear and
// validate.
#include "game/core/gameplay_manager_one_by_one.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "game/controls/circle_controller.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager_selector.h"
#include "game/hands/hand_character.h"
#include "game/hands/hand_rig_builder.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using Mode = GameManager::ProgressUpdateMode;

// Notes in one journal when it shows (it appears) and when it validates.
class StepCircle : public CircleController {
 public:
  std::vector<std::string>* journal = nullptr;
  void Validate(bool perfect) override {
    if (enabled()) journal->push_back((perfect ? "perfect " : "validate ") + name());
    CircleController::Validate(perfect);
  }

 protected:
  void OnEnable() override { journal->push_back("shown " + name()); }
};

// One step of a test figure. Its target is where the fingertip rests on the
// built rig; the figure starts the fingertip a little aside from it, unless
// it starts on it.
struct StepSpec {
  HandSide hand;
  Finger finger;
  bool startsOnTarget = false;
};

// How far aside a fingertip starts, in the scene: a turn of the straight
// finger within the plane in which its circle moves it.
constexpr Vector3 kStartAside{-0.02f, 0.0f, 0.0f};

class OneByOneTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    figure = content.AddSubject(content.AddPack("farm", 0), "Cat", 1).figures.front();
  }

  // The scene, with the one-by-one manager chosen by the selector beside the
  // usual one, the controller manager with one circle per fingertip below
  // it, and the figure cut into `steps`.
  void BuildOneByOneScene(Mode mode, const std::vector<StepSpec>& steps) {
    LoadTestScene([&](engine::Scene&) {
      GameManager& classic = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
      classic.managerId = "allFingers";
      oneByOne = &engine::GameObject::Create("GameplayManagerOneByOne").AddComponent<GameplayManagerOneByOne>();
      oneByOne->managerId = "oneByOne";
      oneByOne->lowResRenderTexture = &shadow;
      oneByOne->packs = content.packs();
      oneByOne->progressUpdate = mode;
      GameManagerSelector& selector = engine::GameObject::Create("Selector").AddComponent<GameManagerSelector>();
      selector.gameManagers = {&classic, oneByOne};
      selector.debug_managerId = "oneByOne";
      manager = oneByOne;

      book = &engine::GameObject::Create("Stickerbook").AddComponent<Stickerbook>();
      finishScreen = &engine::GameObject::Create("FinishScreen").AddComponent<FakeFinishScreen>();
      camera = &HandRigBuilder::BuildMainCamera();
      hands = &HandRigBuilder::BuildHands();
      engine::GameObject& circles = engine::GameObject::Create("Controls");
      AddCircles(circles.transform());
      controls = &circles.AddComponent<FakeControls>();
      controls->characters = {hands->leftHand, hands->rightHand};
    });
    journal.clear();  // every circle showed as the scene woke
    oneByOne->OnFigureStepFinished.Subscribe([this] { journal.push_back("step finished"); });
    oneByOne->OnFigureFinished.Subscribe([this](bool) {
      journal.push_back("figure finished");
      return engine::Routine();
    });
    oneByOne->OnProgressChanged.Subscribe([this](float rate) { progress.push_back(rate); });
    AuthorSteps(steps);
  }

  // One circle per fingertip, named by hand and finger ("L1": the left index).
  void AddCircles(engine::Transform& parent) {
    for (const HandSide side : {HandSide::Left, HandSide::Right}) {
      for (int f = 0; f < kFingerCount; ++f) {
        const std::string name = fmt::format("{0}{1}", side == HandSide::Left ? 'L' : 'R', f);
        StepCircle& circle = engine::GameObject::Create(name, parent).AddComponent<StepCircle>();
        circle.name(name);
        circle.journal = &journal;
        hands->GetHand(side)->rigTips[static_cast<std::size_t>(f)].targetUI = &circle.transform();
      }
    }
  }

  void AuthorSteps(const std::vector<StepSpec>& specs) {
    OneByOneSettings settings;
    settings.leftInitialPose = StartSetting(HandSide::Left, specs);
    settings.rightInitialPose = StartSetting(HandSide::Right, specs);
    for (const StepSpec& spec : specs) {
      OneByOneStep step;
      step.hand = spec.hand;
      step.finger = spec.finger;
      step.targetPos = RestTips(spec.hand)[static_cast<std::size_t>(spec.finger)];
      step.targetShadowTexture = std::make_shared<engine::Sprite>(fmt::format("step {0}", settings.steps.size()),
                                                                  content.target);
      settings.steps.push_back(step);
    }
    figure->oneByOneSettings = settings;
    // As content does, the figure's solution has every fingertip on its step's target.
    for (const HandSide side : {HandSide::Left, HandSide::Right}) {
      HandPose& solution = side == HandSide::Left ? figure->figureSetting.leftArmSetting.targetPose
                                                  : figure->figureSetting.rightArmSetting.targetPose;
      solution = RestPose(side);
    }
  }

  // The arm at its default, the steps' fingers controllable and, unless a
  // step starts on its target, aside from their rest.
  ArmInitialSetting StartSetting(HandSide side, const std::vector<StepSpec>& specs) const {
    const HandCharacter& character = hand(side);
    ArmInitialSetting setting = side == HandSide::Left ? ShadowFigure::DEFAULT_LEFT_ARM_INIT_SETTING
                                                       : ShadowFigure::DEFAULT_RIGHT_ARM_INIT_SETTING;
    std::array<Vector3, kFingerCount> tips = RestTips(side);
    std::array<bool, kFingerCount> controllable{};
    for (const StepSpec& spec : specs) {
      if (spec.hand != side) continue;
      const auto f = static_cast<std::size_t>(spec.finger);
      controllable[f] = true;
      if (!spec.startsOnTarget)
        tips[f] = character.transform().InverseTransformPoint(character.GetTipPosition(spec.finger) + kStartAside);
    }
    setting.initialPose = PoseOf(tips);
    setting.handControl = HandControl{controllable[0], controllable[1], controllable[2], controllable[3],
                                      controllable[4]};
    return setting;
  }

  // Where the fingertips rest on the built rig, in the hand's frame.
  std::array<Vector3, kFingerCount> RestTips(HandSide side) const {
    std::array<Vector3, kFingerCount> tips{};
    for (int f = 0; f < kFingerCount; ++f) tips[static_cast<std::size_t>(f)] = hand(side).GetTipLocalPosition(f);
    return tips;
  }
  HandPose RestPose(HandSide side) const { return PoseOf(RestTips(side)); }
  static HandPose PoseOf(const std::array<Vector3, kFingerCount>& tips) {
    const Vector3 none(0.0f);
    return HandPose(none, none, none, none, none, tips[0], tips[1], tips[2], tips[3], tips[4]);
  }

  HandCharacter& hand(HandSide side) const { return *hands->GetHand(side); }
  const OneByOneStep& StepAt(int index) const {
    return figure->oneByOneSettings->steps.at(static_cast<std::size_t>(index));
  }
  float DistanceToTarget(int index) const {
    const OneByOneStep& s = StepAt(index);
    return hands->GetFingerDifference(s.hand, s.finger, s.targetPos);
  }

  engine::Vector2 ScreenPointOf(const Vector3& world) const {
    return engine::Vector2(camera->WorldToScreenPoint(world));
  }

  // The player takes the circle of step `index` and drags it onto the step's
  // target, still holding it.
  void DragOntoTarget(int index) {
    const OneByOneStep& s = StepAt(index);
    HandCharacter& character = hand(s.hand);
    Press(kPlayerFinger, engine::Vector2(character.GetRigTip(s.finger).targetUI->position()));
    Step();
    Move(kPlayerFinger, ScreenPointOf(character.transform().TransformPoint(s.targetPos)));
    Step(2);  // the fingertip follows in the late step; an every-frame update sees it in the next frame
  }
  // Lets go, and the release is checked.
  void LetGo() {
    Release(kPlayerFinger);
    Step(4);
  }
  void PlayStep(int index) {
    DragOntoTarget(index);
    LetGo();
  }

  static constexpr int kPlayerFinger = 0;
  ShadowFigure* figure = nullptr;
  GameplayManagerOneByOne* oneByOne = nullptr;
  engine::Camera* camera = nullptr;
  Hands* hands = nullptr;
  std::vector<std::string> journal;  // circles and step events, in order
  std::vector<float> progress;       // every published rate
};

class OneByOneModeTest : public OneByOneTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(OneByOneModeTest, ThreeStepsGiveTwoStepEventsAndTheThirdFinishesTheFigureOnce) {
  BuildOneByOneScene(GetParam(), {{HandSide::Left, Finger::Index},
                                  {HandSide::Right, Finger::Thumb},
                                  {HandSide::Left, Finger::Pinkie}});
  PlayUntilInGame();
  for (int i = 0; i < 3; ++i) ASSERT_GT(DistanceToTarget(i), GameplayManagerOneByOne::STEP_DIF_THRESHOLD);
  EXPECT_EQ(GameManager::instance(), oneByOne);
  EXPECT_TRUE(manager->useOneByOneGP());
  EXPECT_EQ(journal, (std::vector<std::string>{"shown L1"})) << "only the first step's circle shows";
  journal.clear();

  PlayStep(0);
  EXPECT_EQ(journal, (std::vector<std::string>{"validate L1", "shown R0", "step finished"}));
  EXPECT_EQ(oneByOne->currentStep, 1);
  PlayStep(1);
  EXPECT_EQ(oneByOne->currentStep, 2);
  EXPECT_FLOAT_EQ(oneByOne->currentProgress, 2.0f / 3.0f);
  journal.clear();

  PlayStep(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"validate L4", "figure finished"}));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(oneByOne->currentState, GameManager::State::Transition);

  journal.clear();
  Step(30);
  EXPECT_TRUE(journal.empty()) << "no step is left to validate or finish";
}

// A step whose fingertip already lies on its target when it is shown is done
// at the next update: the next frame, or the check of the next release.
TEST_P(OneByOneModeTest, StepShownOnItsTargetIsDoneAtTheNextUpdateOnly) {
  BuildOneByOneScene(GetParam(), {{HandSide::Left, Finger::Index}, {HandSide::Right, Finger::Index, true}});
  PlayUntilInGame();
  ASSERT_LT(DistanceToTarget(1), GameplayManagerOneByOne::STEP_DIF_THRESHOLD);
  journal.clear();

  DragOntoTarget(0);
  if (GetParam() == Mode::OnControllerRelease) LetGo();
  EXPECT_EQ(journal, (std::vector<std::string>{"validate L1", "shown R1", "step finished"}))
      << "one step per update";
  journal.clear();
  if (GetParam() == Mode::OnEveryFrame) {
    Step();
  } else {
    Step(10);
    EXPECT_TRUE(journal.empty()) << "on release, nothing is measured between releases";
    PlayStep(1);
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"validate R1", "figure finished"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, OneByOneModeTest, ::testing::Values(Mode::OnEveryFrame, Mode::OnControllerRelease),
                         [](const auto& mode) {
                           return std::string(mode.param == Mode::OnEveryFrame ? "EveryFrame" : "OnRelease");
                         });

// With a target rate reached before the last step, the share of steps done
// finishes the figure once no circle is held. The finish snaps every
// fingertip onto the figure's target, the steps' targets too, and still no
// step is played after it.
TEST_F(OneByOneTest, ShareOfStepsFinishesTheFigureOnceNoCircleIsHeld) {
  figure->shadowFillTargetMatchingRate = 0.5f;
  BuildOneByOneScene(Mode::OnEveryFrame, {{HandSide::Left, Finger::Index},
                                          {HandSide::Left, Finger::Pinkie},
                                          {HandSide::Right, Finger::Index},
                                          {HandSide::Right, Finger::Pinkie}});
  PlayUntilInGame();
  PlayStep(0);
  DragOntoTarget(1);
  EXPECT_FLOAT_EQ(oneByOne->currentProgress, 0.5f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "figure finished"), 0) << "a circle is held";

  LetGo();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "figure finished"), 1);
  journal.clear();
  Step(30);
  EXPECT_LT(DistanceToTarget(2), GameplayManagerOneByOne::STEP_DIF_THRESHOLD) << "snapped";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "step finished"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "figure finished"), 0);
  EXPECT_EQ(oneByOne->currentStep, 2);
}

// However the figure was finished (here as the debug menu does), no step is
// played after it, even measured every frame with the fingertips snapped
// onto the steps' targets.
TEST_F(OneByOneTest, FigureFinishedFromOutsidePlaysNoMoreSteps) {
  BuildOneByOneScene(Mode::OnEveryFrame, {{HandSide::Left, Finger::Index}, {HandSide::Right, Finger::Index}});
  PlayUntilInGame();
  manager->FigureFinished();
  Step(30);
  ASSERT_LT(DistanceToTarget(0), GameplayManagerOneByOne::STEP_DIF_THRESHOLD) << "snapped";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "step finished"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "figure finished"), 1);
  EXPECT_EQ(oneByOne->currentStep, 0);
}

// Measured every frame, a reset's hands would otherwise find the first
// step's fingertip still on its target before they move it away.
TEST_F(OneByOneTest, ResetStartsAgainFromTheFirstStep) {
  BuildOneByOneScene(Mode::OnEveryFrame, {{HandSide::Left, Finger::Index}, {HandSide::Right, Finger::Index}});
  PlayUntilInGame();
  PlayStep(0);
  ASSERT_EQ(oneByOne->currentStep, 1);
  journal.clear();

  manager->ResetFigure();
  EXPECT_EQ(oneByOne->currentStep, 0);
  StepSeconds(GameManager::initDuration + 0.2);
  EXPECT_EQ(journal, (std::vector<std::string>{"shown L1"}));
  EXPECT_FLOAT_EQ(progress.back(), 0.0f);
}

// Content for this mode gives every figure its steps; a figure without them
// is reported and played as one that never progresses.
struct MissingStepsCase {
  const char* name;
  bool hasSettings;
};

class MissingStepsTest : public OneByOneTest, public ::testing::WithParamInterface<MissingStepsCase> {};

TEST_P(MissingStepsTest, IsReportedAndNeverProgresses) {
  BuildOneByOneScene(Mode::OnEveryFrame, {});
  if (!GetParam().hasSettings) figure->oneByOneSettings.reset();
  PlayUntilInGame();
  Step(10);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "figure 'Cat_0' has no one-by-one steps"));
  EXPECT_TRUE(journal.empty());
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingStepsTest,
                         ::testing::Values(MissingStepsCase{"WithoutSettings", false},
                                           MissingStepsCase{"WithoutSteps", true}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game::testing
