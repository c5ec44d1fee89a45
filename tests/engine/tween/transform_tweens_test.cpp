// Transform shortcuts: what each one moves, which way rotations turn, and
// what happens when the object goes away mid-tween.
#include "engine/tween/transform_tweens.h"

#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using testing::Journal;
using testing::TweenTest;

// Starts transform tweens on live objects, moves the clock with Advance and compares the transform
// with values worked out by hand. SetUp makes a parentless hand object that most of the tests
// share, while the table of shortcuts makes its own child objects. Tests that look at a point
// midway set a linear ease, so that elapsed time and progress are the same fraction. The last
// tests destroy the hand and step a frame before they advance the tweens again.
constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};

// glm::angleAxis takes radians and a unit axis, so degrees are converted here and kUp must keep
// length 1.
Quaternion TurnAboutUp(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }

// The same rotation, whichever sign the quaternion carries.
bool SameRotation(const Quaternion& a, const Quaternion& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }

class TransformTweensTest : public TweenTest {
 protected:
  void SetUp() override {
    TweenTest::SetUp();
    handObject = &GameObject::Create("hand");
  }
  // Dereferences handObject, so it is usable only after SetUp and must not be called once a
  // destroyed hand's frame has ended.
  Transform& hand() { return handObject->transform(); }

  GameObject* handObject = nullptr;
};

