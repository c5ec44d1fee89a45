// The reset button: locked until a circle is released, it replays the
// current figure with the short initialisation, but only while the figure is
// in play; a reset and a finish lock it again.
#include "game/screens/reset_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "tests/game/screens/screens_fixture.h"

namespace game::testing {
namespace {

using State = GameManager::State;

class ResetButtonTest : public ScreensTest {
 protected:
  void Build() {
    BuildScene([&](GameManager&) { reset = &engine::GameObject::Create("Reset").AddComponent<ResetButton>(); });
  }
  // A release, and the frames of the manager's check of it.
  void ReleaseACircle() {
    controls->ReleaseCircle();
    Step(4);
    ASSERT_EQ(manager->currentState, State::InGame);
  }
  void Press() { reset->button->onClick.Raise(); }

  ResetButton* reset = nullptr;
};

TEST_F(ResetButtonTest, AReleaseUnlocksItAndAPressReplaysTheFigureQuicklyAndLocksIt) {
  Build();
  ASSERT_NE(reset->button, nullptr) << "added when the object has none";
  EXPECT_FALSE(reset->button->interactable) << "locked until a circle is released";
  PlayUntilInGame();
  ReleaseACircle();
  EXPECT_TRUE(reset->button->interactable);

  const int inits = InitCount();
  Press();
  EXPECT_EQ(InitCount(), inits + 1) << "the same figure, initialised again";
  EXPECT_EQ(events.back(), "init Fox_0");
  EXPECT_FLOAT_EQ(GameManager::initDuration, 0.5f) << "the short initialisation";
  EXPECT_FALSE(reset->button->interactable);
}

TEST_F(ResetButtonTest, APressWhileTheFigureInitialisesDoesNothing) {
  Build();
  StepUntilNextInit();
  ASSERT_EQ(manager->currentState, State::Transition);
  const int inits = InitCount();
  reset->OnClick();
  Step();
  EXPECT_EQ(InitCount(), inits);
}

TEST_F(ResetButtonTest, AFinishLocksItAndAPressWhileFinishingDoesNothing) {
  Build();
  PlayUntilInGame();
  ReleaseACircle();
  ASSERT_TRUE(reset->button->interactable);

  PaintShadowMatchingTarget();
  controls->ReleaseCircle();  // the release that solves the figure
  Step(3);
  ASSERT_EQ(events.back(), "finished without animation");
  EXPECT_FALSE(reset->button->interactable);

  const int inits = InitCount();
  reset->OnClick();  // even if it were pressed, the figure is finishing
  Step();
  EXPECT_EQ(InitCount(), inits);
}

}  // namespace
}  // namespace game::testing
