/*
 * Runs hinged bodies through stepped physics scenes and checks that the joint keeps its arm
 * length, reports its angle and obeys its limits and motor. Most tests build a pendulum whose bob
 * starts level with its hook, change a setting, step the world and then read the bob's position
 * and the joint angle. An arm pointing right is at 0° and one hanging straight down is at -90°, so
 * gravity drives the angle negative. Others cover the pin's world position, waking order, breaking
 * a joint, copying and rejected settings.
 */
#include "engine/physics2d/hinge_joint2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/engine/physics2d/physics2d_fixture.h"

namespace engine::testing {
namespace {

// A bob hung 1 m from a hook: the hook's static body carries the hinge,
// pinned at the hook's centre, and connects the bob.
struct Pendulum {
  // Plain pointers that own nothing: a test that destroys one of these objects must not read it
  // through the struct afterwards.
  Rigidbody2D* hook = nullptr;
  HingeJoint2D* hinge = nullptr;
  Rigidbody2D* bob = nullptr;

  float ArmLength() const { return Distance(bob->position(), hinge->GetAnchorWorld()); }
  // Where the bob stands around the pin, in degrees from the hook's +x.
  float BobBearing() const {
    // atan2 gives angles from -180 to 180 and jumps between the ends, so a bearing should be
    // compared through DeltaAngle wherever the arm can reach the far side.
    const Vector2 arm = bob->position() - hinge->GetAnchorWorld();
    return std::atan2(arm.y, arm.x) * Rad2Deg;
  }
};

class HingeJoint2DTest : public Physics2DTest {
 protected:
  static Rigidbody2D& MakeBob(const std::string& name, Vector2 position, float rotation = 0.0f) {
    Rigidbody2D& bob = MakeBody(name + " bob", position);
    // Turns the bob in place without moving it round the hook, so its own rotation and the bearing
    // of its arm can start out different.
    bob.transform().localEulerAngles({0.0f, 0.0f, rotation});
    bob.angularDrag(0.0f);  // so a swing keeps its height
    return bob;
  }

