// One circle under the player's fingers: it follows the touch that grabbed
// it with the grab offset kept, gives way to or pushes other circles by
// priority, keeps its centre on the screen, lets go when its touch ends or
// every touch is gone, and validates at most once per appearance, with the
// burst of its kind.
#include "game/controls/circle_controller.h"

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/screen/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "tests/game/controls/controls_fixture.h"

namespace game::testing {
namespace {

using engine::HapticImpact;
using engine::Vector2;
using engine::Vector3;

// The radius is a fraction of the screen's height, hence the factor 960. The value holds only for
// tests that leave the screen at its default size.
constexpr float kTwoRadii = 2.0f * CircleController::RADIUS * 960.0f;  // on the default 540 × 960 screen

// ---- Grabbing and letting go ------------------------------------------------------

TEST_F(CirclesTest, GrabbedOffItsCentreItFollowsWithTheOffsetKept) {
  Build({{"A", {200.0f, 300.0f}}});
  CircleController& a = circle(0);

  // The touch lands 10 right of and 10 below the centre, so the kept offset is (-10, +10). The
  // later touch at (260, 340) therefore puts the circle at (250, 350).
  Press(0, {210.0f, 290.0f});
  Step();
  EXPECT_EQ(grabbed, std::vector<CircleController*>{&a});
  EXPECT_TRUE(a.IsBeingMoved());
  EXPECT_TRUE(controls->IsBeingControlled());
  EXPECT_TRUE(a.HasBeenMoved());
  EXPECT_EQ(a.dotsImg->color, a.touchOnColor);
  EXPECT_EQ(At(a), Vector2(200.0f, 300.0f)) << "the grab itself does not move the circle";

  Move(0, {260.0f, 340.0f});
  Step();
  EXPECT_EQ(At(a), Vector2(250.0f, 350.0f)) << "it does not jump under the finger";
  EXPECT_EQ(a.transform().position().z, 0.0f);

  Release(0);
  Step();
  EXPECT_EQ(released, std::vector<CircleController*>{&a});
  EXPECT_FALSE(a.IsBeingMoved());
  EXPECT_FALSE(controls->IsBeingControlled());
  EXPECT_EQ(a.dotsImg->color, a.touchOffColor);
  EXPECT_EQ(At(a), Vector2(250.0f, 350.0f));
  // The list covers the whole gesture: one heavy impact for the grab, one light for the release,
  // and none for the drag between them.
  EXPECT_EQ(engine::Haptics::recorded(), (std::vector<HapticImpact>{HapticImpact::Heavy, HapticImpact::Light}));
}

TEST_F(CirclesTest, ALaterTouchTakesTheCircleOverAndTheEarlierTouchThenReleasesNothing) {
  Build({{"A", {200.0f, 300.0f}}});
  CircleController& a = circle(0);
  Press(0, {200.0f, 300.0f});
  Step();
  // The second touch grabs a circle that is already held. Its own offset, (-10, 0), replaces the
  // first one, so moving it to (300, 320) brings the circle to (290, 320) while touch 0 goes
  // elsewhere unheeded.
  Press(1, {210.0f, 300.0f});
  Step();
  EXPECT_EQ(grabbed, (std::vector<CircleController*>{&a, &a}));
  EXPECT_EQ(a.FingerId(), 1);

  Move(0, {100.0f, 100.0f});
  Move(1, {300.0f, 320.0f});
  Step();
  EXPECT_EQ(At(a), Vector2(290.0f, 320.0f)) << "it follows the later touch, with that touch's offset";

  // The circle's finger id is 1 by now, so the end of touch 0 does not match it and no release is
  // raised. Only the end of touch 1 lets go.
  Release(0);
  Step();
  EXPECT_TRUE(released.empty());
  EXPECT_EQ(a.FingerId(), 1);

  Release(1);
  Step();
  EXPECT_EQ(released, std::vector<CircleController*>{&a});
}

struct HitTargetCase {
  const char* name;
  bool panelOver;
  bool grabs;
};

class TouchOverInterfaceTest : public CirclesTest, public ::testing::WithParamInterface<HitTargetCase> {};

TEST_P(TouchOverInterfaceTest, ATouchBeginningOnAHitTargetIsTheInterfaces) {
  const HitTargetCase c = GetParam();
  Build({{"A", {200.0f, 300.0f}}});
  // The panel has to cover the point pressed below, (200, 300), although it is centred 20 further
  // right. The press is at the circle's centre in both cases, so the panel alone decides whether
  // it grabs.
  if (c.panelOver) AddPanelOver({220.0f, 300.0f});

  Press(0, {200.0f, 300.0f});
  Step();
  EXPECT_EQ(circle(0).IsBeingMoved(), c.grabs);
  EXPECT_EQ(grabbed.size(), c.grabs ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchOverInterfaceTest,
                         ::testing::Values(HitTargetCase{"APanelOverTheCircle", true, false},
                                           HitTargetCase{"NothingOverTheCircle", false, true}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(CirclesTest, ACancelledTouchRaisesNoReleaseAndTheCircleFollowsTheTouchInItsPlace) {
  Build({{"A", {200.0f, 300.0f}}});
  CircleController& a = circle(0);
  Press(0, {200.0f, 300.0f});
  Step();
  // This touch is far from the circle and grabs nothing. It stands second in the touch list, and
  // moves to first place once touch 0 is cancelled.
  Press(1, {400.0f, 800.0f});
  Step();

  engine::Input::CancelTouch(0);
  Step();
  Step();
  // The circle was grabbed at its centre, so its offset is zero and it lands exactly on the touch
  // that now drags it.
  Move(1, {420.0f, 700.0f});
  Step();
  EXPECT_TRUE(released.empty());
  EXPECT_TRUE(a.IsBeingMoved()) << "another touch is still down";
  EXPECT_EQ(At(a), Vector2(420.0f, 700.0f)) << "the touch now first in the list drags it";

  // The finger that lifts is not the one that grabbed the circle, so its end announces nothing.
  // The circle lets go once a frame finds the touch list empty.
  Release(1);
  Step();
  Step();
  EXPECT_FALSE(a.IsBeingMoved()) << "no touch at all remains";
  EXPECT_TRUE(released.empty()) << "a cancelled grab is never announced as a release";
  EXPECT_EQ(a.dotsImg->color, a.touchOffColor);
}

TEST_F(CirclesTest, ARememberedPlaceBeyondTheShrunkenTouchListKeepsTheCircleWhereItIs) {
  Build({{"A", {200.0f, 300.0f}}});
  CircleController& a = circle(0);
  // This touch misses the circle but takes the first place in the list, so the touch that grabs it
  // next is remembered at the second place.
  Press(0, {400.0f, 800.0f});
  Step();
  Press(1, {200.0f, 300.0f});
  Step();
  Move(1, {230.0f, 330.0f});
  Step();
  ASSERT_EQ(At(a), Vector2(230.0f, 330.0f));

  // One touch remains, and the remembered second place is now past the end of the list. The circle
  // must neither read beyond it nor jump to touch 0. It stays put, yet still counts as held
  // because a touch is down.
  engine::Input::CancelTouch(1);
  Step();
  Step();
  Move(0, {100.0f, 100.0f});
  Step();
  EXPECT_EQ(At(a), Vector2(230.0f, 330.0f));
  EXPECT_TRUE(a.IsBeingMoved());
  EXPECT_TRUE(released.empty());
}

// ---- Pushing each other --------------------------------------------------------

struct CollisionCase {
  const char* name;
  int heldPriority;
  int otherPriority;
  bool allowCollisions;
  // Validated: snapped onto its target, and shrinking away.
  enum class Other { Shown, Hidden, Validated } otherState;
  enum class Moves { Held, Other, Neither } moves;
};

class CollisionTest : public CirclesTest, public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(CollisionTest, TheCircleThatGivesWayEndsExactlyTwoRadiiFromTheOther) {
  const CollisionCase c = GetParam();
  // From here to the dragged point is (-40, -30), a distance of 50. A slanted line makes the
  // direction check below meaningful, since a push along one axis would fail it.
  const Vector2 otherStart{200.0f, 300.0f};
  const Vector2 dragged{160.0f, 270.0f};  // diagonal to the other, well inside two radii
  Build({{"held", {100.0f, 300.0f}, c.heldPriority}, {"other", otherStart, c.otherPriority}},
        [&](UIManager& m) { m.allowCollisions = c.allowCollisions; });
  CircleController& held = circle(0);
  CircleController& other = circle(1);
  // The other circle is hidden before the drag begins, so the held one passes over its place with
  // nothing to push or to give way to.
  if (c.otherState == CollisionCase::Other::Hidden) other.gameObject().SetActive(false);

  Press(0, {100.0f, 300.0f});
  Step();
  // Once the frames run at their pace, so that the validated circle is caught shrinking.
  if (c.otherState == CollisionCase::Other::Validated) other.Validate(true);
  Move(0, dragged);
  Step();
  // A validated circle that had already finished shrinking would be inactive, and the case would
  // then pass for the same reason as the hidden one. This makes sure that it is still on screen.
  ASSERT_TRUE(other.gameObject().activeInHierarchy() || c.otherState == CollisionCase::Other::Hidden);

  using Moves = CollisionCase::Moves;
  if (c.moves == Moves::Neither) {
    EXPECT_EQ(At(held), dragged);
    EXPECT_EQ(At(other), otherStart);
    return;
  }
  EXPECT_NEAR(glm::distance(At(held), At(other)), kTwoRadii, 1e-3f);
  // The one that gives way is pushed straight out, along the line between the centres.
  const Vector2 still = c.moves == Moves::Held ? otherStart : dragged;
  // This is where the yielding circle would stand without the push: the drag point if the held
  // circle gives way, or its starting place if the other one does.
  const Vector2 pushedFrom = c.moves == Moves::Held ? dragged : otherStart;
  const Vector2 pushedTo = c.moves == Moves::Held ? At(held) : At(other);
  EXPECT_EQ(c.moves == Moves::Held ? At(other) : At(held), still) << "the circle that pushes stays put";
  // The dot product of two unit vectors is 1 when they point the same way. Being this close to 1
  // rules out a sideways push as well as one that throws the circle out on the opposite side.
  EXPECT_GT(glm::dot(glm::normalize(pushedTo - still), glm::normalize(pushedFrom - still)), 0.99999f);
  EXPECT_EQ((c.moves == Moves::Held ? held : other).transform().position().z, 0.0f) << "depth is kept";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollisionTest,
    ::testing::Values(
        CollisionCase{"LowerPriorityHeldCircleGivesWay", 0, 1, false, CollisionCase::Other::Shown,
                      CollisionCase::Moves::Held},
        CollisionCase{"HigherPriorityHeldCirclePushes", 1, 0, false, CollisionCase::Other::Shown,
                      CollisionCase::Moves::Other},
        CollisionCase{"EqualPrioritiesTheCircleInItsOwnStepPushes", 0, 0, false, CollisionCase::Other::Shown,
                      CollisionCase::Moves::Other},
        CollisionCase{"OverlapAllowed", 0, 1, true, CollisionCase::Other::Shown, CollisionCase::Moves::Neither},
        CollisionCase{"HiddenCircleIsNoObstacle", 0, 1, false, CollisionCase::Other::Hidden,
                      CollisionCase::Moves::Neither},
        // Pushing it would carry its snapped fingertip off the target.
        CollisionCase{"ValidatedCircleIsNeitherPushedNorAnObstacle", 1, 0, false, CollisionCase::Other::Validated,
                      CollisionCase::Moves::Neither}),
    [](const auto& instance) { return std::string(instance.param.name); });

// ---- Staying on screen ---------------------------------------------------------

struct EdgeCase {
  // The name becomes the suffix of the generated test's name, so it must be unique within the
  // suite and made of letters and digits.
  const char* name;
  bool allowOutOfScreen;
  bool screenGrowsLater;
  Vector2 dragBy;
  Vector2 expected;  // from a grab at the circle's centre, (300, 500) on a 540 × 960 screen
};

class ScreenEdgeTest : public CirclesTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ScreenEdgeTest, ACircleDraggedPastTheEdgeStopsWithItsCentreOnIt) {
  const EdgeCase c = GetParam();
  Build({{"A", {300.0f, 500.0f}}}, [&](UIManager& m) { m.allowOutOfScreen = c.allowOutOfScreen; });
  CircleController& a = circle(0);
  if (c.screenGrowsLater) {
    engine::Screen::SetSize(1080, 1920);
    Step();  // the canvas takes the new screen
    // The position is set again after the canvas has adapted, so that the drag starts from (300,
    // 500) as in the other cases.
    a.transform().position(Vector3(300.0f, 500.0f, 0.0f));
  }

  Press(0, At(a));
  Step();
  // The grab is at the centre, so the finger's position is also the position asked of the circle.
  // A drag by (400, 600) asks for (700, 1100), which is cut to (540, 960), each axis on its own.
  Move(0, At(a) + c.dragBy);
  Step();
  EXPECT_EQ(At(a), c.expected);
}

// The last case asks for (700, 1100), well inside the grown 1080 × 1920 screen, and still stops at
// (540, 960): the limits are not taken again when the screen changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenEdgeTest,
    ::testing::Values(
        EdgeCase{"PastTheTopRight", false, false, {400.0f, 600.0f}, {540.0f, 960.0f}},
        EdgeCase{"PastTheBottomLeft", false, false, {-350.0f, -520.0f}, {0.0f, 0.0f}},
        EdgeCase{"AllowedOutOfScreen", true, false, {400.0f, 600.0f}, {700.0f, 1100.0f}},
        EdgeCase{"TheRectangleTakenFirstHoldsWhenTheScreenGrows", false, true, {400.0f, 600.0f}, {540.0f, 960.0f}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// ---- Animations and validation ---------------------------------------------------

TEST_F(CirclesTest, ValidationShrinksTheCircleAwayOnceAndOnlyOnce) {
  Build({{"A", {200.0f, 300.0f}}});
  CircleController& a = circle(0);
  Step();
  // The label's scale is noted before validating, because a perfect validation would reset it to
  // zero. Finding it unchanged later shows that the second call started no praise.
  const Vector3 labelScale = layout.label->transform().localScale();

  a.Validate(false);
  // Validating switches the component off at once, well before the object disappears. A circle
  // that is off ignores further calls to Validate, which is what makes the second call below
  // harmless.
  EXPECT_FALSE(a.enabled());
  EXPECT_EQ(a.dotsImg->color, a.touchOnColor);
  const int tweens = engine::Tweens::ActiveCount();

  a.Validate(true);  // already validated: no second shrink, no praise
  EXPECT_EQ(engine::Tweens::ActiveCount(), tweens);
  // The shrink lasts 0.6 s, so the checks sit on either side of its end: 0.55 s here, then 0.65 s
  // after the next step.
  StepSeconds(0.55);
  EXPECT_TRUE(a.gameObject().activeSelf()) << "still shrinking";
  EXPECT_LT(a.transform().localScale().x, 1.0f);
  EXPECT_EQ(layout.label->transform().localScale(), labelScale);
  EXPECT_EQ(layout.label->color.a, 0.0f);

  StepSeconds(0.1);
  EXPECT_FALSE(a.gameObject().activeSelf()) << "gone 0.6 s after its validation";
}

TEST_F(CirclesTest, APerfectValidationPopsThePraiseWhereTheCircleStands) {
  Build({{"A", {200.0f, 300.0f}}});
  CircleController& a = circle(0);
  Step();
  const engine::Text& praise = *layout.label;
  const auto* outline = praise.GetComponent<engine::Outline>();
  ASSERT_NE(outline, nullptr);

  a.Validate(true);
  EXPECT_EQ(praise.transform().localPosition(), a.transform().localPosition());
  EXPECT_EQ(praise.transform().localScale(), Vector3(0.0f));

  // At 0.3 s of 0.6 s the even growth gives a scale of 0.5. The tolerance allows for time
  // advancing in whole frames.
  StepSeconds(0.3);  // faded in (0.198 s), holding
  EXPECT_FLOAT_EQ(praise.color.a, 1.0f);
  EXPECT_NEAR(praise.transform().localScale().x, 0.5f, 0.02f) << "the scale grows evenly over 0.6 s";
  StepSeconds(0.2);  // fading out
  // Both bounds are needed: at 0.5 s the alpha must have left 1 without having reached 0, which
  // proves a gradual fade.
  EXPECT_GT(praise.color.a, 0.0f);
  EXPECT_LT(praise.color.a, 1.0f);
  EXPECT_EQ(outline->effectColor, (engine::Color{0.2f, 0.4f, 0.6f, praise.color.a}))
      << "the outline keeps its colour and takes the label's alpha";
  StepSeconds(0.15);
  EXPECT_EQ(praise.color.a, 0.0f);
  EXPECT_EQ(outline->effectColor.a, 0.0f);
  EXPECT_EQ(praise.transform().localScale(), Vector3(1.0f));
}

// A circle with its two validation bursts, each a child of the circle as in
// the game's scene, not playing until asked.
class ValidationBurstsTest : public CirclesTest {
 protected:
  // The order matters: the circle must exist and be stored in the member before the bursts are
  // added, since AddBurst parents each new object to it.
  void SetUp() override {
    CirclesTest::SetUp();
    Build({{"A", {200.0f, 300.0f}}});
    a = &circle(0);
    a->validateNormalParticle = &AddBurst("Normal burst");
    a->validatePerfectParticle = &AddBurst("Perfect burst");
    Step();
  }

  engine::ParticleSystem& AddBurst(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name, a->transform());
    object.SetActive(false);  // its settings are in place before it wakes
    engine::ParticleSystem& burst = object.AddComponent<engine::ParticleSystem>();
    burst.playOnAwake = false;
    burst.loop = false;
    // All 12 particles are due at time zero, so a burst that has been played shows its full count
    // after a single frame.
    burst.bursts = {{0.0f, 12}};
    object.SetActive(true);
    return burst;
  }

  CircleController* a = nullptr;
};

TEST_F(ValidationBurstsTest, AValidationPlaysTheBurstOfItsKindOnly) {
  for (const bool perfect : {false, true}) {
    SCOPED_TRACE(perfect ? "perfect" : "normal");
    // The same circle serves both rounds. The first validation leaves it disabled and hidden, so
    // it has to appear again or the second Validate would do nothing.
    a->Appear();
    StepSeconds(0.5);
    a->Validate(perfect);
    EXPECT_EQ(a->validatePerfectParticle->isPlaying(), perfect);
    EXPECT_EQ(a->validateNormalParticle->isPlaying(), !perfect);
    // Playing marks the system as running at once, but the particles are counted only after a
    // frame has passed.
    Step();
    EXPECT_EQ((perfect ? a->validatePerfectParticle : a->validateNormalParticle)->particleCount(), 12);
    StepSeconds(0.7);  // the circle is gone, and its bursts with it
  }
}

TEST_F(ValidationBurstsTest, ValidatingADisabledCirclePlaysNothing) {
  // Switching the component off leaves the object active, so it is the disabled state and not a
  // hidden circle that stops both kinds of validation.
  a->enabled(false);
  a->Validate(false);
  a->Validate(true);
  Step();
  EXPECT_FALSE(a->validateNormalParticle->isPlaying());
  EXPECT_FALSE(a->validatePerfectParticle->isPlaying());
  EXPECT_EQ(a->validateNormalParticle->particleCount() + a->validatePerfectParticle->particleCount(), 0);
}

TEST_F(CirclesTest, ACircleWithoutBurstsValidatesAllTheSame) {
  Build({{"A", {200.0f, 300.0f}}});
  circle(0).Validate(true);
  StepSeconds(0.65);
  EXPECT_FALSE(circle(0).gameObject().activeSelf());
}

TEST_F(CirclesTest, GrabbingACircleStopsEveryBumpAndEndsAShrinkAtOnce) {
  Build({{"A", {100.0f, 300.0f}}, {"B", {400.0f, 300.0f}}, {"C", {300.0f, 700.0f}}});
  circle(0).Bump();
  circle(1).Bump();
  StepSeconds(0.25);
  // The bumps must be visibly under way. Otherwise the scales of 1 expected after the grab would
  // hold even if nothing had been stopped.
  ASSERT_GT(circle(0).transform().localScale().x, 1.05f);
  circle(2).Validate(false);
  Step();

  Press(0, At(circle(0)));
  Step();
  EXPECT_EQ(circle(0).transform().localScale(), Vector3(1.0f));
  EXPECT_EQ(circle(1).transform().localScale(), Vector3(1.0f));
  EXPECT_FALSE(circle(2).gameObject().activeSelf()) << "the validated circle disappears immediately";
  // Scales of 1 alone could hide a bump that is still running. No active tween at all shows that
  // both bumps and the shrink have really ended.
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(CirclesTest, AppearingAgainStartsAfreshEvenAfterAValidationWhileHeld) {
  Build({{"A", {200.0f, 300.0f}}});
  CircleController& a = circle(0);
  Press(0, {200.0f, 300.0f});
  Step();
  // The circle disables itself while the touch is still down, and 0.65 s later its object is
  // inactive. It therefore misses the end of the touch and goes on reporting itself as held.
  a.Validate(false);
  StepSeconds(0.65);
  Release(0);  // the circle is hidden: nothing is released
  Step();
  Step();
  ASSERT_TRUE(released.empty());
  ASSERT_TRUE(a.IsBeingMoved()) << "a circle validated while held keeps its touch";

  a.Appear();
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_TRUE(a.enabled());
  EXPECT_FALSE(a.HasBeenMoved());
  EXPECT_EQ(a.dotsImg->color, a.touchOffColor);
  // The growth starts from a tiny scale and not from zero. This is checked before any frame runs,
  // so it is the value Appear itself sets.
  EXPECT_EQ(a.transform().localScale(), Vector3(0.0001f));
  Step();
  EXPECT_FALSE(a.IsBeingMoved()) << "with no touch down, its first frame lets go";
  // The wait is long enough for the growth to finish, and the scale must then be exactly 1, with
  // no trace of the shrink that came before.
  StepSeconds(0.4);
  EXPECT_EQ(a.transform().localScale(), Vector3(1.0f));
}

}  // namespace
}  // namespace game::testing
