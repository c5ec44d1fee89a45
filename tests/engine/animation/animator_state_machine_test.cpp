// The state machine: which transitions are taken, when, and what they use up.
#include <string>

#include <fmt/format.h>

#include "tests/engine/animation/animator_fixture.h"

namespace engine {
namespace {

using testing::AnimatorTest;

// Drives an Animator through small JSON controllers and checks which state it is in after a
// counted number of frames. A case writes its controller into the fixture's folder, loads it with
// Animated, sets parameters, advances time with Step, then reads the state name, the normalized
// time or the captured log. Setting a parameter takes no transition by itself; that happens in the
// next Step. The clips last one second, so a quarter-second step moves normalized time by 0.25 at
// speed 1, and the times compared are exact binary fractions.
constexpr double kQuarter = 0.25;

// A one-second clip that does not loop, for states that need a length.
constexpr std::string_view kSecondClip = R"({"length": 1})";

class AnimatorStateMachineTest : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    // The controllers below name these clips by bare file name, so the clips sit in the same
    // folder and must exist before a controller is loaded.
    Write("second.json", kSecondClip);
    Write("looping.json", R"({"length": 1, "loop": true})");
  }
};

TEST_F(AnimatorStateMachineTest, TriggerLeavesTheDefaultStateAndIsUsedUpByTheTransition) {
  // Idle is listed second, so starting there proves that defaultState decides. Controllers below
  // that leave it out, such as panel.json, start in their first state.
  Write("finish.json", R"({
    "parameters": [{"name": "Finish", "type": "trigger"}],
    "defaultState": "Idle",
    "states": [
      {"name": "Done"},
      {"name": "Idle", "transitions": [{"to": "Done", "conditions": [{"parameter": "Finish"}]}]}
    ]
  })");
  Animator& animator = Animated("finish.json");
  Step(2, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Idle");

  // SetTrigger only marks the trigger, and GetBool can read it back. The transition, and the
  // clearing of the trigger, come with the Step that follows.
  animator.SetTrigger("Finish");
  EXPECT_TRUE(animator.GetBool("Finish"));
  Step(1, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Done");
  EXPECT_FALSE(animator.GetBool("Finish")) << "the transition that fired uses its trigger up";

  // No transition out of Done tests the trigger: it stays set until one does or it is reset.
  animator.SetTrigger("Finish");
  Step(3, kQuarter);
  EXPECT_TRUE(animator.GetBool("Finish"));
  animator.ResetTrigger("Finish");
  EXPECT_FALSE(animator.GetBool("Finish"));
}

TEST_F(AnimatorStateMachineTest, BoolTransitionsGoBothWaysAndHoldWhileTheBoolHolds) {
  Write("panel.json", R"({
    "parameters": [{"name": "Opened", "type": "bool"}],
    "states": [
      {"name": "Closed", "transitions": [{"to": "Open", "conditions": [{"parameter": "Opened", "mode": "if"}]}]},
      {"name": "Open", "transitions": [{"to": "Closed", "conditions": [{"parameter": "Opened", "mode": "ifNot"}]}]}
    ]
  })");
  Animator& animator = Animated("panel.json");
  Step(1, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Closed");

  animator.SetBool("Opened", true);
  Step(1, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Open");
  // Open's one way out needs Opened to be false, so a bool that stays true holds the state for as
  // many steps as are run.
  Step(4, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Open");
  EXPECT_TRUE(animator.GetBool("Opened")) << "a bool is not used up by a transition";

  animator.SetBool("Opened", false);
  Step(1, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Closed");
}

TEST_F(AnimatorStateMachineTest, ExitTimeWithoutConditionsLeavesWhenTheClipGetsThere) {
  Write("intro.json", R"({
    "states": [
      {"name": "Intro", "clip": "second.json", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 0.75}]},
      {"name": "Idle"}
    ]
  })");
  Animator& animator = Animated("intro.json");
  // Two steps reach 0.5, short of the exit time. The third lands exactly on 0.75, which already
  // counts as reached, and Idle starts from 0 within that same step.
  Step(2, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Intro");
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
  Step(1, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
}

// In a looping clip the exit time comes round again at 0.5, 1.5 and so on, and the transition
// opens just for the step that reaches it. A trigger set between two windows stays set and waits
// for the next one.
TEST_F(AnimatorStateMachineTest, ExitTimeBelowOneOpensOncePerPassOfALoop) {
  Write("loop.json", R"({
    "parameters": [{"name": "Go", "type": "trigger"}],
    "states": [
      {"name": "Loop", "clip": "looping.json",
       "transitions": [{"to": "End", "hasExitTime": true, "exitTime": 0.5, "conditions": [{"parameter": "Go"}]}]},
      {"name": "End"}
    ]
  })");
  Animator& animator = Animated("loop.json");
  Step(3, kQuarter);  // 0.75: this pass's window has gone by
  animator.SetTrigger("Go");
  Step(2, kQuarter);  // 1.25
  EXPECT_EQ(animator.currentStateName(), "Loop");
  Step(1, kQuarter);  // 1.5: the next pass's window
  EXPECT_EQ(animator.currentStateName(), "End");
}

// With an exit time of 1 on a clip that does not loop, the transition stays open from the end of
// the clip onwards, so a condition met late still takes effect on the next step.
TEST_F(AnimatorStateMachineTest, ExitTimeOfOneStaysOpenAfterTheClipHasEnded) {
  Write("outro.json", R"({
    "parameters": [{"name": "Next", "type": "trigger"}],
    "states": [
      {"name": "Outro", "clip": "second.json",
       "transitions": [{"to": "Gone", "hasExitTime": true, "exitTime": 1, "conditions": [{"parameter": "Next"}]}]},
      {"name": "Gone"}
    ]
  })");
  Animator& animator = Animated("outro.json");
  animator.SetTrigger("Next");
  Step(3, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Outro") << "the trigger waits for the end of the clip";
  Step(1, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Gone");

  // The first transition used the trigger up, so nothing asks to leave during these eight steps,
  // although the clip ends after four of them.
  animator.Play("Outro");
  Step(8, kQuarter);  // long past the end, nothing asked yet
  EXPECT_EQ(animator.currentStateName(), "Outro");
  animator.SetTrigger("Next");
  Step(1, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Gone");
}

TEST_F(AnimatorStateMachineTest, NumberConditionsCompareWithTheirThreshold) {
  struct Case {
    const char* type;
    const char* mode;
    // Kept as text because it is pasted into the JSON as it stands: "2" becomes an integer and
    // "0.5" a fraction.
    const char* threshold;
    float value;
    bool leaves;
  };
  // The rows where value and threshold are equal pin the boundary: 2 is neither greater nor less
  // than 2, and likewise 0.5, which a float holds exactly.
  const Case cases[] = {
      {"int", "greater", "2", 3, true},     {"int", "greater", "2", 2, false},  {"int", "less", "2", 1, true},
      {"int", "less", "2", 2, false},       {"int", "equals", "2", 2, true},    {"int", "equals", "2", 3, false},
      {"int", "notEqual", "2", 3, true},    {"int", "notEqual", "2", 2, false}, {"float", "greater", "0.5", 0.75f, true},
      {"float", "greater", "0.5", 0.5f, false}, {"float", "less", "0.5", 0.25f, true}, {"float", "less", "0.5", 0.5f, false},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{0} {1} {2} with {3}", c.type, c.mode, c.threshold, c.value));
    // A file of its own for each row, compare0.json to compare11.json, so that no row loads
    // another row's controller.
    const std::string file = fmt::format("compare{0}.json", index++);
    // Doubled braces come out of fmt as single JSON braces, while {0}, {1} and {2} are filled in.
    // The threshold stands outside quotes so that it is read as a number.
    Write(file, fmt::format(R"({{
      "parameters": [{{"name": "N", "type": "{0}"}}],
      "states": [
        {{"name": "From", "transitions": [{{"to": "To",
          "conditions": [{{"parameter": "N", "mode": "{1}", "threshold": {2}}}]}}]}},
        {{"name": "To"}}
      ]
    }})",
                            c.type, c.mode, c.threshold));
    Animator& animator = Animated(file);
    // The setter has to match the declared type, since a mismatched one is refused and would leave
    // N unchanged.
    if (std::string_view(c.type) == "int") {
      animator.SetInteger("N", static_cast<int>(c.value));
      EXPECT_EQ(animator.GetInteger("N"), static_cast<int>(c.value));
    } else {
      animator.SetFloat("N", c.value);
      EXPECT_EQ(animator.GetFloat("N"), c.value);
    }
    Step(1, kQuarter);
    EXPECT_EQ(animator.currentStateName(), c.leaves ? "To" : "From");
  }
}

TEST_F(AnimatorStateMachineTest, ParametersStartAtTheirDefaults) {
  Write("defaults.json", R"({
    "parameters": [
      {"name": "Speed", "type": "float", "default": 0.5},
      {"name": "Count", "type": "int", "default": 3},
      {"name": "Shown", "type": "bool", "default": true},
      {"name": "Poke", "type": "trigger"}
    ],
    "states": [{"name": "Only"}]
  })");
  // No step is run: the defaults are there as soon as the controller is set. Poke gives no default
  // and starts unset.
  Animator& animator = Animated("defaults.json");
  EXPECT_EQ(animator.GetFloat("Speed"), 0.5f);
  EXPECT_EQ(animator.GetInteger("Count"), 3);
  EXPECT_TRUE(animator.GetBool("Shown"));
  EXPECT_FALSE(animator.GetBool("Poke"));

  animator.SetInteger("Count", 7);
  // Even the very same controller object counts as a new start, so Count goes from 7 back to 3.
  animator.runtimeAnimatorController(animator.runtimeAnimatorController());
  EXPECT_EQ(animator.GetInteger("Count"), 3) << "a controller set again starts over";
}

