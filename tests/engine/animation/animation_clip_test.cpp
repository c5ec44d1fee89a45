// Clips: curves between keys, what they drive on the animator's object and
// its children, and events that happen exactly once per pass.
#include <functional>
#include <string>

#include <fmt/format.h>

#include "engine/animation/animation_curve.h"
#include "tests/engine/animation/animator_fixture.h"

namespace engine {
namespace {

using testing::AnimatorTest;
using testing::EventReceiver;
using testing::Journal;
using testing::Tinted;

constexpr double kEighth = 0.125;

TEST(AnimationCurveTest, ValuesBetweenAndBeyondTheKeys) {
  // Each key rules the stretch up to the next one. Linear stretches give 0.5 at 0.25 (a quarter of
  // the way from 0 to 2) and 3 at 2.5 (halfway from 5 to 1). The constant key at 1 gives 2 up to
  // time 2, where the value jumps to 5.
  const AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 2.0f, KeyInterpolation::Constant}, {2.0f, 5.0f}, {3.0f, 1.0f}});
  struct Case {
    float time;
    float value;
  };
  const Case cases[] = {
      {-1.0f, 0.0f},  // before the first key: its value
      {0.0f, 0.0f}, {0.25f, 0.5f}, {1.0f, 2.0f},
      {1.5f, 2.0f},  // a constant key holds until the next one
      {2.0f, 5.0f}, {2.5f, 3.0f}, {3.0f, 1.0f},
      {9.0f, 1.0f},  // after the last key: its value
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
  // A lone key has no stretch to interpolate over, so its value holds at other times too.
  EXPECT_FLOAT_EQ(AnimationCurve({{0.5f, 7.0f}}).Evaluate(3.0f), 7.0f);
}

// Gives the clip tests a shortcut: a test writes a clip file, and the helper wraps it in the least
// controller that can play it.
class AnimationClipTest : public AnimatorTest {
 protected:
  // A controller with one state playing the clip in `clipFile`.
  std::string PlayingOnly(const std::string& clipFile) {
    // The prefix keeps the controller from overwriting the clip. Both lie in the same folder,
    // which is why the controller can name the clip by its bare file name.
    const std::string file = "plays_" + clipFile;
    // The doubled braces are literal ones to fmt; only {0} is replaced.
    Write(file, fmt::format(R"({{"states": [{{"name": "Play", "clip": "{0}"}}]}})", clipFile));
    return file;
  }
};

TEST_F(AnimationClipTest, CurveMovesAChildLinearlyAndSwitchesItsActiveFlagByStep) {
  // The active keys ask for a line from on to off; the flag must step all the same.
  Write("reach.json", R"({
    "length": 1,
    "curves": [
      {"path": "Arm/Forearm", "property": "localPosition.y", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]},
      {"path": "Arm/Forearm", "property": "active", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]}
    ]
  })");
  // The children are made after the animator has its controller, yet the first step still finds
  // them. Paths are therefore matched no earlier than that step.
  Animator& animator = Animated(PlayingOnly("reach.json"));
  GameObject& arm = GameObject::Create("Arm", animator.transform());
  GameObject& forearm = GameObject::Create("Forearm", arm.transform());
  forearm.transform().localPosition({3.0f, 9.0f, 4.0f});

  // Three steps of 0.125 bring y to 2 × 0.375 = 0.75, and the flag is still on because its key at
  // 0.5 has not been reached.
  Step(3, kEighth);  // 0.375: a line would have the flag at 0.25 by now
  EXPECT_FLOAT_EQ(forearm.transform().localPosition().y, 0.75f);
  EXPECT_EQ(forearm.transform().localPosition().x, 3.0f) << "axes the clip does not name keep their values";
  EXPECT_EQ(forearm.transform().localPosition().z, 4.0f);
  EXPECT_TRUE(forearm.activeSelf());

  // The fourth step lands exactly on the key at 0.5, which is enough to switch the flag off.
  Step(1, kEighth);
  EXPECT_FLOAT_EQ(forearm.transform().localPosition().y, 1.0f);
  EXPECT_FALSE(forearm.activeSelf());

  // Twelve steps make 1.5 seconds, past the length of 1, and the pose stays at the last key's
  // value instead of starting over.
  Step(8, kEighth);  // long after the end of a clip that does not loop
  EXPECT_FLOAT_EQ(forearm.transform().localPosition().y, 2.0f);
}