  // The bob starts level with the hook, 1 m to its right, turned by `bobRotation`.
  static Pendulum MakePendulum(const std::string& name, float bobRotation = 0.0f) {
    Pendulum p;
    p.hook = &MakeBody(name + " hook", {0.0f, 5.0f}, RigidbodyType2D::Static);
    p.bob = &MakeBob(name, {1.0f, 5.0f}, bobRotation);
    // No anchor is set, so the pin sits at the hook's centre, and the arm is the 1 m between the
    // two bodies. The angle between them at this point becomes the joint's reference angle.
    p.hinge = &p.hook->gameObject().AddComponent<HingeJoint2D>();
    p.hinge->connectedBody(p.bob);
    return p;
  }
};

TEST_F(HingeJoint2DTest, PendulumSwingsAndItsJointAngleFollows) {
  const Pendulum p = MakePendulum("pendulum");
  EXPECT_EQ(p.hinge->referenceAngle(), 0.0f);
  EXPECT_EQ(p.hinge->jointAngle(), 0.0f);

  float lowest = 0.0f;
  float lowestY = 5.0f;
  // Restarted at each new low, so it ends up as the highest angle reached since the lowest one. A
  // plain maximum would already be near 0 from the start and could not show the swing back.
  float highestAfterLowest = -180.0f;
  for (int frame = 0; frame < 180; ++frame) {  // 3 s: a little over one swing there and back
    Step();
    SCOPED_TRACE(frame);
    ASSERT_NEAR(p.ArmLength(), 1.0f, 0.01f);
    // The bob turns with its arm, so the joint angle is the arm's angle.
    ASSERT_NEAR(DeltaAngle(p.BobBearing(), p.hinge->jointAngle()), 0.0f, 0.5f);
    lowestY = std::min(lowestY, p.bob->position().y);
    if (p.hinge->jointAngle() < lowest) {
      lowest = p.hinge->jointAngle();
      highestAfterLowest = lowest;
    }
    highestAfterLowest = std::max(highestAfterLowest, p.hinge->jointAngle());
  }
  // The pin is at y = 5 and the arm is 1 m long, so the lowest point is y = 4. With nothing to
  // slow it, the bob climbs back to its starting height on the far side, half a turn away at
  // -180°.
  EXPECT_NEAR(lowestY, 4.0f, 0.01f) << "it passes under the hook";
  EXPECT_NEAR(lowest, -180.0f, 10.0f) << "it rises to the hook's height on the far side";
  EXPECT_GT(highestAfterLowest, -20.0f) << "and swings back";
}

TEST_F(HingeJoint2DTest, PendulumAtRestFollowsAHookMovedByCode) {
  const Pendulum p = MakePendulum("sign");
  // Drag takes the energy out of the swing; without it the bob would not come to rest at -90°.
  p.bob->drag(3.0f);
  StepSeconds(10.0);  // long enough to settle hanging straight down
  ASSERT_NEAR(p.hinge->jointAngle(), -90.0f, 1.0f);

  Transform& hook = p.hook->transform();
  for (int frame = 0; frame < 60; ++frame) {  // the hook slides 3 m right over a second
    hook.position(hook.position() + Vector3(0.05f, 0.0f, 0.0f));
    Step();
    // The slack is five times that of a free swing, because the pin itself jumps 0.05 m before
    // each step and the joint has to catch up.
    ASSERT_NEAR(p.ArmLength(), 1.0f, 0.05f) << frame;
  }
  EXPECT_GT(p.bob->position().x, 2.0f) << "carried along, trailing its hook";
}

// The joint angle starts at the bob's own rotation, and the limits are measured on that same
// scale. In the second case it starts at 20° with a lower limit of -10°, so the arm may drop 30°
// from level before it is stopped.
TEST_F(HingeJoint2DTest, LimitsHoldTheJointAngle) {
  struct Case {
    const char* name;
    float bobRotation;  // the rest, and so the reference angle
    JointAngleLimits2D limits;
  };
  const Case cases[] = {
      {"limits around a level rest", 0.0f, {-30.0f, 30.0f}},
      {"limits past a turned rest", 20.0f, {-10.0f, 30.0f}},
      {"limits around a rest turned the other way", -40.0f, {-70.0f, 0.0f}},
  };
  constexpr float kSlack = 2.5f;  // Box2D lets a limit give by about two degrees
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pendulum p = MakePendulum(c.name, c.bobRotation);
    p.hinge->limits(c.limits);
    p.hinge->useLimits(true);
    EXPECT_FLOAT_EQ(p.hinge->referenceAngle(), c.bobRotation);

    // Starts from the rest angle rather than 0: in the case that rests at -40°, a 0 would merely
    // be replaced, but in the one at 20° it would hide a bob that never fell below 0.
    float lowest = c.bobRotation;
    for (int frame = 0; frame < 120; ++frame) {
      Step();
      lowest = std::min(lowest, p.hinge->jointAngle());
      ASSERT_GE(p.hinge->jointAngle(), c.limits.min - kSlack) << frame;
      ASSERT_LE(p.hinge->jointAngle(), c.limits.max + kSlack) << frame;
      ASSERT_NEAR(p.ArmLength(), 1.0f, 0.01f) << frame;
    }
    EXPECT_NEAR(lowest, c.limits.min, kSlack) << "gravity pulls it against the lower limit";
    EXPECT_NEAR(p.hinge->jointAngle(), c.limits.min, kSlack) << "where it comes to rest";
  }
}

// Half a second lets the bob drop onto the lower limit at -30°. Freed there, it swings about the
// bottom at -90° towards the mirror angle of -150°, so passing -120° shows that the limit no
// longer acts.
TEST_F(HingeJoint2DTest, LimitsTurnedOffLetItSwingFree) {
  const Pendulum p = MakePendulum("pendulum");
  p.hinge->limits({-30.0f, 30.0f});
  p.hinge->useLimits(true);
  StepSeconds(0.5);
  p.hinge->useLimits(false);
  float lowest = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    lowest = std::min(lowest, p.hinge->jointAngle());
  }
  EXPECT_LT(lowest, -120.0f) << "from rest at -30 it swings through the bottom and up the far side";
}

