// The hinge spring of a hanging lamp: it wakes once the hinge has turned far
// enough, pulls back toward the rest whichever way the lamp swings, and
// within its dead zone only while the lamp swings further out.
#include "game/effects/hinge_spring.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/time/time.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class HingeSpringTest : public engine::testing::EngineTest {
 protected:
  // Frames of one physics step each.
  void PhysicsStep(int steps = 1) { Step(steps, engine::Time::fixedDeltaTime()); }

  // A fixed hook with a lamp hinged at the lamp's own origin, weightless,
  // turned `angle` degrees off its rest and turning at `speed`; the hinge
  // takes its rest at 0 before the lamp is turned.
  void Build(float angle, float speed, float activatingAngle = 0.0f) {
    LoadTestScene([&](engine::Scene&) {
      // The lamp first, so that its body is there when the hinge wakes and takes its rest.
      lamp = &engine::GameObject::Create("Lamp").AddComponent<engine::Rigidbody2D>();
      lamp->gravityScale(0.0f);
      lamp->angularDrag(0.0f);
      engine::GameObject& hook = engine::GameObject::Create("Hook");
      hook.AddComponent<engine::Rigidbody2D>().bodyType(engine::RigidbodyType2D::Static);
      hinge = &hook.AddComponent<engine::HingeJoint2D>();
      hinge->connectedBody(lamp);
      spring = &hook.AddComponent<HingeSpring>();
      spring->force = 1.0f;
      spring->minAngle = 5.0f;
      spring->activatingAngle = activatingAngle;
    });
    lamp->transform().localEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
    lamp->angularVelocity(speed);
    PhysicsStep();  // the spring starts; its first physics step is in the next frame
    PhysicsStep();  // it wakes on that step and acts from the next
  }

  // The change of the lamp's turning speed as the world takes the spring's
  // next push (made after one step, felt in the following one).
  float Pull() {
    const float before = lamp->angularVelocity();
    PhysicsStep(2);
    return lamp->angularVelocity() - before;
  }

  engine::HingeJoint2D* hinge = nullptr;
  engine::Rigidbody2D* lamp = nullptr;
  HingeSpring* spring = nullptr;
};

TEST_F(HingeSpringTest, WithNoActivatingAngleItIsActiveFromTheFirstStep) {
  Build(0.0f, 0.0f);
  EXPECT_TRUE(spring->activated);
  EXPECT_NEAR(hinge->referenceAngle(), 0.0f, 1e-4f);
}

TEST_F(HingeSpringTest, ItPullsBackTowardTheRestAndCoastsInsideTheDeadZone) {
  struct Case {
    float angle;  // degrees off the rest
    float speed;  // degrees per second, counter-clockwise positive
    int pull;     // the sign of the change of speed, 0 for none
  };
  const Case cases[] = {
      {20.0f, 0.0f, -1},    // out to the left: pulled clockwise
      {-20.0f, 0.0f, +1},   // out to the right: pulled back the other way
      {3.0f, 30.0f, -1},    // in the dead zone, swinging further out: pulled
      {3.0f, -30.0f, 0},    // in the dead zone, swinging back: coasts
      {-3.0f, 30.0f, 0},
      {-3.0f, -30.0f, +1},
      {20.0f, -30.0f, -1},  // outside it, pulled even on the way back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.angle << " degrees at " << c.speed);
    Build(c.angle, c.speed);
    const float pull = Pull();
    if (c.pull == 0) {
      EXPECT_NEAR(pull, 0.0f, 1e-3f);
    } else {
      EXPECT_GT(pull * static_cast<float>(c.pull), 0.1f);
    }
  }
}

TEST_F(HingeSpringTest, ItSleepsUntilTheHingeHasTurnedItsActivatingAngle) {
  Build(5.0f, 0.0f, 10.0f);
  EXPECT_FALSE(spring->activated);
  EXPECT_NEAR(Pull(), 0.0f, 1e-4f);
  lamp->transform().localEulerAngles(engine::Vector3(0.0f, 0.0f, 12.0f));
  PhysicsStep();
  EXPECT_TRUE(spring->activated);
  EXPECT_LT(Pull(), 0.0f);
  spring->ResetActivation();
  EXPECT_FALSE(spring->activated);
}

}  // namespace
}  // namespace game
