// The finish and restart animations that hold the game manager's sequence:
// when they end at once, and how long they hold it otherwise.
#include "game/effects/play_anim_on_finish.h"

#include <fstream>

#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "tests/game/effects/finish_effects_fixture.h"

namespace game::testing {
namespace {

// A controller whose states tell nothing of their end.
constexpr std::string_view kSilentStates = R"({
  "parameters": [{"name": "Finish", "type": "trigger"}, {"name": "Restart", "type": "trigger"}],
  "states": [{"name": "Idle"}]
})";

// Puts the animator and the player on one object, "Curtain", the name the log checks further down
// expect. Both pointers stay null until BuildPlayer runs, so a test calls it before anything else.
class PlayAnimOnFinishTest : public FinishEffectsTest {
 protected:
  // The object with its animator playing `controller` (none when empty).
  void BuildPlayer(std::string_view controller) {
    // An empty string stands for an animator with no controller at all, which is a different case
    // from a controller whose states are silent.
    const auto played = controller.empty() ? nullptr : Controller(controller);
    BuildScene([&](GameManager&) {
      engine::GameObject& object = engine::GameObject::Create("Curtain");
      animator = &object.AddComponent<engine::Animator>();
      animator->runtimeAnimatorController(played);
      player = &object.AddComponent<PlayAnimOnFinish>();
    });
  }

  engine::Animator* animator = nullptr;
  PlayAnimOnFinish* player = nullptr;
};

// ---- The finish ---------------------------------------------------------------------

struct ImmediateFinish {
  // Becomes the suffix of the generated test's name, so it has to be unique within the suite and
  // made of letters, digits or underscores.
  const char* name;
  std::string_view controller;
  int subLevel;
};

// WithParamInterface is mixed in rather than TestWithParam because the fixture already derives
// from gtest's Test, and a second Test base would be ambiguous.
class PlayAnimOnFinishImmediateTest : public PlayAnimOnFinishTest,
                                      public ::testing::WithParamInterface<ImmediateFinish> {};

TEST_P(PlayAnimOnFinishImmediateTest, LetsTheFinishGoOnInTheSameFrame) {
  BuildPlayer(GetParam().controller);
  manager->currentSubLevel = GetParam().subLevel;
  bool done = false;
  // No Step comes between this and the check of `done`, so a sequence that waits even one frame
  // fails.
  Follow(*player, player->OnFigureFinished(true), done);
  EXPECT_TRUE(done);
  // `done` alone would not rule out a trigger set late, so the animator gets ninety more frames in
  // which to leave "Idle".
  Step(90);
  if (animator->runtimeAnimatorController() != nullptr) {
    EXPECT_EQ(animator->currentStateName(), "Idle") << "nothing was triggered";
  }
}

// Each case blocks the animation in one way only: the second has a controller that can play and
// differs by its sub-level of 1, the third is back at 0 but has silent states.
INSTANTIATE_TEST_SUITE_P(Cases, PlayAnimOnFinishImmediateTest,
                         ::testing::Values(ImmediateFinish{"NoController", "", 0},
                                           ImmediateFinish{"NotTheFinalFigure", kFinishAndRestart, 1},
                                           ImmediateFinish{"NoStateTellsItsEnd", kSilentStates, 0}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(PlayAnimOnFinishTest, TriggersFinishAfterItsDelayAndHoldsTheFinishUntilTheStateIsLeft) {
  BuildPlayer(kFinishAndRestart);
  player->finishDelay = 0.5f;
  bool done = false;
  const double start = engine::Time::time();
  Follow(*player, player->OnFigureFinished(true), done);
  // -1 means not seen yet. If either moment never comes, the loop gives up after 180 frames and
  // the -1 fails its EXPECT_NEAR.
  double entered = -1.0;
  double ended = -1.0;
  for (int frame = 0; frame < 180 && ended < 0.0; ++frame) {
    Step();
    if (entered < 0.0 && animator->currentStateName() == "Finish") entered = engine::Time::time() - start;
    if (done) ended = engine::Time::time() - start;
  }
  EXPECT_NEAR(entered, 0.5, 1.5 * kFrameTime) << "\"Finish\" is set 0.5 s after the figure is finished";
  // 0.5 s of delay plus the one-second state makes 1.5 s. The tolerance is a frame wider than for
  // the entry, since this moment comes after a second wait that also ends on a frame boundary.
  EXPECT_NEAR(ended, 1.5, 2.5 * kFrameTime) << "the finish goes on once the one-second state is left";
  EXPECT_TRUE(player->FinishAnimComplete());
  EXPECT_TRUE(Logged(engine::log::Level::Info, "FinishAnimation OnStateExit Curtain"));
}

// Its state would never be left: the finish goes on at once.
TEST_F(PlayAnimOnFinishTest, LetsTheFinishGoOnWhenItsObjectIsHiddenWhilePlaying) {
  BuildPlayer(kFinishAndRestart);
  bool done = false;
  Follow(*manager, player->OnFigureFinished(true), done);  // as the events' host runs it, off the object
  Step(10);
  // Hiding the object before the state is entered would test something else, so the test stops
  // here if "Finish" is not playing.
  ASSERT_EQ(animator->currentStateName(), "Finish");
  player->gameObject().SetActive(false);
  Step();
  EXPECT_TRUE(done);
  // The state was never left, so the flag stays false: the hold ended because the object was
  // hidden, not because the animation completed.
  EXPECT_FALSE(player->FinishAnimComplete());
}

// ---- The restart --------------------------------------------------------------------

TEST_F(PlayAnimOnFinishTest, HoldsTheRestartUntilTheRestartStateIsLeft) {
  BuildPlayer(kFinishAndRestart);
  bool done = false;
  Follow(*player, player->OnGameRestart(), done);
  // Brackets the end of the state: still held after 30 frames, let go by frame 70.
  Step(30);
  EXPECT_EQ(animator->currentStateName(), "Restart");
  EXPECT_FALSE(done);
  Step(40);
  EXPECT_TRUE(done);
  EXPECT_TRUE(player->RestartAnimComplete());
  EXPECT_TRUE(Logged(engine::log::Level::Info, "RestartAnimation OnStateExit Curtain"));
}

struct StalledRestart {
  const char* name;
  std::string_view controller;
  const char* warning;
};

class PlayAnimOnFinishStalledRestartTest : public PlayAnimOnFinishTest,
                                           public ::testing::WithParamInterface<StalledRestart> {};

// Waiting would hold the game's restart for ever: it warns and goes on.
TEST_P(PlayAnimOnFinishStalledRestartTest, WarnsAndLetsTheRestartGoOnInTheSameFrame) {
  BuildPlayer(GetParam().controller);
  bool done = false;
  Follow(*player, player->OnGameRestart(), done);
  EXPECT_TRUE(done);
  EXPECT_TRUE(Logged(engine::log::Level::Warning, GetParam().warning));
}

// Each case expects its own warning, so the two reasons for not waiting stay distinguishable in
// the log.
INSTANTIATE_TEST_SUITE_P(Cases, PlayAnimOnFinishStalledRestartTest,
                         ::testing::Values(StalledRestart{"NoController", "", "no animation to play at the restart"},
                                           StalledRestart{"NoStateTellsItsEnd", kSilentStates,
                                                          "carries RestartAnimation"}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace game::testing