TEST_F(HingeJoint2DTest, MotorDrivesTheJointAtItsSpeed) {
  // Without gravity the motor is the only thing turning the bob, so one second at 90° a second
  // should give a quarter turn. The tolerance of 3° allows for the start-up.
  Physics2D::gravity({0.0f, 0.0f});
  const Pendulum p = MakePendulum("wheel");
  p.hinge->motor({90.0f, 1000.0f});
  p.hinge->useMotor(true);
  StepSeconds(1.0);
  EXPECT_NEAR(p.bob->angularVelocity(), 90.0f, 0.5f);
  EXPECT_NEAR(p.hinge->jointAngle(), 90.0f, 3.0f);
  EXPECT_NEAR(p.BobBearing(), 90.0f, 3.0f) << "the bob is carried round with the joint";
}

// The expected point is the anchor turned by the body's rotation and added to its position. In the
// third case (1, -0.5) turned by 90° becomes (0.5, 1), which added to (2, 3) gives (2.5, 4). No
// step is run, so the result must reflect the transform at once.
TEST_F(HingeJoint2DTest, AnchorWorldFollowsTheBody) {
  struct Case {
    Vector2 position;
    float rotation;
    Vector2 anchor;
    Vector2 expected;
  };
  const Case cases[] = {
      {{0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}, {0.0f, 0.0f}},
      {{2.0f, 3.0f}, 0.0f, {1.0f, -0.5f}, {3.0f, 2.5f}},
      {{2.0f, 3.0f}, 90.0f, {1.0f, -0.5f}, {2.5f, 4.0f}},
      {{-1.0f, 0.0f}, -45.0f, {0.0f, 2.0f}, {-1.0f + std::sqrt(2.0f), std::sqrt(2.0f)}},
  };
  for (const Case& c : cases) {
    Rigidbody2D& body = MakeBody("hook", c.position, RigidbodyType2D::Static);
    body.transform().localEulerAngles({0.0f, 0.0f, c.rotation});
    HingeJoint2D& hinge = body.gameObject().AddComponent<HingeJoint2D>();
    hinge.anchor(c.anchor);
    EXPECT_NEAR(hinge.GetAnchorWorld().x, c.expected.x, 1e-5f) << c.rotation;
    EXPECT_NEAR(hinge.GetAnchorWorld().y, c.expected.y, 1e-5f) << c.rotation;
  }
}

