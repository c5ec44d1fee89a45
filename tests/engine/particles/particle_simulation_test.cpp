// What becomes of particles once born: their lives, their flight under
// gravity, where the shapes put them, how they look over their lives, the
// space they live in, and reading them out and writing them back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/animation_curve.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/random/random.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/particles/particle_fixture.h"

namespace engine::testing {
namespace {

// ---- Lives -----------------------------------------------------------------------------

TEST_F(ParticleTest, EachParticleDiesWhenItsOwnLifetimeRunsOut) {
  // Lifetimes are drawn on both sides of the 0.5 s mark stepped to below, so one burst yields both
  // survivors and dead. Without the spread, the count check could pass on an all-or-nothing
  // result.
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) { s.startLifetime = FloatRange(0.2f, 0.8f); });
  system.Emit(50);
  std::vector<float> lifetimes;
  for (const Particle& p : LiveParticles(system)) {
    EXPECT_GE(p.startLifetime, 0.2f);
    EXPECT_LE(p.startLifetime, 0.8f);
    // Read straight after Emit with no step between, so no life has been used up yet and the two
    // values match exactly.
    EXPECT_EQ(p.remainingLifetime, p.startLifetime);
    lifetimes.push_back(p.startLifetime);
  }
  StepSeconds(0.5);
  // The expected survivors are worked out from the recorded lifetimes, not from the system. The
  // 1e-4 margin sides with death for a life that ends right at 0.5 s, where the rounding of summed
  // frame times could go either way.
  const auto stillAlive = static_cast<int>(std::count_if(lifetimes.begin(), lifetimes.end(), [](float life) {
    return life > 0.5f + 1e-4f;
  }));
  EXPECT_EQ(system.particleCount(), stillAlive);
  // These two bounds keep the test honest: if all 50 lived or none did, the equality above would
  // say little about each particle having its own lifetime.
  EXPECT_GT(stillAlive, 0);
  EXPECT_LT(stillAlive, 50);
  for (const Particle& p : LiveParticles(system)) EXPECT_NEAR(p.remainingLifetime, p.startLifetime - 0.5f, 1e-4f);
  // 0.85 s have now passed in total, beyond the longest possible life of 0.8 s, so not one
  // particle may be left.
  StepSeconds(0.35);
  EXPECT_EQ(system.particleCount(), 0);
}

// ---- Flight -----------------------------------------------------------------------------

TEST_F(ParticleTest, ParticlesFlyAlongTheirVelocityAndFallWithGravity) {
  // Half of 9.81 pulls down at 4.905 m/s². After one second that gives a speed of 4.905 and a fall
  // of about 2.45, while x covers 3 m untouched by gravity. The direction has no z part, which is
  // why z can be compared exactly.
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.shape.direction = {1.0f, 0.0f, 0.0f};
    s.startSpeed = 3.0f;
    s.gravityModifier = 0.5f;
  });
  system.Emit(1);
  StepSeconds(1.0);
  const Particle p = LiveParticles(system).at(0);
  EXPECT_NEAR(p.position.x, 3.0f, 1e-3f);
  EXPECT_NEAR(p.velocity.y, -0.5f * 9.81f, 1e-3f);
  // At 60 steps a second, moving by the speed at the end of each step instead of its mean would
  // overshoot by 4.905 / 120, about 0.041. The tolerance of 0.05 leaves room for that, but not for
  // a fall that is wrong by a whole factor.
  EXPECT_NEAR(p.position.y, -0.5f * 0.5f * 9.81f, 0.05f) << "half g t² after one second, give or take a frame's step";
  EXPECT_EQ(p.position.z, 0.0f);
}

// ---- Shapes -----------------------------------------------------------------------------

struct ShapeCase {
  const char* name;
  // The cases fill this by position: type, radius, cone angle in degrees, direction. Members a
  // case leaves out keep the defaults of the shape.
  ParticleShape shape;
  // Where each particle must be born, and which way it must fly.
  bool (*bornWell)(const Vector3& position, const Vector3& direction);
};

