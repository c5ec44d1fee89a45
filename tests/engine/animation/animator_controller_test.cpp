// Controllers played by animators: overrides, state behaviours, cross-fades,
// disabled animators and copies.
#include <string>

#include "tests/engine/animation/animator_fixture.h"

namespace engine {
namespace {

using testing::AnimatorTest;
using testing::Journal;
using testing::Journaling;

// A quarter is exact in binary, so four steps make exactly one pass of the one-second clips here.
constexpr double kQuarter = 0.25;

// A clip holding localPosition.x at `x` (and, when given, localPosition.y at `y`).
std::string HoldingClip(float x) {
  // A single key holds its value for the whole clip, so reading x back tells which clip is
  // playing, whatever the time.
  return R"({"length": 1, "curves": [{"property": "localPosition.x", "keys": [{"time": 0, "value": )" +
         std::to_string(x) + "}]}]}";
}

class AnimatorControllerTest : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    Write("clips/idle.json", HoldingClip(1.0f));
    Write("clips/finish.json", HoldingClip(2.0f));
    // The transition gives no duration, so the trigger switches states within one step and no
    // blend gets between the two x values. Finish has no transition of its own; only Play leads
    // back.
    Write("shadow.json", R"({
      "parameters": [{"name": "Finished", "type": "trigger"}],
      "states": [
        {"name": "Idle", "clip": "clips/idle.json", "behaviours": ["Journal"],
         "transitions": [{"to": "Finish", "conditions": [{"parameter": "Finished"}]}]},
        {"name": "Finish", "clip": "clips/finish.json", "behaviours": ["Journal"]}
      ]
    })");
  }
  // Reads as the number of the clip in play: 1 for idle, 2 for finish and, in the override test, 5
  // for the cat's own finish.
  static float X(const Animator& animator) { return animator.transform().localPosition().x; }
};

TEST_F(AnimatorControllerTest, OverrideReplacesAClipAndKeepsTheStateMachine) {
  Write("figures/cat_finish.json", HoldingClip(5.0f));
  // Paths are taken from the folder of the file that holds them, so this one climbs out of figures
  // to the controller and finds its clip beside itself. The key "finish" is the name of the clip,
  // not of the state "Finish".
  Write("figures/cat.json", R"({"controller": "../shadow.json", "clips": {"finish": "cat_finish.json"}})");
  Animator& cat = Animated("figures/cat.json", "Cat");
  // Plays the same base controller alongside the cat. If the override changed the shared
  // controller instead of its own view of it, this animator would show 5 as well.
  Animator& plain = Animated("shadow.json", "Plain");
  ASSERT_NE(dynamic_cast<const AnimatorOverrideController*>(cat.runtimeAnimatorController().get()), nullptr);

  Step(1, kQuarter);
  EXPECT_EQ(X(cat), 1.0f) << "a clip without an override plays the base's";
  cat.SetTrigger("Finished");
  plain.SetTrigger("Finished");
  Step(1, kQuarter);
  EXPECT_EQ(cat.currentStateName(), "Finish");
  EXPECT_EQ(X(cat), 5.0f);
  EXPECT_EQ(X(plain), 2.0f) << "the base controller itself is untouched";
}

TEST_F(AnimatorControllerTest, StateBehavioursHearEnterUpdateAndExitInOrder) {
  Animator& animator = Animated("shadow.json");
  EXPECT_EQ(TakeJournal(), Journal{}) << "the default state is entered on the first step, not on assignment";
  Step(1, kQuarter);
  EXPECT_EQ(TakeJournal(), (Journal{"enter Idle", "update Idle"}));
  Step(1, kQuarter);
  EXPECT_EQ(TakeJournal(), (Journal{"update Idle"}));

  // The switch and the new state's first update happen in the same step, and the state that is
  // left gets no update in it.
  animator.SetTrigger("Finished");
  Step(1, kQuarter);
  EXPECT_EQ(TakeJournal(), (Journal{"exit Idle", "enter Finish", "update Finish"}));

  // Play changes the state at once, without waiting for a step. No update follows here, since that
  // comes only with a step.
  animator.Play("Idle");
  EXPECT_EQ(TakeJournal(), (Journal{"exit Finish", "enter Idle"}));
}

TEST_F(AnimatorControllerTest, EachAnimatorHasItsOwnStateBehaviours) {
  Animator& first = Animated("shadow.json");
  Animator& second = Animated("shadow.json");
  // Without this check, a missing behaviour on the first animator would differ from a present one
  // on the second and pass the comparison.
  ASSERT_NE(first.GetBehaviour<Journaling>(), nullptr);
  EXPECT_NE(first.GetBehaviour<Journaling>(), second.GetBehaviour<Journaling>());
}