TEST_F(HingeJoint2DTest, HingeConnectsWhenItsBodiesAreAwake) {
  struct Case {
    const char* name;
    bool connectBob;  // otherwise the bob itself is pinned to the world
  };
  const Case cases[] = {{"to a body that wakes after the hinge", true}, {"to the world", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody2D* bob = nullptr;
    HingeJoint2D* hinge = nullptr;
    // Everything is put together inside the scene callback, before the objects wake. In the first
    // case the hinge is added before its bob even exists, so it can't rely on both bodies being
    // ready when it wakes.
    LoadTestScene([&](Scene&) {
      if (c.connectBob) {
        GameObject& hook = GameObject::Create("hook");
        hook.transform().position({0.0f, 5.0f, 0.0f});
        hook.AddComponent<Rigidbody2D>().bodyType(RigidbodyType2D::Static);
        hinge = &hook.AddComponent<HingeJoint2D>();
      }
      GameObject& bobObject = GameObject::Create("bob");
      bobObject.transform().position({1.0f, 5.0f, 0.0f});
      bob = &bobObject.AddComponent<Rigidbody2D>();
      bob->inertia(0.01f);
      if (c.connectBob) {
        hinge->connectedBody(bob);
      } else {
        hinge = &bobObject.AddComponent<HingeJoint2D>();
        hinge->anchor({-1.0f, 0.0f});  // the world point (0, 5): the pin sits 1 m left of the bob
      }
    });
    StepSeconds(0.5);
    EXPECT_NEAR(Distance(bob->position(), Vector2(0.0f, 5.0f)), 1.0f, 0.01f);
    EXPECT_LT(bob->position().y, 4.5f) << "it swung down round the pin";
    // The test never sets the connected anchor; the hinge derives it from the starting pose. On a
    // bob at (1, 5) the pin at (0, 5) is (-1, 0) in the bob's own space; pinned to the world it is
    // simply (0, 5). It stays the same while the bob swings.
    EXPECT_NEAR(hinge->connectedAnchor().x, c.connectBob ? -1.0f : 0.0f, 1e-5f);
    EXPECT_NEAR(hinge->connectedAnchor().y, c.connectBob ? 0.0f : 5.0f, 1e-5f);
  }
}

TEST_F(HingeJoint2DTest, BreakingAPendulumMidRunIsSafe) {
  struct Case {
    const char* name;
    // The cases take the joint apart in different ways: through the hinge, through either object,
    // or through the hook's body alone.
    void (*breakUp)(const Pendulum& p);
    bool bobLeft;  // otherwise the bob itself is gone
  };
  const Case cases[] = {
      {"hinge destroyed", [](const Pendulum& p) { Destroy(p.hinge); }, true},
      {"hinge disabled", [](const Pendulum& p) { p.hinge->enabled(false); }, true},
      {"hook destroyed", [](const Pendulum& p) { Destroy(p.hook->gameObject()); }, true},
      {"hook's body destroyed", [](const Pendulum& p) { Destroy(p.hook); }, true},
      {"bob destroyed", [](const Pendulum& p) { Destroy(p.bob->gameObject()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pendulum p = MakePendulum(c.name);
    Rigidbody2D& bystander = MakeBody(std::string(c.name) + " bystander", {5.0f, 0.0f});
    StepSeconds(0.25);
    c.breakUp(p);
    // One step lets the break take effect before the bystander's height is noted, so the fall
    // measured next happens entirely after it.
    Step();
    const float bystanderY = bystander.position().y;

    StepSeconds(1.0);
    EXPECT_LT(bystander.position().y, bystanderY - 1.0f) << "the rest of the world runs on";
    if (c.bobLeft) {
      // On its 1 m arm the bob can't get below y = 4, so a height under 3 means the joint has
      // really let go.
      EXPECT_LT(p.bob->position().y, 3.0f) << "nothing holds the bob any more";
    } else {
      // The bob is gone, so only the hinge may be read here. It must report no connected body
      // rather than keep pointing at the destroyed one.
      EXPECT_EQ(p.hinge->connectedBody(), nullptr);
      p.hinge->limits({-10.0f, 10.0f});  // the loose hinge still takes settings
      p.hinge->useLimits(true);
      Step();
    }
  }
}

TEST_F(HingeJoint2DTest, HingeWithoutItsOwnBodyIsReportedOnce) {
  GameObject& object = GameObject::Create("bare hook");
  Rigidbody2D& bob = MakeBob("loose", {1.0f, 0.0f});
  HingeJoint2D& hinge = object.AddComponent<HingeJoint2D>();
  hinge.connectedBody(&bob);
  StepSeconds(1.0);
  // The hinge goes without a body for a whole second of steps, so a count of 1 means that the
  // message is not repeated on each of them.
  EXPECT_EQ(log.Count("HingeJoint2D on 'bare hook' needs a Rigidbody2D on the same object"), 1);
  EXPECT_LT(bob.position().y, -3.0f) << "the bob falls free";

  object.AddComponent<Rigidbody2D>().bodyType(RigidbodyType2D::Static);
  Step();
  // The bob has fallen several metres by now, so the joint is made at whatever distance it finds.
  // That distance is measured here and must hold, where a free bob would keep moving away.
  const float held = Distance(bob.position(), hinge.GetAnchorWorld());
  StepSeconds(0.5);
  EXPECT_NEAR(Distance(bob.position(), hinge.GetAnchorWorld()), held, 0.02f) << "once it has a body it holds";
}

TEST_F(HingeJoint2DTest, CopiedPendulumHangsFromItsOwnHook) {
  GameObject& hook = GameObject::Create("hook");
  hook.transform().position({0.0f, 5.0f, 0.0f});
  hook.AddComponent<Rigidbody2D>().bodyType(RigidbodyType2D::Static);
  // The bob is a child of the hook, so copying the hook copies both ends of the joint.
  GameObject& bobObject = GameObject::Create("bob", hook.transform());
  bobObject.transform().localPosition({1.0f, 0.0f, 0.0f});
  Rigidbody2D& bob = bobObject.AddComponent<Rigidbody2D>();
  bob.inertia(0.01f);
  HingeJoint2D& hinge = hook.AddComponent<HingeJoint2D>();
  hinge.connectedBody(&bob);

  GameObject& copy = Instantiate(hook);
  // The copy is moved 10 m away before any step, so a joint still tied to the first hook or bob
  // would show up as a wrong arm length.
  copy.transform().position({10.0f, 5.0f, 0.0f});
  HingeJoint2D* copiedHinge = copy.GetComponent<HingeJoint2D>();
  ASSERT_NE(copiedHinge, nullptr);
  Rigidbody2D* copiedBob = copiedHinge->connectedBody();
  ASSERT_NE(copiedBob, nullptr);
  // The reference to the bob must be redirected to the copied child; if it still named the
  // original bob, both hinges would pull on one body.
  EXPECT_TRUE(copiedBob->transform().IsChildOf(copy.transform()));
  EXPECT_EQ(copiedBob->inertia(), 0.01f);

  StepSeconds(0.5);
  EXPECT_NEAR(Distance(copiedBob->position(), Vector2(10.0f, 5.0f)), 1.0f, 0.01f);
  EXPECT_NEAR(Distance(bob.position(), Vector2(0.0f, 5.0f)), 1.0f, 0.01f);
  EXPECT_LT(copiedBob->position().y, 4.5f);
}

TEST_F(HingeJoint2DTest, BadSettingsAreReportedAndIgnored) {
  const Pendulum p = MakePendulum("pendulum");
  p.hinge->limits({-10.0f, 10.0f});
  // The minimum lies above the maximum, so the call is refused and the earlier -10 to 10 stays in
  // place.
  p.hinge->limits({20.0f, -20.0f});
  EXPECT_TRUE(log.Contains(log::Level::Error, "HingeJoint2D on 'pendulum hook': limits need finite angles"));
  EXPECT_EQ(p.hinge->limits().min, -10.0f);
  p.hinge->motor({90.0f, -1.0f});
  EXPECT_TRUE(log.Contains(log::Level::Error, "the motor needs a finite speed and a torque of 0 or more"));
  // The speed of 90 was valid in itself, but the negative torque rejects the whole setting, so the
  // motor keeps its initial speed of 0.
  EXPECT_EQ(p.hinge->motor().motorSpeed, 0.0f);
  p.hinge->anchor({std::nanf(""), 0.0f});
  EXPECT_TRUE(log.Contains(log::Level::Error, "anchor must be finite"));
  EXPECT_EQ(p.hinge->anchor(), Vector2(0.0f));
  // Unlike the refused values above, this replaces the link to the bob. The hook is now joined to
  // itself, which is reported, and the bob drops below the y = 4 its arm would have held it to.
  p.hinge->connectedBody(p.hook);
  EXPECT_TRUE(log.Contains(log::Level::Error, "is connected to its own body"));
  StepSeconds(0.5);
  EXPECT_LT(p.bob->position().y, 4.0f) << "the bob was let go";
}

}  // namespace
}  // namespace engine::testing