// Joins the particle stage with a case parameter, so each shape runs as a test of its own with a
// fresh system.
class ParticleShapeTest : public ParticleTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ParticleShapeTest, BirthsStayInsideTheShapeAndFlyItsWay) {
  const ShapeCase& c = GetParam();
  ParticleSystem& system = MakeSystem([&](ParticleSystem& s) {
    // Configure runs after the quiet defaults, so this replaces the whole point shape, direction
    // included.
    s.shape = c.shape;
    s.startSpeed = 2.0f;
  });
  system.Emit(200);
  for (const Particle& p : LiveParticles(system)) {
    // The length is checked first because the next line divides the velocity by the same 2.0 to
    // get a unit direction. Both are ASSERTs, so one bad shape reports its first stray particle
    // rather than up to 200 of them.
    ASSERT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f) << "the speed is the start speed, whatever the direction";
    ASSERT_TRUE(c.bornWell(p.position, p.velocity / 2.0f))
        << "born at (" << p.position.x << ", " << p.position.y << ", " << p.position.z << ") flying ("
        << p.velocity.x << ", " << p.velocity.y << ", " << p.velocity.z << ")";
  }
}

// Compares by the length of the difference, with a fixed tolerance of 1e-4. That suits the unit
// directions and small positions used here, but would be too strict for large coordinates.
bool Near(const Vector3& a, const Vector3& b) { return glm::length(a - b) < 1e-4f; }

// The predicates are lambdas without captures, since they must convert to a plain function
// pointer. Each therefore repeats the radius, angle or direction of its own shape, and the two
// must be changed together. The point case is given a radius of 5, an angle of 25 and a direction
// of length 4: the first two must have no effect and the last must come out as a unit vector.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleShapeTest,
    ::testing::Values(
        ShapeCase{"PointAlongItsDirection", {ParticleShape::Type::Point, 5.0f, 25.0f, {0.0f, 0.0f, 4.0f}},
                  [](const Vector3& at, const Vector3& way) { return Near(at, Vector3(0.0f)) && Near(way, {0, 0, 1}); }},
        ShapeCase{"CircleOutwardInTheInterfacePlane", {ParticleShape::Type::Circle, 3.0f},
                  [](const Vector3& at, const Vector3& way) {
                    // A particle born almost at the centre has no usable outward direction, and
                    // normalising a zero vector gives no valid result, so such births are let
                    // through before the comparison.
                    const bool outward = glm::length(at) < 1e-4f || Near(glm::normalize(at), way);
                    return at.z == 0.0f && way.z == 0.0f && glm::length(at) <= 3.0f + 1e-4f && outward;
                  }},
        ShapeCase{"SphereOutward", {ParticleShape::Type::Sphere, 2.0f},
                  [](const Vector3& at, const Vector3& way) {
                    const bool outward = glm::length(at) < 1e-4f || Near(glm::normalize(at), way);
                    return glm::length(at) <= 2.0f + 1e-4f && outward;
                  }},
        ShapeCase{"ConeWithinItsAngle", {ParticleShape::Type::Cone, 1.0f, 30.0f, {0.0f, 0.0f, -1.0f}},
                  [](const Vector3& at, const Vector3& way) {
                    // The cone points along -z, so its base is the disc of radius 1 in the plane z
                    // = 0.
                    const bool onBase = std::abs(at.z) < 1e-5f && glm::length(at) <= 1.0f + 1e-4f;
                    // The dot product of two unit vectors is the cosine of the angle between them,
                    // and a cosine grows as the angle shrinks. At least cos 30°, about 0.866,
                    // therefore means at most 30° off the axis.
                    return onBase && glm::dot(way, Vector3(0, 0, -1)) >= std::cos(glm::radians(30.0f)) - 1e-4f;
                  }},
        ShapeCase{"ANarrowConeIsAStraightJet", {ParticleShape::Type::Cone, 0.0f, 0.0f, {1.0f, 1.0f, 0.0f}},
                  [](const Vector3& at, const Vector3& way) {
                    // With no radius and no angle there is no spread left: each particle starts at
                    // the origin and flies along (0.707, 0.707, 0), the direction brought to
                    // length 1.
                    return Near(at, Vector3(0.0f)) && Near(way, glm::normalize(Vector3(1, 1, 0)));
                  }}),
    [](const auto& instance) { return std::string(instance.param.name); });