TEST_F(AnimationClipTest, EachTransformPropertyDrivesItsOwnAxis) {
  struct Case {
    const char* property;
    // Reads the whole vector and not the one axis, so a value written to a wrong axis shows up as
    // well. The untouched axes are expected at their defaults, 0 for position and angles and 1 for
    // scale.
    std::function<Vector3(const Transform&)> read;
    Vector3 expected;
  };
  const auto position = [](const Transform& t) { return t.localPosition(); };
  const auto euler = [](const Transform& t) { return t.localEulerAngles(); };
  const auto scale = [](const Transform& t) { return t.localScale(); };
  const Case cases[] = {
      {"localPosition.x", position, {5, 0, 0}},   {"localPosition.y", position, {0, 5, 0}},
      {"localPosition.z", position, {0, 0, 5}},   {"localEulerAngles.x", euler, {30, 0, 0}},
      {"localEulerAngles.y", euler, {0, 30, 0}},  {"localEulerAngles.z", euler, {0, 0, 30}},
      {"localScale.x", scale, {5, 1, 1}},         {"localScale.y", scale, {1, 5, 1}},
      {"localScale.z", scale, {1, 1, 5}},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    // Has to agree with the expected column above: 30 for the angles, 5 for position and scale.
    const float value = std::string_view(c.property).starts_with("localEuler") ? 30.0f : 5.0f;
    // A new name for each case, because a file that was loaded once is shared and rewriting it
    // would not be noticed.
    const std::string clip = fmt::format("axis{0}.json", index++);
    Write(clip, fmt::format(R"({{"length": 1, "curves": [{{"property": "{0}",
                               "keys": [{{"time": 0, "value": {1}}}]}}]}})",
                            c.property, value));
    Animator& animator = Animated(PlayingOnly(clip));
    // A step of no length still enters the default state and applies its pose, so no time has to
    // pass before the check.
    animator.Evaluate(0.0f);
    const Vector3 read = c.read(animator.transform());
    EXPECT_NEAR(read.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(read.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(read.z, c.expected.z, 1e-3f);
  }
}

TEST_F(AnimationClipTest, AllThreeEulerAnglesAreTurnedIntoOneRotation) {
  // Three different angles at once, so that swapped axes or an angle lost while the others are
  // written would show.
  Write("turn.json", R"({"length": 1, "curves": [
    {"property": "localEulerAngles.x", "keys": [{"time": 0, "value": 20}]},
    {"property": "localEulerAngles.y", "keys": [{"time": 0, "value": 40}]},
    {"property": "localEulerAngles.z", "keys": [{"time": 0, "value": 60}]}
  ]})");
  Animator& animator = Animated(PlayingOnly("turn.json"));
  animator.Evaluate(0.0f);
  const Vector3 angles = animator.transform().localEulerAngles();
  EXPECT_NEAR(angles.x, 20.0f, 1e-3f);
  EXPECT_NEAR(angles.y, 40.0f, 1e-3f);
  EXPECT_NEAR(angles.z, 60.0f, 1e-3f);
}

TEST_F(AnimationClipTest, ComponentPropertiesGoThroughTheirRegisteredSetter) {
  Write("fade.json", R"({"length": 1, "curves": [
    {"path": "Glow", "property": "color.a", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}
  ]})");
  Animator& animator = Animated(PlayingOnly("fade.json"));
  Tinted& glow = GameObject::Create("Glow", animator.transform()).AddComponent<Tinted>();
  glow.color = Color{0.2f, 0.4f, 0.6f, 1.0f};
  // Two steps reach 0.25, where the alpha has gone a quarter of the way from 1 to 0, to 0.75.
  Step(2, kEighth);
  EXPECT_FLOAT_EQ(glow.color.a, 0.75f);
  EXPECT_EQ(glow.color.r, 0.2f) << "only the alpha is the clip's";
}

