// The game manager drives a figure from its pick to the next one.
#include <cmath>

#include "engine/settings/stored_settings.h"
#include "game/core/next_figure_event.h"
#include "game/hands/hand_character.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using engine::StoredSettings;
using State = GameManager::State;

// Follows one figure through pick, initialisation, priming, release check, finish, reward and
// restart. The waits mirror the fixture's listener times, 0.5, 1.0 and 0.3 seconds, so each group
// of expectations falls just after one phase has ended.
TEST_F(GameFlowTest, TheRoadOfOneFigure) {
  ShadowPack& farm = content.AddPack("farm", 0);
  content.AddSubject(farm, "Cat");
  content.AddSubject(farm, "Dog");
  BuildScene();
  EXPECT_EQ(manager->currentLevel(), 0) << "first launch";

  Step(2);  // start, then the first pick one frame later
  ASSERT_NE(manager->currentFigure, nullptr);
  EXPECT_EQ(manager->currentFigure->name(), "Cat_0");
  EXPECT_EQ(events, (std::vector<std::string>{"init Cat_0"}));
  EXPECT_FLOAT_EQ(GameManager::initDuration, 1.2f);

  StepSeconds(1.3);  // the initialisation and its settling time
  EXPECT_EQ(manager->currentState, State::Transition);
  Step();  // priming: the start pose differs from the target
  EXPECT_EQ(manager->currentState, State::InGame);
  EXPECT_FLOAT_EQ(manager->initialDifference, 4.0f);
  EXPECT_FLOAT_EQ(manager->currentProgress, 0.0f);

  HandCharacter::OnFingerSnap.Raise();  // two fingertips snapped onto their targets
  HandCharacter::OnFingerSnap.Raise();
  PaintShadowMatchingTarget();
  controls->ReleaseCircle();
  EXPECT_EQ(manager->currentState, State::Transition) << "the release is being checked";
  Step(3);
  EXPECT_FLOAT_EQ(manager->currentProgress, 1.0f);
  EXPECT_EQ(events.back(), "finished without animation");
  EXPECT_EQ(manager->currentState, State::Transition);

  StepSeconds(0.5);  // the finish listeners end: the polaroid starts
  EXPECT_EQ(events.back(), "polaroid");
  EXPECT_TRUE(finishScreen->shown.empty());
  StepSeconds(1.0);
  ASSERT_EQ(finishScreen->shown, (std::vector<int>{70})) << "50 for a first star and 10 per snap";
  EXPECT_EQ(manager->perfectCount, 0);

  // The fake screen only stores the callback, so the flow rests here until the test claims the
  // reward. The expectations that follow take no step in between: the star, the stored level and
  // the next pick must be in place when the call returns.
  finishScreen->claim();
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "RestartGame"));
  EXPECT_EQ(StoredSettings::GetInt("StickerLevel_Cat_sticker"), 1);
  EXPECT_EQ(StoredSettings::GetString("PickedAnimalsRandomExhaust"), "Cat");
  EXPECT_EQ(StoredSettings::GetInt("CurrentLevel"), 1);
  EXPECT_EQ(manager->currentFigure->name(), "Dog_0");
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "Picked Figure: Dog_0"));
  EXPECT_EQ(events.back(), "restart");
  EXPECT_EQ(book->StarCount(), 1);

  StepSeconds(0.3);  // the restart listeners end: the next figure initialises
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "NextFigure"));
  EXPECT_EQ(events.back(), "init Dog_0");
  // The shadow painted for Cat still matches the shared target, and priming waits while it does.
  // Without this repaint Dog would not get into the game.
  PaintNoShadow();
  PlayUntilInGame();
}