TEST_F(AnimatorControllerTest, CrossFadeBlendsFromThePoseItLeavesIntoTheNewOne) {
  // Rise also drives y, which Idle leaves alone. The fade therefore has no clip value to start y
  // from and must use what the object had.
  Write("clips/rise.json", R"({"length": 1, "curves": [
    {"property": "localPosition.x", "keys": [{"time": 0, "value": 3}]},
    {"property": "localPosition.y", "keys": [{"time": 0, "value": 0}]}
  ]})");
  Write("fade.json", R"({
    "parameters": [{"name": "Go", "type": "trigger"}],
    "states": [
      {"name": "Idle", "clip": "clips/idle.json", "behaviours": ["Journal"],
       "transitions": [{"to": "Rise", "duration": 1, "conditions": [{"parameter": "Go"}]}]},
      {"name": "Rise", "clip": "clips/rise.json", "behaviours": ["Journal"]}
    ]
  })");
  Animator& animator = Animated("fade.json");
  // The starting value of y for the fade. It has to be set before the fade begins.
  animator.transform().localPosition({0.0f, 4.0f, 0.0f});
  Step(1, kQuarter);
  EXPECT_EQ(X(animator), 1.0f);

  animator.SetTrigger("Go");
  // Drops the entries of the first step, so that the next check sees only what the fade brings.
  TakeJournal();
  Step(1, kQuarter);  // the fade begins: no time has gone into it yet
  EXPECT_EQ(TakeJournal(), (Journal{"exit Idle", "enter Rise", "update Rise"}));
  EXPECT_TRUE(animator.IsInTransition());
  // Idle stays the current state until the fade ends, although its exit has already been heard;
  // Rise is the next state meanwhile.
  EXPECT_EQ(animator.currentStateName(), "Idle");
  EXPECT_EQ(animator.GetNextAnimatorStateInfo().name, "Rise");

  // Two quarters of a one-second fade give a weight of 0.5: x is 1 + 0.5 × (3 - 1) = 2, and y is 4
  // + 0.5 × (0 - 4) = 2.
  Step(2, kQuarter);  // halfway
  EXPECT_FLOAT_EQ(X(animator), 2.0f) << "from Idle's 1 toward Rise's 3";
  EXPECT_FLOAT_EQ(animator.transform().localPosition().y, 2.0f) << "from the value the fade began with";

  Step(2, kQuarter);
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_EQ(animator.currentStateName(), "Rise");
  EXPECT_FLOAT_EQ(X(animator), 3.0f);
  EXPECT_FLOAT_EQ(animator.transform().localPosition().y, 0.0f);
  // Four steps, four updates: only the state being entered is updated during the fade, and nothing
  // is entered a second time when it ends.
  EXPECT_EQ(TakeJournal(), (Journal{"update Rise", "update Rise", "update Rise", "update Rise"}));
}

TEST_F(AnimatorControllerTest, ADisabledAnimatorHoldsItsPoseAndState) {
  Write("clips/slide.json", R"({"length": 1, "loop": true, "curves": [
    {"property": "localPosition.x", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}
  ]})");
  Write("slide.json", R"({
    "parameters": [{"name": "Stop", "type": "trigger"}],
    "states": [{"name": "Slide", "clip": "clips/slide.json",
                "transitions": [{"to": "Still", "conditions": [{"parameter": "Stop"}]}]},
               {"name": "Still"}]
  })");
  Animator& animator = Animated("slide.json");
  Step(1, kQuarter);
  EXPECT_FLOAT_EQ(X(animator), 0.25f);

  animator.enabled(false);
  // Set while the animator is off: were it still stepping, it would go to Still and the checks
  // below would fail.
  animator.SetTrigger("Stop");
  Step(3, kQuarter);
  EXPECT_FLOAT_EQ(X(animator), 0.25f);
  EXPECT_EQ(animator.currentStateName(), "Slide");
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);

  // Set and taken back, so that no trigger is pending when the animator runs again. A pending one
  // would lead to Still on the last step, where the test expects Slide.
  animator.SetTrigger("Stop");
  animator.ResetTrigger("Stop");
  // The component is enabled before the object is made inactive, so only the inactive object can
  // be what holds the animator now.
  animator.enabled(true);
  animator.gameObject().SetActive(false);
  Step(3, kQuarter);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f) << "an inactive object's animator holds too";

  animator.gameObject().SetActive(true);
  // Goes on from 0.25 to 0.5. The six steps spent on hold are not made up for.
  Step(1, kQuarter);
  EXPECT_FLOAT_EQ(X(animator), 0.5f);
  EXPECT_EQ(animator.currentStateName(), "Slide");
}

TEST_F(AnimatorControllerTest, ACopiedObjectAnimatesOnItsOwn) {
  Animator& original = Animated("shadow.json");
  Step(1, kQuarter);
  Animator* const copy = Instantiate(original.gameObject()).GetComponent<Animator>();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, &original);
  // Only the copy gets the trigger. The original staying in Idle shows that the two do not share
  // parameters or state.
  copy->SetTrigger("Finished");
  Step(1, kQuarter);
  EXPECT_EQ(copy->currentStateName(), "Finish");
  EXPECT_EQ(original.currentStateName(), "Idle");
  EXPECT_EQ(X(*copy), 2.0f);
}

TEST_F(AnimatorControllerTest, AnimatorsStepInCreationOrderAndDestroyedOnesDropOut) {
  Write("clips/note.json", R"({"length": 1, "loop": true, "events": [{"time": 0, "operation": "Snap"}]})");
  Write("note.json", R"({"states": [{"name": "Note", "clip": "clips/note.json"}]})");
  class Named : public Behaviour {};
  // Named answers the event by writing down its object's name, which turns the journal into a
  // record of the order in which the animators step.
  AnimationEventRegistry::Register<Named>("Snap", [](Named& n) { testing::journal().push_back(n.gameObject().name()); });
  Animator& a = Animated("note.json", "a");
  Animator& b = Animated("note.json", "b");
  Animator& c = Animated("note.json", "c");
  for (Animator* animator : {&a, &b, &c}) animator->gameObject().AddComponent<Named>();
  // The event at 0 fires on the first step, so each animator signs once.
  Step(1, kQuarter);
  EXPECT_EQ(TakeJournal(), (Journal{"a", "b", "c"}));
  Destroy(b.gameObject());
  // The time goes from 0.25 to 1.25 and crosses the wrap once, so each remaining animator signs
  // once more and the order of the rest is kept.
  Step(4, kQuarter);  // the next pass of each loop
  EXPECT_EQ(TakeJournal(), (Journal{"a", "c"}));
}

}  // namespace
}  // namespace engine