// With a radius of 0 each particle is born at the centre, so its direction can't be derived from
// its position and has to be chosen separately.
TEST_F(ParticleTest, ACircleSpreadsItsParticlesAllRound) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.shape.type = ParticleShape::Type::Circle;
    s.shape.radius = 0.0f;
    s.startSpeed = 1.0f;
  });
  system.Emit(400);
  // The index adds 1 for x >= 0 and 2 for y >= 0, so a particle flying left and up lands in slot
  // 2. An even spread of 400 puts about 100 in each slot. The floor of 60 lies far enough below
  // that for chance not to reach it in practice, while a missing side would still fail.
  std::array<int, 4> quadrants{};
  for (const Particle& p : LiveParticles(system))
    ++quadrants[static_cast<std::size_t>((p.velocity.x >= 0 ? 1 : 0) + (p.velocity.y >= 0 ? 2 : 0))];
  for (const int count : quadrants) EXPECT_GT(count, 60) << "a burst flies out on every side";
}

// ---- Seeds ----------------------------------------------------------------------------

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.shape.type = ParticleShape::Type::Sphere;
    s.startSpeed = FloatRange(1.0f, 4.0f);
    s.startSize = FloatRange(0.5f, 2.0f);
    s.startLifetime = FloatRange(5.0f, 9.0f);
    s.startColor = ColorRange(Color::red, Color::blue);
  });
  const auto run = [&](int seed) {
    // Lifetimes are at least 5 s and a run takes 0.5 s, so without Clear the particles of the
    // previous run would still be there and be read out with the new ones. The seed has to be set
    // before Emit, where the random values are drawn.
    system.Clear();
    Random::InitState(seed);
    system.Emit(20);
    StepSeconds(0.5);
    return LiveParticles(system);
  };
  const std::vector<Particle> first = run(7);
  const std::vector<Particle> again = run(7);
  const std::vector<Particle> other = run(8);
  ASSERT_EQ(first.size(), 20u);
  ASSERT_EQ(again.size(), 20u);
  // Exact equality is meant: the same draws followed by the same steps must give the same bits, so
  // a tolerance would only hide a stray draw.
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].position, again[i].position);
    EXPECT_EQ(first[i].velocity, again[i].velocity);
    EXPECT_EQ(first[i].startLifetime, again[i].startLifetime);
    EXPECT_EQ(first[i].startSize, again[i].startSize);
    EXPECT_EQ(first[i].startColor, again[i].startColor);
  }
  EXPECT_NE(first[0].position, other[0].position);
}

// ---- Looks over a life ----------------------------------------------------------------

TEST_F(ParticleTest, SizeAndColourFollowTheirCurvesOverEachLife) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.startLifetime = 2.0f;
    s.startSize = 4.0f;
    s.startColor = Color{1.0f, 0.5f, 0.0f, 1.0f};
    s.sizeOverLifetime = AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}});
    Gradient fade;
    fade.SetKeys({{Color::white, 0.0f}, {Color{0.0f, 1.0f, 1.0f, 1.0f}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    s.colorOverLifetime = fade;
  });
  system.Emit(1);
  // The particle is a copy, so it has to be read again after stepping; this one stays at age 0.
  const Particle born = LiveParticles(system).at(0);
  EXPECT_FLOAT_EQ(system.CurrentSize(born), 4.0f);
  EXPECT_EQ(system.CurrentColor(born), (Color{1.0f, 0.5f, 0.0f, 1.0f}));

  StepSeconds(1.0);
  const Particle halfway = LiveParticles(system).at(0);
  EXPECT_NEAR(halfway.normalizedAge(), 0.5f, 1e-4f);
  EXPECT_NEAR(system.CurrentSize(halfway), 2.0f, 1e-3f);
  const Color c = system.CurrentColor(halfway);
  EXPECT_NEAR(c.r, 0.5f, 1e-3f);
  EXPECT_NEAR(c.g, 0.5f, 1e-3f);
  EXPECT_NEAR(c.b, 0.0f, 1e-3f);
  EXPECT_NEAR(c.a, 0.5f, 1e-3f);
}

