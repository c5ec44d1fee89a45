// A tap on a button with a ButtonTapTrigger plays its object's "Tapped"
// transition (a spectator's hop, the lamp's squash); an object missing its
// button or animator says so and plays nothing.
#include "game/effects/button_tap_trigger.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "tests/game/effects/finish_effects_fixture.h"

namespace game::testing {
namespace {

// Idle until "Tapped", then a hop of a second that goes back.
constexpr std::string_view kTapToHop = R"({
  "parameters": [{"name": "Tapped", "type": "trigger"}],
  "states": [
    {"name": "Idle", "transitions": [{"to": "Hop", "conditions": [{"parameter": "Tapped"}]}]},
    {"name": "Hop", "transitions": [{"to": "Idle", "hasExitTime": true}]}
  ]
})";

class ButtonTapTriggerTest : public FinishEffectsTest {};

TEST_F(ButtonTapTriggerTest, ATapPlaysTheTappedTransitionOfItsObject) {
  engine::GameObject& person = engine::GameObject::Create("Person");
  engine::Animator& animator = person.AddComponent<engine::Animator>();
  animator.runtimeAnimatorController(Controller(kTapToHop));
  engine::Button& button = person.AddComponent<engine::Button>();
  person.AddComponent<ButtonTapTrigger>();
  Step();
  EXPECT_EQ(animator.currentStateName(), "Idle");

  button.onClick.Raise();
  Step();
  EXPECT_EQ(animator.currentStateName(), "Hop");
}

TEST_F(ButtonTapTriggerTest, WithoutAButtonItSaysSoAndPlaysNothing) {
  engine::GameObject& person = engine::GameObject::Create("Person");
  person.AddComponent<engine::Animator>().runtimeAnimatorController(Controller(kTapToHop));
  person.AddComponent<ButtonTapTrigger>();
  EXPECT_TRUE(Logged(engine::log::Level::Error, "ButtonTapTrigger 'Person': needs a Button and an Animator"));
}

}  // namespace
}  // namespace game::testing