TEST_F(AnimatorStateMachineTest, AnyStateTransitionsLeaveFromEveryStateAndComeFirst) {
  Write("any.json", R"({
    "parameters": [{"name": "Reset", "type": "trigger"}, {"name": "Walk", "type": "bool"}],
    "states": [
      {"name": "Rest"},
      {"name": "Walking", "transitions": [{"to": "Rest", "conditions": [{"parameter": "Walk", "mode": "ifNot"}]}]},
      {"name": "Startled", "clip": "second.json",
       "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1}]}
    ],
    "anyStateTransitions": [
      {"to": "Startled", "conditions": [{"parameter": "Reset"}], "canTransitionToSelf": false},
      {"to": "Walking", "conditions": [{"parameter": "Walk"}], "canTransitionToSelf": false}
    ]
  })");
  Animator& animator = Animated("any.json");
  animator.SetBool("Walk", true);
  Step(1, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Walking");
  Step(2, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Walking") << "a state is not left for itself unless asked";
  // Walking has no clip, yet two steps bring it to 0.5, so it is timed as if it lasted one second.
  // Entering it again through the any-state transition would have put the time back to 0.
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);

  // Walk still holds, and Walking's own transition does not: the any-state trigger wins the same step.
  animator.SetTrigger("Reset");
  Step(1, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Startled");
  // Walk must be off before the wait, or its any-state transition would pull Startled into Walking
  // on the next step. Reset was used up on the way in, so Rest is not left again after the clip
  // ends on the fourth step.
  animator.SetBool("Walk", false);
  Step(4, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Rest");
}

TEST_F(AnimatorStateMachineTest, PlayGoesStraightToAState) {
  Write("play.json", R"({"states": [{"name": "A"}, {"name": "B", "clip": "second.json"}]})");
  Animator& animator = Animated("play.json");
  // Play takes effect at once, without a step. Its second argument is the normalized time to start
  // from, so one step later the state stands at 0.5 + 0.25 = 0.75.
  animator.Play("B", 0.5f);
  EXPECT_EQ(animator.currentStateName(), "B");
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
  Step(1, kQuarter);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);

  // An unknown state leaves the current one playing, and asking for it twice logs a single
  // message.
  animator.Play("Nowhere");
  animator.Play("Nowhere");
  EXPECT_EQ(animator.currentStateName(), "B");
  EXPECT_EQ(log.Count("cannot play \"Nowhere\""), 1);
}

TEST_F(AnimatorStateMachineTest, ParameterMistakesAreReportedOnceAndChangeNothing) {
  Write("mistakes.json", R"({
    "parameters": [{"name": "Opened", "type": "bool"}],
    "states": [{"name": "Closed", "transitions": [{"to": "Open", "conditions": [{"parameter": "Opened"}]}]},
               {"name": "Open"}]
  })");
  Animator& animator = Animated("mistakes.json", "Panel");
  // The name is misspelt on purpose. Two sets and one get on it produce one message, which also
  // names the object, hence "Panel" above.
  animator.SetBool("Opend", true);
  animator.SetBool("Opend", true);
  EXPECT_FALSE(animator.GetBool("Opend"));
  EXPECT_EQ(log.Count("no parameter named \"Opend\""), 1);
  EXPECT_TRUE(log.Contains(log::Level::Warning, "Animator on \"Panel\""));

  // Two different wrong setters on one bool share a single message. It calls the controller
  // "mistakes", after its file name without the extension.
  animator.SetInteger("Opened", 1);
  animator.SetTrigger("Opened");
  EXPECT_EQ(log.Count("\"Opened\" of controller \"mistakes\" is of type bool"), 1);
  // Had either refused call set the bool, this step would have moved the panel to Open.
  Step(1, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Closed");

  // Without a controller, calls and steps change nothing: a warning is logged and the state name
  // is empty.
  Animator& bare = GameObject::Create("Bare").AddComponent<Animator>();
  bare.SetTrigger("Go");
  bare.Play("Anything");
  Step(1, kQuarter);
  EXPECT_EQ(bare.currentStateName(), "");
  EXPECT_TRUE(log.Contains(log::Level::Warning, "\"Bare\" has no controller"));
}

TEST_F(AnimatorStateMachineTest, SpeedsScaleTimeAndAStoppedAnimatorHolds) {
  Write("speeds.json", R"({"states": [{"name": "Slow", "clip": "looping.json", "speed": 0.5}]})");
  Animator& animator = Animated("speeds.json");
  // Half a second at state speed 0.5 covers 0.25 of the clip.
  Step(2, kQuarter);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);
  // The animator's speed multiplies the state's: 2 x 0.5 = 1, so one step adds a full 0.25.
  animator.speed(2.0f);
  Step(1, kQuarter);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
  // A negative speed is stored as 0 with a warning, so the two steps below leave the time at 0.5.
  animator.speed(-1.0f);
  EXPECT_EQ(animator.speed(), 0.0f);
  EXPECT_TRUE(log.Contains(log::Level::Warning, "run time backwards"));
  Step(2, kQuarter);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
}

}  // namespace
}  // namespace engine
