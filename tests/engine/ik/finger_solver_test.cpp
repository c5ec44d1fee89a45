// The finger solver: reaching, limits, pointing at what is out of reach,
// degenerate goals, the defaults it starts from, and what it tells listeners.
#include "engine/ik/finger_solver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/mathf.h"
#include "tests/engine/ik/finger_fixture.h"

namespace engine {
namespace {

using testing::BuildFinger;
using testing::FingerBones;
using testing::JointTurns;
using testing::RestPose;

// 95 mm of bone times 1.2 gives 0.114 m from knuckle to tip when the finger is straight.
constexpr float kFingerLength = (0.045f + 0.028f + 0.022f) * 1.2f;  // the hand is scaled by 1.2

// A single NaN or infinity in any component fails the check, which a distance comparison alone
// would not pin to a bone.
bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// How far `point` lies from the ray that starts at `from` and passes `toward`.
float DistanceFromRay(const Vector3& point, const Vector3& from, const Vector3& toward) {
  // `toward` must differ from `from`; normalising a zero vector would give NaN.
  const Vector3 direction = glm::normalize(toward - from);
  const Vector3 offset = point - from;
  // Takes away the part of the offset that runs along the direction and measures what is left: an
  // offset of (3, 4, 0) against direction (1, 0, 0) leaves (0, 4, 0), so 4.
  return glm::length(offset - direction * glm::dot(offset, direction));
}

class FingerSolverTest : public testing::FingerTest {};

// Every goal is the tip position of a pose within the limits, so a miss is the solver's and not
// the goal's. Three rests times ten poses make 30 solves, and the crooked rest covers hinges that
// do not line up.
TEST_F(FingerSolverTest, ReachesEveryGoalTheLimitsAllowWithinAMillimetre) {
  // Goals made by turning the joints to these angles, the limits' corners included.
  const JointTurns poses[] = {
      {0, 0, 0},   {0, 45, 60}, {10, 30, 90}, {-15, 90, 110},  {15, -10, -5},
      {-8, 60, 0}, {5, 0, 100}, {12, 80, 20}, {-15, -10, 110}, {15, 90, -5},
  };
  for (const RestPose& rest : {testing::StraightRest(), testing::CurledRest(), testing::CrookedRest()}) {
    const FingerBones finger = BuildFinger(rest.name, rest);
    FingerSolver solver;
    finger.Bind(solver);
    for (const JointTurns& pose : poses) {
      SCOPED_TRACE(::testing::Message() << rest.name << " finger turned " << pose.spread << ", " << pose.flex1 << ", "
                                        << pose.flex2);
      solver.IKPosition = finger.TipAt(pose);
      solver.Solve();
      EXPECT_LT(Distance(finger.tip->position(), solver.IKPosition), kMillimetre);
      // The turns are held to the limits rather than compared with `pose`: the test asks for the
      // tip in place, not for one particular set of angles.
      ExpectWithinLimits(finger.Read(), solver.limits);
    }
  }
}

// Pushes a reachable fingertip outward along its line from the knuckle, so the direction stays
// within the limits and only the distance is too great. The finger should then lie straight along
// that line.
TEST_F(FingerSolverTest, PointsStretchedAtAGoalOutOfReach) {
  const FingerBones finger = BuildFinger("hand", testing::StraightRest());
  FingerSolver solver;
  finger.Bind(solver);
  const Vector3 knuckle = finger.bone1->position();
  // Directions the knuckle can turn to, pushed far beyond the fingertip.
  const JointTurns directions[] = {{0, 0, 0}, {10, 40, 0}, {-15, 90, 0}, {15, -10, 0}, {-5, 20, 0}};
  for (const JointTurns& direction : directions) {
    for (const float farther : {1.5f, 4.0f, 50.0f}) {
      SCOPED_TRACE(::testing::Message() << "turned " << direction.spread << ", " << direction.flex1 << ", " << farther
                                        << " times the finger's length");
      // All the directions have flex2 at 0, so the tip is a full finger's length away: 0.114 m
      // times 1.5 puts the nearest goals at 0.171 m.
      solver.IKPosition = knuckle + (finger.TipAt(direction) - knuckle) * farther;
      solver.Solve();
      const Vector3 reached = finger.tip->position();
      EXPECT_LT(DistanceFromRay(reached, knuckle, solver.IKPosition), 0.0001f) << "not on the line to the goal";
      // The distance above is measured to the whole line, so a tip pointing exactly backwards
      // would pass it; the positive dot product rules that out.
      EXPECT_GT(glm::dot(reached - knuckle, solver.IKPosition - knuckle), 0.0f) << "pointing away";
      EXPECT_NEAR(Distance(reached, knuckle), kFingerLength, 0.0001f) << "not stretched";
      ExpectWithinLimits(finger.Read(), solver.limits);
    }
  }
}

// Each goal lies about 63° off the finger's straight line (one part sideways or back to half a
// part ahead), well past what the joint may turn, so the joint should stop exactly at its limit
// while the other axis stays at 0.
TEST_F(FingerSolverTest, GoalBeyondTheLimitsLeavesTheJointsAtTheirLimits) {
  const FingerBones finger = BuildFinger("hand", testing::StraightRest());
  FingerSolver solver;
  finger.Bind(solver);
  // These points and directions are taken before the first solve, while bone 1 rests, because its
  // frame turns with it afterwards.
  const Vector3 knuckle = finger.bone1->position();
  const Vector3 side = finger.bone1->TransformDirection({-1.0f, 0.0f, 0.0f});  // where a positive spread swings
  const Vector3 back = finger.bone1->TransformDirection({0.0f, 0.0f, -1.0f});  // against the flex
  const Vector3 ahead = finger.bone1->TransformDirection({0.0f, 1.0f, 0.0f});

  struct Case {
    const char* name;
    Vector3 goal;
    float spread;  // expected, degrees
    float flex1;
  };
  const Case cases[] = {
      {"far to the side", knuckle + (side + ahead * 0.5f) * 0.5f, solver.limits.spreadMax, 0.0f},
      {"far to the other side", knuckle + (-side + ahead * 0.5f) * 0.5f, solver.limits.spreadMin, 0.0f},
      {"far behind the back of the hand", knuckle + (back + ahead * 0.5f) * 0.5f, 0.0f, solver.limits.bone1FlexMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    solver.IKPosition = c.goal;
    solver.Solve();
    const testing::BoneReading reading = finger.Read();
    EXPECT_NEAR(reading.turns.spread, c.spread, kDegreeSlack);
    EXPECT_NEAR(reading.turns.flex1, c.flex1, kDegreeSlack);
    ExpectWithinLimits(reading, solver.limits);
  }
}

// For goals that no allowed pose can point at, there is no simple expected answer, so a
// brute-force search over the joints supplies the mark to beat.
TEST_F(FingerSolverTest, GoalNoPoseFacesComesAsNearAsASweepOfAllowedPoses) {
  const FingerBones finger = BuildFinger("hand", testing::StraightRest());
  FingerSolver solver;
  finger.Bind(solver);
  // The nearest any pose on a 5° grid of the limits comes to `goal`.
  auto sweptNearest = [&](const Vector3& goal) {
    float nearest = std::numeric_limits<float>::infinity();
    // Tries 7 spreads, 21 first flexes and 24 second flexes, 3528 poses for each goal. The bounds
    // repeat the limits as literals and must be changed along with them. Steps of 5 are exact in
    // float, so the upper ends are included.
    for (float spread = -15.0f; spread <= 15.0f; spread += 5.0f)
      for (float flex1 = -10.0f; flex1 <= 90.0f; flex1 += 5.0f)
        for (float flex2 = -5.0f; flex2 <= 110.0f; flex2 += 5.0f)
          nearest = std::min(nearest, Distance(finger.TipAt({spread, flex1, flex2}), goal));
    return nearest;
  };
  struct Case {
    const char* name;
    Vector3 goalNearKnuckle;  // in bone 1's frame: +y along the finger, +z where it flexes
  };
  const Case cases[] = {
      {"far behind the back of the hand", {-0.018f, -0.069f, -0.173f}},
      {"behind the back, to one side", {0.024f, -0.056f, -0.125f}},
      {"under the palm toward the wrist", {-0.03f, -0.06f, 0.05f}},
      {"close behind the knuckle", {0.0f, -0.01f, -0.03f}},
      {"beside the knuckle", {0.08f, 0.01f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Bone 1 has to be resting here, since the goal is given in its frame. The sweep that ends the
    // previous case leaves it so.
    solver.IKPosition = finger.bone1->TransformPoint(c.goalNearKnuckle);
    solver.Solve();
    // Read the distance and the joints before sweeping: `sweptNearest` poses the bones through
    // `TipAt` and leaves them resting, which would wipe out the solve.
    const float reached = Distance(finger.tip->position(), solver.IKPosition);
    ExpectWithinLimits(finger.Read(), solver.limits);
    // The check is one-sided. The solver may come nearer than the coarse grid does, and may be at
    // most 0.2 mm worse.
    EXPECT_LE(reached, sweptNearest(solver.IKPosition) + 0.0002f);
  }
}

// A goal on a joint gives a direction of zero length, where a careless normalise or division turns
// into NaN. These goals need not be reached; the bones only have to stay finite and within limits.
TEST_F(FingerSolverTest, GoalsOnTheFingersOwnPointsGiveFiniteBonesWithinLimits) {
  const FingerBones finger = BuildFinger("hand", testing::StraightRest());
  FingerSolver solver;
  finger.Bind(solver);
  struct Case {
    const char* name;
    Vector3 goal;
  };
  // The positions are copied once, while the finger rests, so the goals stay put although the
  // bones they came from move with each solve.
  const Case cases[] = {
      {"the knuckle", finger.bone1->position()},      {"joint 2", finger.bone2->position()},
      {"joint 3", finger.bone3->position()},          {"the resting tip", finger.tip->position()},
      {"the hand's origin", finger.hand->position()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    solver.IKPosition = c.goal;
    solver.Solve();
    for (const Transform* bone : {finger.bone1, finger.bone2, finger.bone3})
      EXPECT_TRUE(IsFinite(bone->localRotation())) << bone->gameObject().name();
    ExpectWithinLimits(finger.Read(), solver.limits);
  }
  // No turns at all: the straight rest, with the tip at the very edge of its reach. It also shows
  // that the solver still works normally after the degenerate goals.
  solver.IKPosition = finger.TipAt({});
  solver.Solve();
  EXPECT_LT(Distance(finger.tip->position(), solver.IKPosition), kMillimetre);
}

TEST_F(FingerSolverTest, StartsFromTheDefaultsAndLeavesBone3AtItsOwn) {
  RestPose rest = testing::StraightRest();
  rest.bone3 = AngleAxis(40.0f, {1.0f, 0.0f, 0.0f});  // the game's animation bent the last bone
  const FingerBones finger = BuildFinger("hand", rest);
  FingerSolver solver;
  finger.Bind(solver);
  // Work the goal out before disturbing the bones; `TipAt` returns them to rest and would undo the
  // poses set below.
  solver.IKPosition = finger.TipAt({5, 30, 45});

  // Whatever pose the last frame left, the solve starts over from the defaults.
  finger.bone1->localEulerAngles({70.0f, 10.0f, 0.0f});
  finger.bone2->localEulerAngles({-40.0f, 0.0f, 30.0f});
  finger.bone3->localEulerAngles({0.0f, 90.0f, 0.0f});
  solver.Solve();

  // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
  // half the angle between the two, so 1 - 1e-6 allows about 0.16°.
  EXPECT_GT(std::abs(glm::dot(finger.bone3->localRotation(), glm::normalize(rest.bone3))), 1.0f - 1e-6f);
  EXPECT_LT(Distance(finger.tip->position(), solver.IKPosition), kMillimetre);
  ExpectWithinLimits(finger.Read(), solver.limits);
}

// Runs the same goal from the rest and from a corner of the limits. Any dependence on the previous
// pose, even in the last bit, would let results drift with the finger's history.
TEST_F(FingerSolverTest, SameGoalGivesBitIdenticalBonesWhateverThePoseBefore) {
  const FingerBones finger = BuildFinger("hand", testing::CrookedRest());
  FingerSolver solver;
  finger.Bind(solver);
  solver.IKPosition = finger.TipAt({-7, 50, 70});
  const Transform* bones[] = {finger.bone1, finger.bone2, finger.bone3};
  auto solveFrom = [&](const JointTurns& before) {
    finger.Pose(before);
    solver.Solve();
    std::vector<Quaternion> rotations;
    for (const Transform* bone : bones) rotations.push_back(bone->localRotation());
    return rotations;
  };
  const std::vector<Quaternion> first = solveFrom({0, 0, 0});
  const std::vector<Quaternion> second = solveFrom({15, 90, 110});
  ASSERT_EQ(first.size(), second.size());
  // Compares raw bytes, with no tolerance, so even 0 and -0 count as different. The size check
  // above keeps the read within both vectors.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Quaternion)), 0);
}

TEST_F(FingerSolverTest, TellsListenersOnceAfterEachSolveWithTheBonesInPlace) {
  const FingerBones finger = BuildFinger("hand", testing::StraightRest());
  FingerSolver solver;
  finger.Bind(solver);
  solver.IKPosition = finger.TipAt({0, 40, 40});
  std::vector<Vector3> tipsWhenTold;
  // Records the tip during the call itself. Had the listeners been told before the bones were
  // written, the tip stored here would still be at the pose from before the solve.
  solver.OnPostUpdate.Subscribe([&] { tipsWhenTold.push_back(finger.tip->position()); });

  solver.Solve();
  solver.Solve();
  // The second solve has the same goal and must still notify. This is an ASSERT because the next
  // line reads the first element.
  ASSERT_EQ(tipsWhenTold.size(), 2u);
  EXPECT_LT(Distance(tipsWhenTold[0], solver.IKPosition), kMillimetre);
}

// The target is read again at every solve and its position is copied into `IKPosition`, which is
// why the two are compared exactly and not within a tolerance.
TEST_F(FingerSolverTest, TargetObjectSetsTheGoalAtEachSolve) {
  const FingerBones finger = BuildFinger("hand", testing::StraightRest());
  FingerSolver solver;
  finger.Bind(solver);
  Transform& target = GameObject::Create("target").transform();
  solver.target = &target;
  for (const JointTurns& pose : {JointTurns{0, 30, 30}, JointTurns{-10, 70, 90}}) {
    target.position(finger.TipAt(pose));
    solver.IKPosition = Vector3(9.0f);  // stale: the target wins
    solver.Solve();
    EXPECT_EQ(solver.IKPosition, target.position());
    EXPECT_LT(Distance(finger.tip->position(), target.position()), kMillimetre);
  }
}

// A solver with nothing set is a legal idle state: no listener is told and nothing is logged. A
// chain that is only partly set is reported instead, as the next test checks.
TEST_F(FingerSolverTest, SolverWithoutBonesDoesNothing) {
  FingerSolver solver;
  int told = 0;
  solver.OnPostUpdate.Subscribe([&] { ++told; });
  solver.Solve();
  EXPECT_EQ(told, 0);
  EXPECT_TRUE(log.lines().empty());
}

// Each case breaks one link after binding, since `Bind` would put the link back. With no usable
// chain the solver must neither move the bones nor notify.
TEST_F(FingerSolverTest, BrokenChainIsReportedOnceAndLeftAlone) {
  struct Case {
    const char* name;
    void (*breakIt)(FingerSolver&);
    const char* expected;
  };
  const Case cases[] = {
      {"missing bone", [](FingerSolver& s) { s.bones[1].transform = nullptr; }, "bone 2 is not set"},
      {"missing tip", [](FingerSolver& s) { s.tip = nullptr; }, "the tip is not set"},
      {"bones out of order", [](FingerSolver& s) { std::swap(s.bones[1].transform, s.bones[2].transform); },
       "is not a child of bone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FingerBones finger = BuildFinger(c.name, testing::StraightRest());
    finger.Pose({10, 20, 30});
    FingerSolver solver;
    finger.Bind(solver);
    c.breakIt(solver);
    solver.IKPosition = finger.TipAt({0, 40, 40});
    int told = 0;
    solver.OnPostUpdate.Subscribe([&] { ++told; });
    // Posed again because `TipAt` left the bones resting. A known pose that is not the rest lets
    // the final check tell untouched bones from reset ones.
    finger.Pose({10, 20, 30});

    solver.Solve();
    solver.Solve();
    // Two solves but one log line, so a broken finger does not flood the log every frame. Each
    // case looks for its own text, so lines from earlier cases are not counted.
    EXPECT_EQ(log.Count(c.expected), 1);
    EXPECT_EQ(told, 0);
    // Still the 30 set above; a solve toward the goal would have moved it to about 40.
    EXPECT_NEAR(finger.Read().turns.flex2, 30.0f, kDegreeSlack) << "a broken chain must stay untouched";
  }
}

// Here the chain is whole and only the request is bad, so unlike a broken chain the bones are put
// at their defaults and listeners are told on every solve.
TEST_F(FingerSolverTest, BadLimitsOrGoalAreReportedOnceAndLeaveTheDefaults) {
  struct Case {
    const char* name;
    void (*spoil)(FingerSolver&);
    const char* expected;
  };
  const Case cases[] = {
      {"zero flex axis", [](FingerSolver& s) { s.limits.flexAxis = Vector3(0.0f); },
       "flexAxis (0, 0, 0) has no direction"},
      {"reversed range", [](FingerSolver& s) { s.limits.bone2FlexMin = 120.0f; },
       "bone2FlexMin 120 is above bone2FlexMax 110"},
      {"range past half a turn", [](FingerSolver& s) { s.limits.spreadMax = 200.0f; }, "must lie within [-180, 180]"},
      {"goal not a number", [](FingerSolver& s) { s.IKPosition.y = std::nanf(""); }, "is not a finite point"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FingerBones finger = BuildFinger(c.name, testing::StraightRest());
    FingerSolver solver;
    finger.Bind(solver);
    solver.IKPosition = finger.TipAt({0, 40, 40});
    // Must come after the goal is set, because the last case spoils that goal.
    c.spoil(solver);
    int told = 0;
    solver.OnPostUpdate.Subscribe([&] { ++told; });
    // Starts away from the defaults, so that reading 0 instead of 20 and 30 proves the solver
    // wrote the bones.
    finger.Pose({10, 20, 30});

    solver.Solve();
    solver.Solve();
    EXPECT_EQ(log.Count(c.expected), 1);
    EXPECT_EQ(told, 2) << "the bones were still set, to their defaults";
    const testing::BoneReading reading = finger.Read();
    EXPECT_NEAR(reading.turns.flex1, 0.0f, kDegreeSlack);
    EXPECT_NEAR(reading.turns.flex2, 0.0f, kDegreeSlack);
  }
}

}  // namespace
}  // namespace engine
