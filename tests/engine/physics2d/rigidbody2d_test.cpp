/*
 * Drives Rigidbody2D through its public calls and compares position, velocity and angle with
 * values worked out by hand. Several tests walk a local table and make a new body for each row;
 * earlier rows' bodies stay until tear-down, so a world setting changed in the loop reaches them
 * too. Physics2D::Step advances the world directly by the seconds given, while the unqualified
 * Step counts frames, which need not equal fixed steps. No collider is added here, so bodies at
 * the same place do not push each other.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/physics2d.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/physics2d/physics2d_fixture.h"

namespace engine::testing {
namespace {

using Rigidbody2DTest = Physics2DTest;

// At namespace scope these can be named in the tables' lambdas, which must stay captureless to
// convert to plain function pointers.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST_F(Rigidbody2DTest, FallsUnderGravityForOneSecond) {
  struct Case {
    const char* name;
    Vector2 gravity;
    float gravityScale;
  };
  // Gravity is read here, before the loop changes it, so the first three rows hold the default and
  // not the previous row's value.
  const Case cases[] = {
      {"default gravity", Physics2D::gravity(), 1.0f},
      {"half the gravity", Physics2D::gravity(), 0.5f},
      {"no gravity", Physics2D::gravity(), 0.0f},
      {"sideways world", {3.0f, -4.0f}, 1.0f},
  };
  EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -9.81f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Physics2D::gravity(c.gravity);
    Rigidbody2D& body = MakeBody(c.name, {1.0f, 10.0f});
    // Only the depth differs from where MakeBody put the object; a depth other than 0 shows
    // whether the write-back keeps it.
    body.transform().position({1.0f, 10.0f, 4.0f});
    body.gravityScale(c.gravityScale);

    StepSeconds(1.0);  // 50 fixed steps of 0.02 s
    const Vector2 pull = c.gravity * c.gravityScale;
    const Vector2 fallen = body.position() - Vector2(1.0f, 10.0f);
    // The 3 % allows for stepping: if speed is updated before position, 50 steps give 9.81 × 0.02²
    // × 1275 ≈ 5.003 m, not 4.905, which is 2 % more. The added 1e-5 keeps the tolerance above
    // zero where nothing should move.
    const Vector2 expected = 0.5f * pull;  // ½ g t², t = 1 s
    EXPECT_NEAR(fallen.x, expected.x, 0.03f * std::abs(expected.x) + 1e-5f);
    EXPECT_NEAR(fallen.y, expected.y, 0.03f * std::abs(expected.y) + 1e-5f);
    // Speed has a tighter bound because 50 equal gains of pull × 0.02 add up to pull, whatever the
    // order of the updates.
    EXPECT_NEAR(body.velocity().x, pull.x, 0.01f * std::abs(pull.x) + 1e-5f);
    EXPECT_NEAR(body.velocity().y, pull.y, 0.01f * std::abs(pull.y) + 1e-5f);
    const Vector3 shown = body.transform().position();
    EXPECT_EQ(XY(shown), body.position()) << "the transform follows the body";
    EXPECT_EQ(shown.z, 4.0f) << "depth is not the physics' business";
  }
}

TEST_F(Rigidbody2DTest, EachBodyTypeMovesItsOwnWay) {
  struct Case {
    RigidbodyType2D type;
    const char* name;
    Vector2 expectedPosition;  // after 1 s with a starting velocity of (1, 0)
    float tolerance;
  };
  // The dynamic row's 0.15 covers the stepping error of about 0.1 m. The static row has tolerance
  // 0: a velocity is assigned to it as well, and it must not move at all.
  const Case cases[] = {
      {RigidbodyType2D::Dynamic, "dynamic: drifts and falls", {1.0f, -0.5f * 9.81f}, 0.15f},
      {RigidbodyType2D::Kinematic, "kinematic: drifts, ignores gravity", {1.0f, 0.0f}, 1e-4f},
      {RigidbodyType2D::Static, "static: stays", {0.0f, 0.0f}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // MakeBody sets the type after adding the component, so the last two rows also cover changing
    // the type of a body that is already awake.
    Rigidbody2D& body = MakeBody(c.name, {0.0f, 0.0f}, c.type);
    body.velocity({1.0f, 0.0f});
    StepSeconds(1.0);
    EXPECT_NEAR(body.position().x, c.expectedPosition.x, c.tolerance);
    EXPECT_NEAR(body.position().y, c.expectedPosition.y, c.tolerance);
    EXPECT_EQ(XY(body.transform().position()), body.position());
  }
}

// With mass 2, (4, -6) changes velocity by (2, -3) at once as an impulse, but as a force by (2,
// -3) × step: (0.04, -0.06) for 0.02 s. Two step lengths tell the modes apart, as only the force's
// result depends on the step.
TEST_F(Rigidbody2DTest, ForceActsOverTheStepAndImpulseAtOnce) {
  struct Case {
    ForceMode2D mode;
    float step;
  };
  const Case cases[] = {
      {ForceMode2D::Force, 0.02f},
      {ForceMode2D::Force, 0.005f},
      {ForceMode2D::Impulse, 0.02f},
      {ForceMode2D::Impulse, 0.005f},
  };
  Physics2D::gravity({0.0f, 0.0f});
  for (const Case& c : cases) {
    const bool impulse = c.mode == ForceMode2D::Impulse;
    SCOPED_TRACE(std::string(impulse ? "impulse" : "force") + " over " + std::to_string(c.step) + " s");
    Rigidbody2D& body = MakeBody("body", {0.0f, 0.0f});
    body.mass(2.0f);
    body.inertia(0.5f);
    // Without drag the spin is exactly torque / inertia × time, so the expected value needs no
    // damping term.
    body.angularDrag(0.0f);

    body.AddForce({4.0f, -6.0f}, c.mode);
    body.AddTorque(1.0f, c.mode);
    EXPECT_EQ(body.velocity(), impulse ? Vector2(2.0f, -3.0f) : Vector2(0.0f)) << "an impulse needs no step";
    Physics2D::Step(c.step);

    const float scale = impulse ? 1.0f : c.step;  // a force's effect grows with the step
    EXPECT_NEAR(body.velocity().x, 2.0f * scale, 1e-5f);
    EXPECT_NEAR(body.velocity().y, -3.0f * scale, 1e-5f);
    EXPECT_NEAR(body.angularVelocity(), 2.0f * scale * Rad2Deg, 1e-3f);  // 1 N·m / 0.5 kg·m²

    // A force that was still applied would double the velocity here, from 0.04 to 0.08 for the
    // 0.02 s row.
    Physics2D::Step(c.step);
    EXPECT_NEAR(body.velocity().x, 2.0f * scale, 1e-5f) << "a force lasts one step only";
  }
}

// Two opposite forces of torque × inertia, 1 m either side of a point: the
// couple the game's decorations use to turn a body on the spot.
void AddCouple(Rigidbody2D& body, float torque, Vector2 point, ForceMode2D mode) {
  // Scaling by inertia cancels the body's own inertia, so the resulting spin depends on torque
  // alone. With torque 1.5 and inertia 0.4 each force is 0.6, together they turn with 1.2, and 1.2
  // / 0.4 = 3 rad/s². Down on the right and up on the left both turn clockwise.
  const float size = torque * body.inertia();
  body.AddForceAtPosition(Vector2(0.0f, -1.0f) * size, point + Vector2(1.0f, 0.0f), mode);
  body.AddForceAtPosition(Vector2(0.0f, 1.0f) * size, point - Vector2(1.0f, 0.0f), mode);
}

TEST_F(Rigidbody2DTest, CoupleTurnsClockwiseWithoutMovingTheCentre) {
  struct Case {
    const char* name;
    Vector2 point;  // where the couple is centred
    ForceMode2D mode;
  };
  // A couple turns equally about any point. For the centre (2, 1) and the point (5.5, -3) the arms
  // are 4.5 and 2.5, so the torque is -0.6 × 4.5 + 0.6 × 2.5 = -1.2, the same as with arms of 1
  // either side.
  const Case cases[] = {
      {"force about the centre", {2.0f, 1.0f}, ForceMode2D::Force},
      {"force about a point off the body", {5.5f, -3.0f}, ForceMode2D::Force},
      {"impulse about the centre", {2.0f, 1.0f}, ForceMode2D::Impulse},
      {"impulse about a point off the body", {-1.0f, 4.0f}, ForceMode2D::Impulse},
  };
  constexpr float kStep = 0.02f;
  constexpr float kTorque = 1.5f;
  Physics2D::gravity({0.0f, 0.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody2D& body = MakeBody(c.name, {2.0f, 1.0f});
    body.mass(3.0f);
    body.inertia(0.4f);
    body.angularDrag(0.0f);

    AddCouple(body, kTorque, c.point, c.mode);
    Physics2D::Step(kStep);

    // Each force turns by torque × inertia × 1 m: angular acceleration 2 × torque.
    const float spin = -2.0f * kTorque * (c.mode == ForceMode2D::Force ? kStep : 1.0f) * Rad2Deg;
    EXPECT_NEAR(body.angularVelocity(), spin, 1e-3f * std::abs(spin));
    // The angle already moves by the new spin within the same step: the impulse rows reach about
    // -171.9 degrees per second and turn -3.44 degrees in 0.02 s. Using the spin from before the
    // step would leave the angle at 0.
    EXPECT_NEAR(body.rotation(), spin * kStep, 1e-3f * std::abs(spin * kStep));
    // Exact equality is meant: the two forces are exact opposites, so nothing may be left over to
    // push the centre.
    EXPECT_EQ(body.position(), Vector2(2.0f, 1.0f));
    EXPECT_EQ(body.velocity(), Vector2(0.0f));
    const Vector3 pointsAlong = body.transform().rotation() * Vector3(1.0f, 0.0f, 0.0f);
    EXPECT_LT(pointsAlong.y, 0.0f) << "clockwise: the object's x axis turns down";
  }
}

TEST_F(Rigidbody2DTest, BodyMovedByCodeStartsFromTheNewPlace) {
  struct Case {
    const char* name;
    void (*move)(Transform& object);
  };
  const Case cases[] = {
      {"object moved", [](Transform& t) { t.position({5.0f, 20.0f, 3.0f}); }},
      {"object turned", [](Transform& t) { t.localEulerAngles({0.0f, 0.0f, 30.0f}); }},
      {"parent moved and turned",
       [](Transform& t) {
         t.parent()->position({-2.0f, 7.0f, 0.0f});
         t.parent()->localEulerAngles({0.0f, 0.0f, 90.0f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& parent = GameObject::Create(std::string(c.name) + " parent");
    GameObject& object = GameObject::Create(c.name, parent.transform());
    object.transform().localPosition({0.0f, 1.0f, 3.0f});
    Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
    // No gravity, so the velocity stays (0, -2) and one step's travel is known exactly.
    body.gravityScale(0.0f);
    body.velocity({0.0f, -2.0f});
    // Runs first, so that the body has simulated state of its own that the moved transform must
    // replace.
    Step(10);

    const Vector2 before = body.position();
    const float beforeRotation = body.rotation();
    c.move(object.transform());
    // The target is read from the transform, not written in the table, because the parent row's
    // result depends on how far the body has already travelled.
    const Vector2 placed = XY(object.transform().position());
    const float turned = object.transform().eulerAngles().z;
    // Guards against a move that does nothing. Distance and degrees are summed only to ask whether
    // either changed; the turned row passes by its 30 degrees alone.
    ASSERT_GT(Distance(placed, before) + std::abs(DeltaAngle(beforeRotation, turned)), 1.0f) << "it was moved";
    EXPECT_EQ(body.position(), placed) << "read before the step, the moved transform is the truth";

    Physics2D::Step(0.02f);
    const Vector2 carried = Vector2(0.0f, -2.0f) * 0.02f;  // it keeps its velocity from there
    EXPECT_NEAR(body.position().x, placed.x + carried.x, 1e-4f);
    EXPECT_NEAR(body.position().y, placed.y + carried.y, 1e-4f);
    // DeltaAngle compares modulo a full turn, since the body's angle keeps counting while an Euler
    // angle wraps.
    EXPECT_NEAR(DeltaAngle(turned, body.rotation()), 0.0f, 1e-3f);
    // Velocity is in world axes: turning the parent by 90 degrees must not turn it.
    EXPECT_EQ(body.velocity(), Vector2(0.0f, -2.0f));
    EXPECT_FLOAT_EQ(object.transform().position().z, 3.0f);
  }
}

// Writing a parent's transform carries its child along, so the child's body has to end at its own
// world position whatever the order of the writes. If the parent's motion of 3 - 4.905 were added,
// the child would be near -6.81 instead of -4.905.
TEST_F(Rigidbody2DTest, BodyUnderAFallingBodyFallsAtItsOwnPace) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child", parent.transform());
  child.transform().localPosition({1.0f, 0.0f, 0.0f});
  // The child's body wakes first, so it is not the first to be written back.
  Rigidbody2D& childBody = child.AddComponent<Rigidbody2D>();
  Rigidbody2D& parentBody = parent.AddComponent<Rigidbody2D>();
  parentBody.velocity({0.0f, 3.0f});

  StepSeconds(1.0);
  EXPECT_NEAR(parentBody.position().y, 3.0f - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(childBody.position().y, -0.5f * 9.81f, 0.15f) << "its parent's motion is not added to its own";
  EXPECT_EQ(XY(child.transform().position()), childBody.position());
}

TEST_F(Rigidbody2DTest, TurningBodyKeepsTheObjectsTilt) {
  Physics2D::gravity({0.0f, 0.0f});
  GameObject& object = GameObject::Create("tilted");
  // The tilt about x and y is something a flat body has no value for, so a write-back that built
  // the rotation from the body's angle alone would lose it.
  object.transform().localEulerAngles({20.0f, 180.0f, 10.0f});
  Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
  body.angularDrag(0.0f);
  body.angularVelocity(90.0f);
  EXPECT_NEAR(body.rotation(), 10.0f, 1e-3f);

  StepSeconds(4.0);  // a full turn and then some: 10 + 360
  EXPECT_NEAR(body.rotation(), 370.0f, 0.1f) << "the angle keeps counting";
  const Vector3 euler = object.transform().eulerAngles();
  EXPECT_NEAR(euler.x, 20.0f, 0.01f);
  EXPECT_NEAR(euler.y, 180.0f, 0.01f);
  EXPECT_NEAR(euler.z, 10.0f, 0.1f);
}

TEST_F(Rigidbody2DTest, BodyThatDoesNotSimulateStaysPut) {
  struct Case {
    const char* name;
    void (*stop)(Rigidbody2D& body);
    void (*resume)(Rigidbody2D& body);
  };
  // Three ways to stop a body, each paired with its reverse; the parent row checks that the state
  // of an ancestor counts as well.
  const Case cases[] = {
      {"object inactive", [](Rigidbody2D& b) { b.gameObject().SetActive(false); },
       [](Rigidbody2D& b) { b.gameObject().SetActive(true); }},
      {"parent inactive", [](Rigidbody2D& b) { b.transform().parent()->gameObject().SetActive(false); },
       [](Rigidbody2D& b) { b.transform().parent()->gameObject().SetActive(true); }},
      {"component disabled", [](Rigidbody2D& b) { b.enabled(false); }, [](Rigidbody2D& b) { b.enabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& parent = GameObject::Create(std::string(c.name) + " parent");
    GameObject& object = GameObject::Create(c.name, parent.transform());
    Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
    Step(5);
    c.stop(body);
    const Vector3 stoppedAt = object.transform().position();

    Step(30);
    // At the default mass of 1 this impulse would mean 100 m/s, or 2 m along x in each 0.02 s
    // step, so a stored impulse could not hide in the 1e-5 tolerance below.
    body.AddForce({100.0f, 0.0f}, ForceMode2D::Impulse);
    Step(30);
    EXPECT_EQ(object.transform().position(), stoppedAt);

    object.transform().position({8.0f, 0.0f, 0.0f});  // moved while it did not simulate
    c.resume(body);
    Step(5);
    EXPECT_NEAR(body.position().x, 8.0f, 1e-5f) << "the ignored impulse is not stored up";
    EXPECT_LT(body.position().y, 0.0f) << "it falls again, from where it was put";
  }
}

TEST_F(Rigidbody2DTest, BodyOnAnObjectThatNeverWokeDoesNotSimulate) {
  GameObject& object = GameObject::Create("asleep");
  // Deactivated before the component is added, so the body has not woken when its velocity is set.
  object.SetActive(false);
  object.transform().position({1.0f, 2.0f, 0.0f});
  Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
  body.velocity({3.0f, 0.0f});
  Step(30);
  EXPECT_EQ(object.transform().position(), Vector3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(body.velocity(), Vector2(3.0f, 0.0f)) << "kept as the starting velocity";

  object.SetActive(true);
  Step(6);  // 5 fixed steps: 0.1 s
  // 1 + 3 × 0.1 = 1.3. Only x is compared, because gravity now acts on y.
  EXPECT_NEAR(body.position().x, 1.3f, 1e-4f);
}

TEST_F(Rigidbody2DTest, DestroyingBodiesMidRunLeavesTheOthersRunning) {
  Rigidbody2D& survivor = MakeBody("survivor", {0.0f, 0.0f});
  Rigidbody2D& component = MakeBody("component destroyed", {1.0f, 0.0f});
  Rigidbody2D& object = MakeBody("object destroyed", {2.0f, 0.0f});
  // The object is fetched now, because the component reference must not be used once the component
  // is destroyed.
  GameObject& bare = component.gameObject();
  Step(5);
  Destroy(component);
  Destroy(object.gameObject());
  Step(1);
  // The baseline is taken one step after the Destroy calls, so movement up to that point does not
  // count.
  const Vector3 bareAt = bare.transform().position();
  const float survivorY = survivor.position().y;

  Step(20);
  EXPECT_LT(survivor.position().y, survivorY);
  EXPECT_EQ(bare.GetComponent<Rigidbody2D>(), nullptr);
  EXPECT_EQ(bare.transform().position(), bareAt) << "without its body the object no longer falls";
}

TEST_F(Rigidbody2DTest, WorldResetLeavesLiveBodiesInert) {
  Rigidbody2D& old = MakeBody("before the reset", {0.0f, 0.0f});
  Step(5);
  const Vector2 before = old.position();
  // The body outlives its world here; later steps must neither move it nor take it into the next
  // world.
  Physics2D::Reset();
  Step(5);
  EXPECT_EQ(XY(old.transform().position()), before);

  Rigidbody2D& fresh = MakeBody("after the reset", {0.0f, 0.0f});
  Step(5);
  EXPECT_LT(fresh.position().y, 0.0f) << "a new world starts when a body wakes";
  EXPECT_EQ(XY(old.transform().position()), before) << "the old body does not join it";
  // Destroying a body whose world is gone has no expectation of its own: the test only needs the
  // call and the step after it to run through.
  Destroy(old.gameObject());
  Step();
  // The references held so far are not used again after this, since their scenes are dropped.
  Runtime::Reset();  // the other order: scenes dropped while their world lives
  MakeBody("after the runtime reset", {0.0f, 0.0f});
  Step(5);
}

TEST_F(Rigidbody2DTest, BadValuesAreReportedAndIgnored) {
  struct Case {
    const char* name;
    void (*apply)(Rigidbody2D& body);
    const char* message;
  };
  // Zero is refused for mass but allowed by the messages for inertia and drag. NaN mass has its
  // own message, since NaN is neither above nor below 0.
  const Case cases[] = {
      {"zero mass", [](Rigidbody2D& b) { b.mass(0.0f); }, "mass must be above 0 kg, got 0"},
      {"negative mass", [](Rigidbody2D& b) { b.mass(-2.0f); }, "mass must be above 0 kg, got -2"},
      {"NaN mass", [](Rigidbody2D& b) { b.mass(kNaN); }, "mass must be a finite number"},
      {"negative inertia", [](Rigidbody2D& b) { b.inertia(-1.0f); }, "inertia must be 0 or more"},
      {"negative drag", [](Rigidbody2D& b) { b.angularDrag(-0.5f); }, "angularDrag must be 0 or more"},
      {"infinite velocity", [](Rigidbody2D& b) { b.velocity({kInfinity, 0.0f}); }, "velocity must be finite"},
      {"NaN force", [](Rigidbody2D& b) { b.AddForce({0.0f, kNaN}); }, "AddForce force must be finite"},
      {"NaN point", [](Rigidbody2D& b) { b.AddForceAtPosition({1.0f, 0.0f}, {kNaN, 0.0f}); },
       "AddForceAtPosition point must be finite"},
      {"NaN torque", [](Rigidbody2D& b) { b.AddTorque(kNaN, ForceMode2D::Impulse); },
       "AddTorque torque must be a finite number"},
  };
  // Without gravity a body that ignored the bad value stays exactly at the origin, so any movement
  // comes from that value.
  Physics2D::gravity({0.0f, 0.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody2D& body = MakeBody(c.name, {0.0f, 0.0f});
    c.apply(body);
    EXPECT_TRUE(log.Contains(log::Level::Error, c.message)) << ::testing::PrintToString(log.messages());
    // The object carries the row's own name, so a report left in the log by an earlier row cannot
    // satisfy this check.
    EXPECT_TRUE(log.Contains(log::Level::Error, std::string("Rigidbody2D on '") + c.name + "'"));
    EXPECT_EQ(body.mass(), 1.0f);
    EXPECT_EQ(body.inertia(), 1.0f / 6.0f);
    Step(3);
    EXPECT_EQ(body.position(), Vector2(0.0f)) << "nothing reached the simulation";
    EXPECT_EQ(body.velocity(), Vector2(0.0f));
    EXPECT_EQ(body.angularVelocity(), 0.0f);
  }
}

TEST_F(Rigidbody2DTest, BadWorldInputIsReportedAndIgnored) {
  Rigidbody2D& body = MakeBody("body", {0.0f, 0.0f});
  // One bad component refuses the whole vector: the valid 1 for y is not taken over either.
  Physics2D::gravity({kNaN, 1.0f});
  EXPECT_TRUE(log.Contains(log::Level::Error, "gravity must be finite"));
  EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -9.81f));
  // Default gravity still acts, so a step that was accepted would show as a fall. NaN is in the
  // list because a plain test for step <= 0 would let it through.
  for (const float step : {0.0f, -0.02f, kNaN}) {
    Physics2D::Step(step);
    EXPECT_EQ(body.position(), Vector2(0.0f));
  }
  // One report for each of the three refused steps.
  EXPECT_EQ(log.Count("a step must last a positive number of seconds"), 3);
}

}  // namespace
}  // namespace engine::testing