// The two releases are one frame apart, so the second arrives while the first is still being
// checked. Five more frames leave room for a wrongly started second check to publish its rate and
// raise the count to 2.
TEST_F(GameFlowTest, AReleaseDuringTheCheckOfAnotherIsNotEvaluated) {
  content.AddSubject(content.AddPack("farm", 0), "Cat");
  BuildScene();
  PlayUntilInGame();
  // Counting begins once the game is running, which keeps updates published during the
  // initialisation out of the total.
  int progressUpdates = 0;
  manager->OnProgressChanged.Subscribe([&](float) { ++progressUpdates; });

  controls->ReleaseCircle();
  Step();
  controls->ReleaseCircle();  // one frame later: finds the first check running
  Step(5);
  EXPECT_EQ(progressUpdates, 1);
  EXPECT_EQ(manager->currentState, State::InGame);
}

// Reaching full progress is not enough to finish: the controls must also report that the circles
// were moved. The refused finish has to leave the manager in game, or the second release could not
// be checked.
TEST_F(GameFlowTest, AMatchingShadowWaitsUntilEveryCircleHasBeenMoved) {
  content.AddSubject(content.AddPack("farm", 0), "Cat");
  BuildScene();
  PlayUntilInGame();
  PaintShadowMatchingTarget();
  controls->moved = false;
  controls->ReleaseCircle();
  Step(3);
  EXPECT_FLOAT_EQ(manager->currentProgress, 1.0f);
  EXPECT_EQ(manager->currentState, State::InGame) << "not finished";

  // The shadow stays as painted, so the changed answer from the controls is what lets this release
  // finish the figure.
  controls->moved = true;
  controls->ReleaseCircle();
  Step(3);
  EXPECT_EQ(manager->currentState, State::Transition);
  EXPECT_EQ(events.back(), "finished without animation");
}

// A start pose equal to the target gives a difference of 0, which leaves no distance to measure
// progress against. The shadow is painted before the scene is built, and the 3 seconds outlast the
// 1.2-second initialisation, so the match alone is what holds the manager in Transition.
TEST_F(GameFlowTest, PrimingWaitsWhileTheStartPoseAlreadyMatches) {
  content.AddSubject(content.AddPack("farm", 0), "Cat");
  PaintShadowMatchingTarget();
  BuildScene();
  StepSeconds(3.0);
  EXPECT_EQ(manager->currentState, State::Transition);
  EXPECT_FLOAT_EQ(manager->initialDifference, 0.0f);
  PaintNoShadow();
  Step();
  EXPECT_EQ(manager->currentState, State::InGame);
}

// Updating on every frame publishes rates before a start difference has been measured. Dividing by
// a start difference of zero would give NaN or infinity, so the test asks for finite zeros. It
// subscribes before playing on, to catch those early rates.
TEST_F(GameFlowTest, RateReadsZeroUntilTheFirstPriming) {
  content.AddSubject(content.AddPack("farm", 0), "Cat");
  BuildScene([](GameManager& m) { m.progressUpdate = GameManager::ProgressUpdateMode::OnEveryFrame; });
  std::vector<float> rates;
  manager->OnProgressChanged.Subscribe([&](float rate) { rates.push_back(rate); });
  PlayUntilInGame();
  ASSERT_FALSE(rates.empty());
  for (const float rate : rates) EXPECT_TRUE(std::isfinite(rate) && rate == 0.0f) << rate;
}

// A reset uses 0.5 seconds instead of the 1.2 of a first initialisation and does not pass through
// Transition. The state is checked at once and again after 0.6 seconds, when the short
// initialisation is over.
TEST_F(GameFlowTest, ResetReplaysTheFigureWithTheShortInitialisationAndStaysInGame) {
  content.AddSubject(content.AddPack("farm", 0), "Cat");
  BuildScene();
  PlayUntilInGame();
  manager->ResetFigure();
  EXPECT_FLOAT_EQ(GameManager::initDuration, 0.5f);
  EXPECT_EQ(manager->currentState, State::InGame);
  EXPECT_EQ(events.back(), "init Cat_0");
  StepSeconds(0.6);
  Step();
  EXPECT_EQ(manager->currentState, State::InGame);
}