TEST_F(AnimationClipTest, CurvesThatFindNothingAreLeftOutWithOneWarning) {
  // Two separate failures and one curve that works: no object at the path, an object without a
  // fitting component, and a curve with no path, which drives the animator's own object.
  Write("lost.json", R"({"length": 1, "curves": [
    {"path": "Missing", "property": "localPosition.x", "keys": [{"time": 0, "value": 1}]},
    {"path": "Plain", "property": "color.a", "keys": [{"time": 0, "value": 0}]},
    {"property": "localPosition.y", "keys": [{"time": 0, "value": 2}]}
  ]})");
  Animator& animator = Animated(PlayingOnly("lost.json"));
  GameObject::Create("Plain", animator.transform());
  // More than one step is needed here: a warning given on every step would be counted three times
  // below.
  Step(3, kEighth);
  EXPECT_EQ(animator.transform().localPosition().y, 2.0f) << "the curves that do find their target still play";
  EXPECT_EQ(log.Count("animates \"Missing\", which is not found below it"), 1);
  EXPECT_EQ(log.Count("animates \"Plain\", which has no component with the property \"color.a\""), 1);
}

TEST_F(AnimationClipTest, DestroyedChildrenAreSkipped) {
  Write("child.json", R"({"length": 1, "loop": true, "curves": [
    {"path": "Finger", "property": "localScale.x", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 3}]}
  ]})");
  Animator& animator = Animated(PlayingOnly("child.json"));
  GameObject& finger = GameObject::Create("Finger", animator.transform());
  // These steps come before the destruction so that the animator has already found the finger and
  // is driving it. Destroying it first would only test a missing path.
  Step(2, kEighth);
  Destroy(finger);
  Step(3, kEighth);  // writes nothing for the finger, and reads nothing freed
  EXPECT_EQ(animator.currentStateName(), "Play");
}

// Adds one looping clip to the clip tests, with events at both ends and in the middle. The ends
// matter most, since the end of one pass and the start of the next fall on the same moment.
class AnimationEventTest : public AnimationClipTest {
 protected:
  void SetUp() override {
    AnimationClipTest::SetUp();
    // Events at the start, in the middle and at the end of a one-second loop.
    Write("beat.json", R"({"length": 1, "loop": true, "events": [
      {"time": 0.5, "operation": "Snap"},
      {"time": 0, "operation": "Count", "string": "start", "int": 1, "float": 0.5},
      {"time": 1, "operation": "Count", "string": "end", "int": 2}
    ]})");
  }
  // The receiver records the calls in the journal. It is added after the controller but before the
  // first step, in time for the event at 0.
  Animator& Beating() {
    Animator& animator = Animated(PlayingOnly("beat.json"));
    animator.gameObject().AddComponent<EventReceiver>();
    return animator;
  }
};

TEST_F(AnimationEventTest, EachEventFiresOncePerPass) {
  Beating();
  // The first step goes from 0 to 0.125 and must include its starting point, or the event at 0
  // would be lost. An entry shows the string, the int and the float; a float left out of the file
  // is written as 0.00.
  Step(1, kEighth);
  EXPECT_EQ(TakeJournal(), (Journal{"Count start 1 0.50"})) << "an event at 0 happens as the state begins";
  Step(3, kEighth);  // 0.5
  EXPECT_EQ(TakeJournal(), (Journal{"Snap"}));
  Step(3, kEighth);  // 0.875
  EXPECT_EQ(TakeJournal(), Journal{});
  // The end event comes before the start event although both are due at 1.0, and neither may come
  // again on the next step.
  Step(1, kEighth);  // 1.0: the wrap is the end of one pass and the start of the next
  EXPECT_EQ(TakeJournal(), (Journal{"Count end 2 0.00", "Count start 1 0.50"}));
  Step(4, kEighth);  // 1.5
  EXPECT_EQ(TakeJournal(), (Journal{"Snap"}));
}