// ---- Spaces -------------------------------------------------------------------------------

TEST_F(ParticleTest, LocalParticlesGoWithTheirObjectAndWorldOnesStayWhereTheyWereBorn) {
  ParticleSystem& local = MakeSystem();
  ParticleSystem& world = MakeSystem([](ParticleSystem& s) { s.simulationSpace = ParticleSimulationSpace::World; });
  for (ParticleSystem* system : {&local, &world}) {
    system->transform().position({1.0f, 2.0f, 3.0f});
    // A quarter turn about z carries the local direction +x onto the world's +y, so the world
    // particle must fly along (0, 1, 0). The shape and speed are changed after waking and still
    // apply to the next Emit.
    system->transform().eulerAngles({0.0f, 0.0f, 90.0f});
    system->shape.direction = {1.0f, 0.0f, 0.0f};
    system->startSpeed = 1.0f;
    system->Emit(1);
  }
  const Particle inWorld = LiveParticles(world).at(0);
  EXPECT_TRUE(glm::length(inWorld.position - Vector3(1, 2, 3)) < 1e-5f) << "born where the system stands";
  EXPECT_TRUE(glm::length(inWorld.velocity - Vector3(0, 1, 0)) < 1e-5f) << "flying the way it faces";
  EXPECT_EQ(LiveParticles(local).at(0).position, Vector3(0.0f)) << "at the origin of its own space";

  // The move comes after the births and no step follows it, so any change in where a particle is
  // drawn comes from the matrix alone.
  for (ParticleSystem* system : {&local, &world}) system->transform().position({5.0f, 5.0f, 5.0f});
  // Turns a stored position into a world position. The local particle is stored at its origin and
  // follows the object to (5, 5, 5); the world particle stays at (1, 2, 3). Calling front() needs
  // at least one live particle.
  const auto drawnAt = [](const ParticleSystem& s) {
    return Vector3(s.simulationToWorldMatrix() * Vector4(s.particles().front().position, 1.0f));
  };
  EXPECT_TRUE(glm::length(drawnAt(local) - Vector3(5, 5, 5)) < 1e-5f);
  EXPECT_TRUE(glm::length(drawnAt(world) - Vector3(1, 2, 3)) < 1e-5f);
}

TEST_F(ParticleTest, UnderACanvasTheWorldIsTheCanvasInItsOwnUnits) {
  // The size is set before the canvas is made, and the pixel numbers below depend on it: the
  // screen's centre is at (540, 960).
  Screen::SetSize(1080, 1920);  // two pixels to a canvas unit
  ParticleSystem* system = nullptr;
  LoadTestScene([&](Scene&) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& object = GameObject::Create("Burst", canvas.transform());
    RectTransform::Of(object);
    system = &AddSystem(object, [](ParticleSystem& s) {
      s.simulationSpace = ParticleSimulationSpace::World;
      s.startSpeed = 100.0f;
      s.shape.direction = {0.0f, 1.0f, 0.0f};
    });
  });
  system->transform().position({740.0f, 1160.0f, 0.0f});  // pixels: 200 × 200 units from the screen's centre
  system->Emit(1);
  StepSeconds(0.5);
  const Particle p = LiveParticles(*system).at(0);
  // The system stands 200 pixels right of and above the centre, which at two pixels to a unit is
  // (100, 100). Half a second at 100 units a second adds 50 units upwards, or 100 pixels once the
  // matrix brings it back to the screen.
  EXPECT_NEAR(p.position.x, 100.0f, 1e-3f);
  EXPECT_NEAR(p.position.y, 100.0f + 50.0f, 1e-2f) << "speeds in canvas units, whatever the screen";
  const Vector3 onScreen(system->simulationToWorldMatrix() * Vector4(p.position, 1.0f));
  EXPECT_NEAR(onScreen.x, 740.0f, 1e-2f);
  EXPECT_NEAR(onScreen.y, 1160.0f + 100.0f, 1e-2f);
}

