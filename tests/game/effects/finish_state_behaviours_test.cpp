// The finish effects' state behaviours on objects that lack what they act
// on: each warns and does nothing else.
#include "game/effects/finish_state_behaviours.h"

#include <fstream>

#include "engine/animation/animator.h"
#include "tests/game/effects/finish_effects_fixture.h"

namespace game::testing {
namespace {

struct LoneBehaviour {
  const char* name;
  std::string_view controller;
  const char* trigger;  // null for the default state
  const char* warning;
};

// A state entered on the animator's first step, giving the figure's voice.
constexpr std::string_view kVoice = R"({"states": [{"name": "Voice", "behaviours": ["PlaySoundOnEnter"]}]})";

class FinishStateBehaviourTest : public FinishEffectsTest, public ::testing::WithParamInterface<LoneBehaviour> {};

TEST_P(FinishStateBehaviourTest, WarnsWhenItsObjectLacksWhatItActsOn) {
  const auto controller = Controller(GetParam().controller);
  engine::Animator* animator = nullptr;
  BuildScene([&](GameManager&) {
    engine::GameObject& object = engine::GameObject::Create("Bystander");
    animator = &object.AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(controller);
  });
  manager->currentFigure = nullptr;
  if (GetParam().trigger != nullptr) animator->SetTrigger(GetParam().trigger);
  Step(90);
  EXPECT_TRUE(Logged(engine::log::Level::Warning, GetParam().warning)) << GetParam().warning;
  for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinishStateBehaviourTest,
    ::testing::Values(
        LoneBehaviour{"FinishWithoutPlayer", kFinishAndRestart, "Finish",
                      "'Bystander' has no PlayAnimOnFinish to tell that its finish animation is over"},
        LoneBehaviour{"RestartWithoutPlayer", kFinishAndRestart, "Restart",
                      "'Bystander' has no PlayAnimOnFinish to tell that its restart animation is over"},
        LoneBehaviour{"SoundWithoutFigure", kVoice, nullptr, "entered with no current figure; no sound plays"}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace game::testing
