// The hint ladder in the real game: the light bulb beside the reset button
// shows the target's outline, then a ghost ring where the farthest circle
// belongs, then moves that circle's finger onto its target through the
// game's own release; each step is paid once per figure, through a reset
// of the figure and a relaunch of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/settings/stored_settings.h"
#include "engine/ui/text.h"
#include "game/content/shadow_figure.h"
#include "game/hands/hand_character.h"
#include "game/hints/circle_goals.h"
#include "game/hints/hint_button.h"
#include "game/hints/hint_ladder.h"
#include "game/hints/hint_ledger.h"
#include "game/hints/hint_outline.h"
#include "game/hints/hint_ring.h"
#include "game/persistence/stats_manager.h"
#include "game/scenes/autoplay_overlay_answerer.h"
#include "game/services/ads_manager.h"
#include "tests/game/scenes/real_scene_fixture.h"

namespace game::scenes::testing {
namespace {

constexpr const char* kHint = "HUD/Hint";
constexpr float kPointTolerance = 1.0f;  // screen pixels
// A snapped fingertip, once the IK has solved onto its target (hand-local metres).
constexpr float kOnTarget = 0.002f;

// The static helpers look their objects up on each call, so a test can go on using them after
// RestartGame without keeping a pointer from the earlier run.
class HintLadderSceneTest : public RealSceneTest {
 protected:
  static HintLadder& Ladder() { return *Element(kHint)->GetComponent<HintLadder>(); }
  static int Coins() { return StatsManager::instance()->currency(); }
  static std::string FigureName() { return GameManager::instance()->currentFigure->name(); }
  void TapHint() {
    engine::GameObject* hint = Element(kHint);
    // A fatal assertion only leaves this helper, not the test that called it, which is why callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(hint, nullptr);
    Tap(ScreenPointOf(*hint));
  }
  // After a reset: in play again, with the circles back in.
  void PlayUntilInGameAgain() {
    // The state alone is not enough: a tap or drag also needs circles on screen, so both
    // conditions must hold in the same frame.
    ASSERT_TRUE(StepHearingUntil([] {
      return GameManager::instance()->currentState == GameManager::State::InGame && !CirclesShown().empty();
    }));
    StepHearingSeconds(0.5);
  }
  // Drags `circle` by `by` screen pixels and lets go, as a player does.
  void Drag(const CircleController& circle, engine::Vector2 by) {
    // The start point is copied before the press because the circle moves with the pointer;
    // reading it again during the drag would add the movement twice.
    const engine::Vector2 from(circle.transform().position());
    Press(0, from);
    StepHearing();
    for (int frame = 1; frame <= 12; ++frame) {
      // Each position is worked out from the start, so rounding does not build up and the twelfth
      // move lands on the full offset. A drag of 120 pixels advances 10 per frame.
      Move(0, from + by * (static_cast<float>(frame) / 12.0f));
      StepHearing();
    }
    Release(0);
    StepHearingSeconds(0.3);
  }
};

TEST_F(HintLadderSceneTest, TheThreeStepsShowInTurnAndTheLastLeavesTheFingerOnItsTarget) {
  ASSERT_NO_FATAL_FAILURE(PlayUntilCirclesAreIn());
  const int coins = Coins();
  HintLadder& ladder = Ladder();
  // Prices are indexed from zero while steps count from one, so step 2 costs prices[1] and step 3
  // costs prices[2].
  const int ringPrice = ladder.settings.prices[1];
  const int movePrice = ladder.settings.prices[2];

  ASSERT_NO_FATAL_FAILURE(TapHint());
  EXPECT_TRUE(ladder.outline->showing()) << "step 1: the target's outline";
  EXPECT_EQ(Coins(), coins) << "the first hint of the game is free";
  EXPECT_EQ(engine::StoredSettings::GetInt(HintLedger::StepKey(FigureName())), 1);
  StepHearingSeconds(ladder.settings.outlineSeconds + 0.1);
  EXPECT_FALSE(ladder.outline->showing()) << "the outline goes after its time";

  // The goal is taken before the second tap and kept to the end: the ring must stand on its screen
  // point, and the third step must bring this same finger to its target.
  const std::optional<CircleGoals::Goal> farthest = CircleGoals::Farthest(GameManager::instance()->currentFigure);
  ASSERT_TRUE(farthest);
  ASSERT_NO_FATAL_FAILURE(TapHint());
  EXPECT_TRUE(ladder.ring->showing()) << "step 2: the ghost ring";
  EXPECT_LT(glm::distance(ladder.ring->screenPoint(), farthest->screenPoint), kPointTolerance);
  EXPECT_EQ(Coins(), coins - ringPrice);

  int snaps = 0;
  // Subscribing just before the third tap keeps earlier snaps out of the count, so the final value
  // of one belongs to the moved circle alone.
  HandCharacter::OnFingerSnap.Subscribe([&] { ++snaps; });
  ASSERT_NO_FATAL_FAILURE(TapHint());
  EXPECT_EQ(Coins(), coins - ringPrice - movePrice);
  ASSERT_TRUE(StepHearingUntil([&] { return snaps > 0; })) << "the moved circle never snapped as a released one does";
  StepHearing();
  StepHearing();  // the IK solves onto the snapped target
  EXPECT_LT(farthest->hand->GetFingerDifference(farthest->finger, farthest->target), kOnTarget);
  EXPECT_EQ(snaps, 1);
  EXPECT_EQ(GameManager::instance()->perfectCount, 0) << "a figure solved with the move pays no perfect bonus";
  EXPECT_EQ(engine::StoredSettings::GetInt(HintLedger::StepKey(FigureName())), 3);
}

TEST_F(HintLadderSceneTest, AStepBoughtIsReplayedFreeAfterARelaunchAndAReset) {
  ASSERT_NO_FATAL_FAILURE(PlayUntilCirclesAreIn());
  const std::string figure = FigureName();
  ASSERT_NO_FATAL_FAILURE(TapHint());  // the free first hint
  StepHearingSeconds(0.5);
  // The balance is read after the free hint, so whatever is missing later was charged by the
  // presses that follow.
  const int coins = Coins();

  RestartGame();
  ASSERT_NO_FATAL_FAILURE(PlayUntilCirclesAreIn());
  // Purchases are stored under the figure's name, so with another figure in play the next tap
  // would be a new purchase and not a replay.
  ASSERT_EQ(FigureName(), figure) << "the unsolved figure comes back";
  ASSERT_NO_FATAL_FAILURE(TapHint());
  EXPECT_TRUE(Ladder().outline->showing()) << "the outline bought before the relaunch";
  EXPECT_EQ(Coins(), coins) << "replayed without a charge";
  ASSERT_NO_FATAL_FAILURE(TapHint());
  EXPECT_TRUE(Ladder().ring->showing());
  EXPECT_EQ(Coins(), coins - Ladder().settings.prices[1]) << "the next step is sold";

  GameManager::instance()->ResetFigure();
  StepHearing();
  ASSERT_NO_FATAL_FAILURE(PlayUntilInGameAgain());
  EXPECT_FALSE(Ladder().ring->showing()) << "a reset clears what was shown";
  ASSERT_NO_FATAL_FAILURE(TapHint());
  EXPECT_TRUE(Ladder().ring->showing()) << "the ring bought before the reset";
  // Three presses since the relaunch have cost one ring price in total: the outline was replayed,
  // the ring was bought, and after the reset the ring was replayed.
  EXPECT_EQ(Coins(), coins - Ladder().settings.prices[1]);
}

TEST_F(HintLadderSceneTest, TooFewCoinsPayWithAVideoAndTheStepShowsOnceItHasClosed) {
  ASSERT_NO_FATAL_FAILURE(PlayUntilCirclesAreIn());
  AutoplayOverlayAnswerer::Create();  // watches the video to its end, then closes it
  // With the free hint still unused the outline would cost nothing, and the lack of coins would
  // never matter.
  engine::StoredSettings::SetInt(HintLedger::FREE_HINT_USED_KEY, 1);
  // Adding a negative amount leaves the balance exactly one coin short of the outline. With 100
  // coins and a price of 20, for example, it adds -81 and leaves 19.
  StatsManager::instance()->AddCurrency(-Coins() + Ladder().settings.prices[0] - 1, true);
  AdsManager& ads = *AdsManager::instance();
  // A video becomes available only after some frames, and the step after the wait gives the button
  // a frame to update its tag.
  ASSERT_TRUE(StepHearingUntil([&] { return ads.IsRewardedVideoAvailable(); }));
  StepHearing();
  EXPECT_EQ(Element(kHint)->GetComponent<HintButton>()->priceLbl->text, "Watch") << "the tag offers the video";

  ASSERT_NO_FATAL_FAILURE(TapHint());
  ASSERT_TRUE(ads.isRewardedVideoRunning()) << "the press showed a video";
  EXPECT_FALSE(Ladder().outline->showing()) << "nothing shows under the video";
  bool showedUnderTheVideo = false;
  ASSERT_TRUE(StepHearingUntil([&] {
    // The overlap is checked on every frame of the wait, because the final state alone could not
    // tell whether the outline had already appeared under the open video.
    if (Ladder().outline->showing() && (ads.isRewardedVideoRunning() || ads.isRewardedVideoOpen()))
      showedUnderTheVideo = true;
    return Ladder().outline->showing();
  })) << "the watched video never paid for the outline";
  EXPECT_FALSE(showedUnderTheVideo);
  EXPECT_EQ(Coins(), Ladder().settings.prices[0] - 1) << "no coin was taken";
  EXPECT_EQ(HintLedger::BoughtStep(FigureName()), 1);
}

// ---- Step 2 points at the farthest circle ------------------------------------------

class HintFarthestCircleTest : public HintLadderSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(HintFarthestCircleTest, TheRingStandsWhereTheCircleDraggedFarthestAwayBelongs) {
  ASSERT_NO_FATAL_FAILURE(PlayUntilCirclesAreIn());
  GameManager& manager = *GameManager::instance();
  // A figure of several circles.
  ShadowFigure* several = nullptr;
  // Taking the first figure with at least three circles keeps the parameters 0, 1 and -1 on three
  // different circles.
  for (ShadowFigure* figure : manager.figures())
    if (figure->GetNbControllers() >= 3 && several == nullptr) several = figure;
  ASSERT_NE(several, nullptr);
  manager.Debug_SetFigure(several);
  StepHearing();
  ASSERT_TRUE(StepHearingUntil([&] {
    return manager.currentState == GameManager::State::InGame &&
           static_cast<int>(CirclesShown().size()) == several->GetNbControllers();
  }));
  StepHearingSeconds(0.5);