// ---- Reading and writing live particles -----------------------------------------------

TEST_F(ParticleTest, ParticlesReadOutAndWrittenBackAreWhatTheSystemHolds) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.shape.type = ParticleShape::Type::Sphere;
    s.startSpeed = 1.0f;
  });
  system.Emit(10);

  std::array<Particle, 100> buffer{};
  // The buffer has room for 100 but only the first n entries are filled, so the count returned
  // here, not the buffer's size, must bound the loop and be passed back.
  const int n = system.GetParticles(buffer);
  ASSERT_EQ(n, 10);
  for (int i = 0; i < n; ++i) {
    // Each particle gets its index as its z speed. This marks it, so that its place in the order
    // can be recognised after the round trip.
    buffer[static_cast<std::size_t>(i)].velocity = Vector3(0.0f, 0.0f, static_cast<float>(i));
    buffer[static_cast<std::size_t>(i)].remainingLifetime = 1.0f;
  }
  system.SetParticles(buffer, n);
  StepSeconds(0.5);
  const std::vector<Particle> moved = LiveParticles(system);
  ASSERT_EQ(moved.size(), 10u);
  for (std::size_t i = 0; i < moved.size(); ++i) {
    EXPECT_EQ(moved[i].velocity, Vector3(0.0f, 0.0f, static_cast<float>(i))) << "oldest first, as handed back";
    // Births are scattered through a sphere, so the distance travelled is measured from the
    // position handed back: particle 4 must have moved 2 m in half a second.
    EXPECT_NEAR(moved[i].position.z - buffer[i].position.z, 0.5f * static_cast<float>(i), 1e-3f);
    EXPECT_NEAR(moved[i].remainingLifetime, 0.5f, 1e-4f);
  }

  std::array<Particle, 4> small{};
  EXPECT_EQ(system.GetParticles(small), 4) << "a smaller buffer takes as many as it holds";
  // The last slot holds the fourth particle in order, so a short buffer gets the head of the list
  // and not an arbitrary four.
  EXPECT_EQ(small[3].velocity, moved[3].velocity);
}

// The number kept is the count handed, raised to 0 if negative, then cut to the buffer's 6 and to
// the cap. Handing 9 keeps 6; handing 6 under a cap of 4 keeps 4.
struct HandBackCase {
  const char* name;
  int handed;  // the count passed to SetParticles, with a buffer of 6
  int maxParticles;
  int kept;
};

class HandBackTest : public ParticleTest, public ::testing::WithParamInterface<HandBackCase> {};

TEST_P(HandBackTest, ASystemKeepsNoMoreThanItWasHanded) {
  const HandBackCase& c = GetParam();
  ParticleSystem& system = MakeSystem([&](ParticleSystem& s) { s.maxParticles(c.maxParticles); });
  // Fills the system to its cap first, so anything left over from before would show in the count.
  system.Emit(c.maxParticles);
  std::array<Particle, 6> buffer{};
  // A life of 3 s marks the handed particles, as the system's own are born with 10 s. The loop at
  // the end thus proves that no old particle survived.
  for (Particle& p : buffer) p.remainingLifetime = 3.0f;
  system.SetParticles(buffer, c.handed);
  EXPECT_EQ(system.particleCount(), c.kept);
  for (const Particle& p : LiveParticles(system)) EXPECT_EQ(p.remainingLifetime, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandBackTest,
                         ::testing::Values(HandBackCase{"FewerRemoveTheRest", 2, 20, 2},
                                           HandBackCase{"NoneEmptiesIt", 0, 20, 0},
                                           HandBackCase{"ANegativeCountIsNone", -5, 20, 0},
                                           HandBackCase{"NoMoreThanTheBufferHolds", 9, 20, 6},
                                           HandBackCase{"NoMoreThanTheCap", 6, 4, 4}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(ParticleTest, ItsOwnParticlesHandedBackKeepTheirHead) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) { s.startLifetime = FloatRange(1.0f, 9.0f); });
  system.Emit(5);
  const std::vector<Particle> before = LiveParticles(system);
  // The particles passed in come from the very system being written to, so SetParticles must not
  // discard what it holds before it has read them. The random lifetimes serve as marks to tell
  // which three remain.
  system.SetParticles(system.particles(), 3);
  const std::vector<Particle> after = LiveParticles(system);
  ASSERT_EQ(after.size(), 3u);
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].startLifetime, before[i].startLifetime);
}