TEST_F(AnimationEventTest, AFrameAcrossTheWrapOrSeveralPassesLosesNothing) {
  Beating();
  Step(1, 0.75);
  EXPECT_EQ(TakeJournal(), (Journal{"Count start 1 0.50", "Snap"}));
  Step(1, 0.5);  // 0.75 → 1.25
  EXPECT_EQ(TakeJournal(), (Journal{"Count end 2 0.00", "Count start 1 0.50"}));
  // The step crosses 1.5, 2.0, 2.5 and 3.0. That makes a Snap, an end and a start, then the same
  // three again.
  Step(1, 2.0);  // 1.25 → 3.25: two whole passes
  EXPECT_EQ(TakeJournal(), (Journal{"Snap", "Count end 2 0.00", "Count start 1 0.50", "Snap", "Count end 2 0.00",
                                    "Count start 1 0.50"}));
}

TEST_F(AnimationEventTest, AClipThatDoesNotLoopFiresItsEventsOnce) {
  Write("once.json", R"({"length": 1, "events": [{"time": 1, "operation": "Snap"}]})");
  Animated(PlayingOnly("once.json")).gameObject().AddComponent<EventReceiver>();
  // Seven steps stop at 0.875, just before the event. The eighth reaches 1.0 exactly and fires it,
  // and the twenty after that stay at the end without firing it again.
  Step(7, kEighth);
  EXPECT_EQ(TakeJournal(), Journal{});
  Step(1, kEighth);
  EXPECT_EQ(TakeJournal(), (Journal{"Snap"}));
  Step(20, kEighth);
  EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(AnimationEventTest, EventsOfAStateLeftDuringAStepStillFire) {
  Write("clap.json", R"({"length": 1, "events": [{"time": 0.5, "operation": "Snap"}]})");
  Write("then.json", R"({"length": 1, "events": [{"time": 0, "operation": "Count", "string": "then"}]})");
  Write("clap_then.json", R"({"states": [
    {"name": "Clap", "clip": "clap.json", "transitions": [{"to": "Then", "hasExitTime": true, "exitTime": 0.75}]},
    {"name": "Then", "clip": "then.json"}
  ]})");
  Animator& animator = Animated("clap_then.json");
  animator.gameObject().AddComponent<EventReceiver>();
  Step(1, 0.25);
  // From 0.25 to 0.75: the event at 0.5 lies on the part of the step still spent in Clap. It must
  // fire before the state is left, and ahead of the event at 0 of the state entered in the same
  // step.
  Step(1, 0.5);  // passes the event at 0.5 and leaves at 0.75
  EXPECT_EQ(animator.currentStateName(), "Then");
  EXPECT_EQ(TakeJournal(), (Journal{"Snap", "Count then 0 0.00"}));
}

TEST_F(AnimationEventTest, EveryComponentThatAnswersIsCalled) {
  Animator& animator = Beating();
  // A second receiver on the same object. The journal shows the order: both get the first event
  // before either gets the next.
  animator.gameObject().AddComponent<EventReceiver>();
  Step(4, kEighth);
  EXPECT_EQ(TakeJournal(), (Journal{"Count start 1 0.50", "Count start 1 0.50", "Snap", "Snap"}));
}

TEST_F(AnimationEventTest, AnEventNobodyAnswersIsReportedWithClipTimeAndOperation) {
  Write("lonely.json", R"({"length": 1, "loop": true, "events": [{"time": 0.25, "operation": "Wave"}]})");
  Animated(PlayingOnly("lonely.json"), "Puppet");
  // Twenty steps make 2.5 seconds and pass the event three times, at 0.25, 1.25 and 2.25, but the
  // report comes once.
  Step(20, kEighth);
  EXPECT_EQ(log.Count("Animator on \"Puppet\": clip \"lonely\" has an event at 0.25 s calling \"Wave\""), 1);
}

}  // namespace
}  // namespace engine