  const std::vector<CircleController*> circles = CirclesShown();
  // A negative parameter means the last circle: with four circles, -1 becomes index 3.
  const int index = GetParam() < 0 ? static_cast<int>(circles.size()) - 1 : GetParam();
  CircleController* dragged = circles[static_cast<std::size_t>(index)];
  // The goals are computed anew on each call because their distances change as the circle moves.
  // The result is empty when the circle is not among the visible ones.
  const auto goalOf = [&](const CircleController* circle) {
    std::optional<CircleGoals::Goal> found;
    for (const CircleGoals::Goal& g : CircleGoals::Visible(manager.currentFigure))
      if (g.controller == circle) found = g;
    return found;
  };
  // Away from where it belongs, so that it cannot snap on the way.
  const std::optional<CircleGoals::Goal> before = goalOf(dragged);
  ASSERT_TRUE(before);
  // The vector runs from the goal to the circle, so dragging along it only adds distance. The
  // circle must not start exactly on its goal, as a zero vector cannot be normalized.
  const engine::Vector2 away = engine::Vector2(dragged->transform().position()) - before->screenPoint;
  ASSERT_NO_FATAL_FAILURE(Drag(*dragged, glm::normalize(away) * 120.0f));
  ASSERT_EQ(manager.currentState, GameManager::State::InGame);

  const std::optional<CircleGoals::Goal> goal = goalOf(dragged);
  ASSERT_TRUE(goal) << "the dragged circle is still in play";
  for (const CircleGoals::Goal& other : CircleGoals::Visible(manager.currentFigure))
    ASSERT_LE(other.distance, goal->distance) << "the drag made its fingertip the farthest from its target";
  // Showing the step directly goes past the button and its payment, so the result does not depend
  // on coins or on earlier steps.
  ASSERT_TRUE(Ladder().Show(2));
  EXPECT_LT(glm::distance(Ladder().ring->screenPoint(), goal->screenPoint), kPointTolerance);
}

// Test names may hold only letters, digits and underscores, so the -1 case needs a word in place
// of its number.
INSTANTIATE_TEST_SUITE_P(Circles, HintFarthestCircleTest, ::testing::Values(0, 1, -1),
                         [](const auto& c) { return c.param < 0 ? std::string("Last") : "Circle" + std::to_string(c.param); });

}  // namespace
}  // namespace game::scenes::testing
