// The game's feedbacks: a snap plays its player, the manager's moments play
// theirs and hold the event a frame, a restart stops the success screen's —
// and once the component or a player is destroyed, nothing plays and nothing breaks.
#include "game/effects/feedbacks.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/feedback/feedback_player.h"
#include "engine/feedback/haptic_effect.h"
#include "engine/haptics/haptics.h"
#include "game/core/async_event_extensions.h"
#include "game/hands/hand_character.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using engine::HapticImpact;

class FeedbacksTest : public GameFlowTest {
 protected:
  // A player of one haptic tap of its own strength, for each moment.
  static engine::FeedbackPlayer& Player(const char* name, HapticImpact impact, float seconds = 0.0f) {
    engine::FeedbackPlayer& player = engine::GameObject::Create(name).AddComponent<engine::FeedbackPlayer>();
    engine::HapticEffect& tap = player.Add<engine::HapticEffect>();
    tap.impact = impact;
    tap.delay = seconds;  // a later tap keeps the player playing till then
    return player;
  }

  void SetUp() override {
    GameFlowTest::SetUp();
    BuildScene([this](GameManager&) {
      feedbacks = &engine::GameObject::Create("Feedbacks").AddComponent<Feedbacks>();
      feedbacks->onFingerSnap = &Player("Snap", HapticImpact::Light);
      feedbacks->onFigureFinished = &Player("Finished", HapticImpact::Medium);
      feedbacks->onSuccessScreen = &Player("Success", HapticImpact::Heavy, 5.0f);
    });
  }

  Feedbacks* feedbacks = nullptr;
};

TEST_F(FeedbacksTest, EachMomentPlaysItsPlayerAndARestartStopsTheSuccessScreens) {
  HandCharacter::OnFingerSnap.Raise();
  EXPECT_EQ(engine::Haptics::recorded(), std::vector<HapticImpact>{HapticImpact::Light});

  bool finished = false;
  AsyncEventExtensions::Raise(manager->OnFigureFinished, false, [&] { finished = true; });
  EXPECT_EQ(engine::Haptics::recorded().back(), HapticImpact::Medium);
  StepSeconds(1.0);  // the scene's other listeners take their time
  EXPECT_TRUE(finished);

  AsyncEventExtensions::Raise(manager->OnShowSuccessScreen, {});
  ASSERT_TRUE(feedbacks->onSuccessScreen->isPlaying());
  AsyncEventExtensions::Raise(manager->OnGameRestart, {});
  EXPECT_FALSE(feedbacks->onSuccessScreen->isPlaying());
}

TEST_F(FeedbacksTest, AfterItsDestructionNothingPlaysAndTheEventsStillEnd) {
  engine::Destroy(feedbacks->onFigureFinished->gameObject());
  Step();
  bool finished = false;
  AsyncEventExtensions::Raise(manager->OnFigureFinished, false, [&] { finished = true; });
  StepSeconds(1.0);  // the scene's other listeners take their time
  EXPECT_TRUE(finished) << "a player that has gone is skipped";

  const std::size_t snapListeners = HandCharacter::OnFingerSnap.size();
  engine::Destroy(feedbacks->gameObject());
  Step();
  EXPECT_EQ(HandCharacter::OnFingerSnap.size(), snapListeners - 1) << "it lets go of the hands' snaps";
  HandCharacter::OnFingerSnap.Raise();
  bool shown = false;
  bool restarted = false;
  AsyncEventExtensions::Raise(manager->OnShowSuccessScreen, [&] { shown = true; });
  AsyncEventExtensions::Raise(manager->OnGameRestart, [&] { restarted = true; });
  StepSeconds(1.0);  // the scene's other listeners take their time
  EXPECT_TRUE(shown);
  EXPECT_TRUE(restarted);
  EXPECT_TRUE(engine::Haptics::recorded().empty());
}

}  // namespace
}  // namespace game::testing