TEST_F(ParticleTest, AParticleHandedBackWithNoLifeLeftDiesOnTheNextStep) {
  ParticleSystem& system = MakeSystem();
  system.Emit(3);
  std::vector<Particle> particles = LiveParticles(system);
  // Only the middle particle loses its life, while its neighbours keep nearly 10 s, so a count of
  // 2 after one step means that one alone was removed.
  particles[1].remainingLifetime = 0.0f;
  system.SetParticles(particles, 3);
  Step();
  EXPECT_EQ(system.particleCount(), 2);
}

// ---- Copies --------------------------------------------------------------------------------

TEST_F(ParticleTest, ACopyOfATemplateHasItsSettingsAndNoneOfItsParticles) {
  // The settings differ from the quiet defaults where they are checked below, so a setting that
  // was not copied would be noticed. playOnAwake alone stays at its quiet value, and that is why
  // the copy must not be playing.
  ParticleSystem& original = MakeSystem([](ParticleSystem& s) {
    s.duration(0.25f);
    s.loop = true;
    s.bursts = {{0.0f, 3}};
    s.rateOverTime(8.0f);
    s.maxParticles(7);
    s.gravityModifier = 2.0f;
    s.startLifetime = FloatRange(1.0f, 2.0f);
    s.startSpeed = 4.0f;
    s.startSize = 0.5f;
    s.startColor = Color::red;
    s.shape.type = ParticleShape::Type::Circle;
    s.shape.radius = 0.5f;
    s.simulationSpace = ParticleSimulationSpace::World;
    s.sizeOverLifetime = AnimationCurve({{0.0f, 2.0f}});
    s.colorOverLifetime = Gradient();
  });
  // The system does not play on awake, so it needs Play; the burst at time 0 then gives it live
  // particles. Without them, an empty copy would prove nothing.
  original.Play();
  Step();
  ASSERT_GT(original.particleCount(), 0);

  const ParticleSystem& copy = *Instantiate(original.gameObject()).GetComponent<ParticleSystem>();
  EXPECT_EQ(copy.particleCount(), 0);
  EXPECT_FALSE(copy.isPlaying());
  EXPECT_EQ(copy.duration(), 0.25f);
  EXPECT_TRUE(copy.loop);
  EXPECT_FALSE(copy.playOnAwake);
  ASSERT_EQ(copy.bursts.size(), 1u);
  EXPECT_EQ(copy.bursts[0].count, 3);
  EXPECT_EQ(copy.rateOverTime(), 8.0f);
  EXPECT_EQ(copy.maxParticles(), 7);
  EXPECT_EQ(copy.gravityModifier, 2.0f);
  EXPECT_EQ(copy.startLifetime.max, 2.0f);
  // A range set from a single number can be checked at either end, so one bound is enough for
  // speed, size and colour.
  EXPECT_EQ(copy.startSpeed.min, 4.0f);
  EXPECT_EQ(copy.startSize.min, 0.5f);
  EXPECT_EQ(copy.startColor.min, Color::red);
  EXPECT_EQ(copy.shape.type, ParticleShape::Type::Circle);
  EXPECT_EQ(copy.simulationSpace, ParticleSimulationSpace::World);
  EXPECT_TRUE(copy.sizeOverLifetime.has_value());
  EXPECT_TRUE(copy.colorOverLifetime.has_value());
}

}  // namespace
}  // namespace engine::testing