TEST_F(GameFlowTest, FingerPositionModeMeasuresTheHands) {
  content.AddSubject(content.AddPack("farm", 0), "Cat");
  BuildScene([](GameManager& m) { m.progressCalculation = GameManager::ProgressCalculation::FingerPosition; });
  FakeHands& hands = engine::GameObject::Create("Hands").AddComponent<FakeHands>();
  // Set before PlayUntilInGame because priming takes this value as the starting difference.
  hands.difference = 2.0f;
  PlayUntilInGame();
  EXPECT_FLOAT_EQ(manager->initialDifference, 2.0f);
  hands.difference = 0.5f;
  controls->ReleaseCircle();
  Step(3);
  EXPECT_FLOAT_EQ(manager->currentProgress, 0.75f);
  EXPECT_EQ(manager->currentState, State::InGame) << "0.75 is below the target rate";
}

// The manager asks the figure for the rate of its own way of measuring: the
// finger-position rate is reached here, the shadow-fill one would not be.
TEST_F(GameFlowTest, FingerPositionModeFinishesAtTheFiguresFingerPositionRate) {
  // The two rates lie on either side of the 0.75 reached below, so finishing shows which of them
  // was asked for. All the subject's figures get them, whichever one is picked.
  ShadowAnimal& cat = content.AddSubject(content.AddPack("farm", 0), "Cat");
  for (ShadowFigure* figure : cat.figures) {
    figure->fingerPosTargetMatchingRate = 0.7f;
    figure->shadowFillTargetMatchingRate = 0.95f;
  }
  BuildScene([](GameManager& m) { m.progressCalculation = GameManager::ProgressCalculation::FingerPosition; });
  FakeHands& hands = engine::GameObject::Create("Hands").AddComponent<FakeHands>();
  hands.difference = 2.0f;
  PlayUntilInGame();
  hands.difference = 0.5f;
  controls->ReleaseCircle();
  Step(3);
  EXPECT_FLOAT_EQ(manager->currentProgress, 0.75f);
  EXPECT_EQ(manager->currentState, State::Transition) << "0.75 reaches the finger-position rate of 0.7";
}

// The log is cleared first so that the single init event can only come from this call. No frame is
// stepped afterwards: the figure is initialised before NextFigure returns.
TEST_F(GameFlowTest, NextFigureEventInitialisesTheCurrentFigureAgain) {
  content.AddSubject(content.AddPack("farm", 0), "Cat");
  BuildScene();
  PlayUntilInGame();
  events.clear();
  engine::GameObject::Create("binding").AddComponent<NextFigureEvent>().NextFigure();
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "NextFigure"));
  EXPECT_EQ(events, (std::vector<std::string>{"init Cat_0"}));
}

// The base price follows the stars already held: 50 for none, 100 for one, 200 for two. Snaps come
// on top, so two stars and one snap pay 200 + 10 = 210.
struct RewardCase {
  int starsBefore;
  int snaps;
  int reward;
};

class RewardTest : public GameFlowTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, PaysByTheSubjectsStarsPlusTenPerSnap) {
  const RewardCase c = GetParam();
  content.AddSubject(content.AddPack("farm", 0), "Cat");
  // The key ends in the sticker sprite's name, which AddSubject forms as the subject's name plus
  // "_sticker". It is stored before the scene is built, so the stars are there from the start.
  StoredSettings::SetInt("StickerLevel_Cat_sticker", c.starsBefore);
  BuildScene();
  PlayUntilInGame();
  for (int i = 0; i < c.snaps; ++i) HandCharacter::OnFingerSnap.Raise();
  PaintShadowMatchingTarget();
  controls->ReleaseCircle();
  // Covers the release check, the 0.5 seconds of the finish listener and the 1.0 of the polaroid.
  // Comparing the whole list also shows that the screen opened exactly once.
  StepSeconds(2.0);
  EXPECT_EQ(finishScreen->shown, (std::vector<int>{c.reward}));
}

// Three stars already: the highest price again, not a read past the table.
INSTANTIATE_TEST_SUITE_P(Rewards, RewardTest,
                         ::testing::Values(RewardCase{0, 0, 50}, RewardCase{0, 2, 70}, RewardCase{1, 0, 100},
                                           RewardCase{2, 1, 210}, RewardCase{3, 0, 200}));

}  // namespace
}  // namespace game::testing