TEST_F(TransformTweensTest, EachShortcutDrivesItsOwnProperty) {
  struct Case {
    const char* name;
    std::function<Tween(Transform&)> make;
    std::function<Vector3(const Transform&)> read;
    Vector3 expected;
  };
  // The object starts at (1, 1, 1), so an axis that a shortcut wrongly touches shows up as
  // something other than 1.
  const Case cases[] = {
      {"Move",
       [](Transform& t) {
         return Tweens::Move(t, {1.0f, 2.0f, 3.0f}, 1.0f);
       },
       [](const Transform& t) { return t.position(); },
       {1.0f, 2.0f, 3.0f}},
      {"MoveX keeps y and z",
       [](Transform& t) { return Tweens::MoveX(t, 5.0f, 1.0f); },
       [](const Transform& t) { return t.position(); },
       {5.0f, 1.0f, 1.0f}},
      {"MoveY keeps x and z",
       [](Transform& t) { return Tweens::MoveY(t, 5.0f, 1.0f); },
       [](const Transform& t) { return t.position(); },
       {1.0f, 5.0f, 1.0f}},
      {"LocalMove is relative to the parent",
       [](Transform& t) {
         // The result is read as a world position: local (0, 0, 2) under a parent at x = 10 gives
         // (10, 0, 2). Writing the world position instead would give (0, 0, 2).
         return Tweens::LocalMove(t, {0.0f, 0.0f, 2.0f}, 1.0f);
       },
       [](const Transform& t) { return t.position(); },
       {10.0f, 0.0f, 2.0f}},
      {"Scale to a vector",
       [](Transform& t) {
         return Tweens::Scale(t, {1.0f, 2.0f, 3.0f}, 1.0f);
       },
       [](const Transform& t) { return t.localScale(); },
       {1.0f, 2.0f, 3.0f}},
      {"Scale uniformly",
       [](Transform& t) { return Tweens::Scale(t, 2.0f, 1.0f); },
       [](const Transform& t) { return t.localScale(); },
       {2.0f, 2.0f, 2.0f}},
  };
  Transform& parent = GameObject::Create("arm").transform();
  parent.position({10.0f, 0.0f, 0.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new child for each case keeps one shortcut's result out of the next one's start.
    Transform& t = GameObject::Create("finger", parent).transform();
    t.position({1.0f, 1.0f, 1.0f});
    c.make(t);
    Advance(1.0f);
    const Vector3 actual = c.read(t);
    EXPECT_NEAR(actual.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, c.expected.z, 1e-5f);
  }
}

TEST_F(TransformTweensTest, LocalEulerRunsEachAngleAsAPlainNumber) {
  hand().localEulerAngles({0.0f, 350.0f, 0.0f});
  // Linear ease makes half the time half the numeric distance: 350 + (10 - 350) * 0.5 = 180.
  Tweens::LocalEuler(hand(), {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  Advance(0.5f);
  // 350 → 10 down through 180: halfway the hand faces backwards.
  EXPECT_TRUE(SameRotation(hand().localRotation(), TurnAboutUp(180.0f)));
  Advance(0.5f);
  EXPECT_TRUE(SameRotation(hand().localRotation(), TurnAboutUp(10.0f)));
}

TEST_F(TransformTweensTest, RotationsTurnTheShortWay) {
  struct Case {
    const char* name;
    std::function<Tween(Transform&, const Quaternion&)> make;
  };
  const Case cases[] = {
      {"Rotate", [](Transform& t, const Quaternion& q) { return Tweens::Rotate(t, q, 1.0f); }},
      {"LocalRotate", [](Transform& t, const Quaternion& q) { return Tweens::LocalRotate(t, q, 1.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases use the same hand, so the start is set again after the previous case left it at
    // 10 degrees. Without a parent its local and world rotations agree, which lets one check serve
    // both shortcuts.
    hand().rotation(TurnAboutUp(350.0f));
    c.make(hand(), TurnAboutUp(10.0f)).SetEase(Ease::Linear);
    Advance(0.5f);
    // 350 → 10 the short way passes 0, facing forwards.
    EXPECT_TRUE(SameRotation(hand().rotation(), kIdentityRotation));
    Advance(0.5f);
    EXPECT_TRUE(SameRotation(hand().rotation(), TurnAboutUp(10.0f)));
  }
}

TEST_F(TransformTweensTest, PunchScaleSpringsBackToItsStart) {
  hand().localScale(Vector3(2.0f));
  // Four swings in one second last a quarter each, so the first peak falls at 1/16 and the first
  // trough at 3/16. The swing fades with time: the peak is 2 + 0.5 * 15/16 = 2.46875.
  Tweens::PunchScale(hand(), Vector3(0.5f), 1.0f, 4).SetEase(Ease::Linear);
  Advance(1.0f / 16.0f);  // the first swing's peak
  EXPECT_NEAR(hand().localScale().x, 2.0f + 0.5f * (1.0f - 1.0f / 16.0f), 1e-5f);
  Advance(1.0f / 8.0f);  // swung back past the start
  EXPECT_LT(hand().localScale().x, 2.0f);
  Advance(1.0f);
  EXPECT_EQ(hand().localScale(), Vector3(2.0f));
}

TEST_F(TransformTweensTest, PunchRotationSwingsTheEulerAnglesAndSpringsBack) {
  hand().localEulerAngles(Vector3(0.0f, 0.0f, 30.0f));
  Tweens::PunchRotation(hand(), Vector3(60.0f, 0.0f, 0.0f), 1.0f, 4).SetEase(Ease::Linear);
  Advance(1.0f / 16.0f);  // the first swing's peak
  // The peak is 60 * 15/16 = 56.25 degrees. The later check below zero relies on angles being read
  // back signed, not wrapped into 0 to 360.
  EXPECT_NEAR(hand().localEulerAngles().x, 60.0f * (1.0f - 1.0f / 16.0f), 1e-3f);
  EXPECT_NEAR(hand().localEulerAngles().z, 30.0f, 1e-3f) << "the other angles stay";
  Advance(1.0f / 8.0f);  // swung back past the start
  EXPECT_LT(hand().localEulerAngles().x, 0.0f);
  Advance(1.0f);
  EXPECT_NEAR(hand().localEulerAngles().x, 0.0f, 1e-4f);
}

TEST_F(TransformTweensTest, KillByTransformStopsItsShortcuts) {
  Transform& other = GameObject::Create("other").transform();
  Tweens::Move(hand(), {1.0f, 0.0f, 0.0f}, 1.0f);
  Tweens::Scale(hand(), 3.0f, 1.0f);
  Tweens::Move(other, {1.0f, 0.0f, 0.0f}, 1.0f);
  Advance(0.5f);
  // No SetTarget was called, so this works only because the shortcuts register the transform as
  // their target. Move and Scale both go, leaving the other object's tween.
  Tweens::Kill(&hand());
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Tweens::Complete(&other);
  EXPECT_EQ(other.position(), Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(TransformTweensTest, DestroyedObjectsTweenDiesSilently) {
  const Tween tween = Tweens::Move(hand(), {4.0f, 0.0f, 0.0f}, 1.0f)
                          .OnUpdate(Note("update"))
                          .OnComplete(Note("complete"))
                          .OnKill(Note("kill"));
  Advance(0.25f);
  Destroy(hand().gameObject());
  Step();  // destroys are carried out at the end of the frame
  // Empties the journal of what was noted up to the destruction, so the check below covers only
  // the updates after it.
  TakeJournal();
  Advance(0.25f, 4);  // the sanitizer catches any write to the freed transform
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweensTest, SequencePlaysOnPastAnElementWhoseObjectIsGone) {
  float after = 0.0f;
  // The two elements need 2 seconds together. The updates here add up to 2.5, so the sequence can
  // finish only if the dead element does not stall or kill it.
  Tweens::Sequence()
      .Append(Tweens::Move(hand(), {4.0f, 0.0f, 0.0f}, 1.0f))
      .Append(FloatTo(after, 1.0f, 1.0f))
      .OnComplete(Note("complete"));
  Advance(0.5f);
  Destroy(hand().gameObject());
  Step();
  Advance(0.5f, 4);
  EXPECT_FLOAT_EQ(after, 1.0f);
  EXPECT_EQ(TakeJournal(), Journal{"complete"});
}

}  // namespace
}  // namespace engine
