// The scalar, vector and rotation helpers, a table per family.
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The tolerance absorbs the rounding of trigonometry and square roots; results that must be exact
// are compared with EXPECT_EQ instead.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- Scalars ---------------------------------------------------------------

TEST(MathfTest, RoundsHalvesToEven) {
  struct Case {
    float value;
    int expected;
  };
  // Only exact ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, but 2.5001 gives 3.
  // 16777216 is 2 to the 24th, the end of the range in which a float holds each whole number.
  const Case cases[] = {
      {2.5f, 2},  {3.5f, 4},    {-2.5f, -2},  {-3.5f, -4},    {0.5f, 0}, {1.5f, 2},
      {-0.5f, 0}, {2.4999f, 2}, {2.5001f, 3}, {-2.5001f, -3}, {7.0f, 7}, {16777216.0f, 16777216},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToInt(c.value), c.expected) << "RoundToInt(" << c.value << ")";
    // Floating-point equality treats -0 and 0 alike, so either is accepted for -0.5.
    EXPECT_EQ(Round(c.value), static_cast<float>(c.expected)) << "Round(" << c.value << ")";
  }
}

TEST(MathfTest, IntegerConversionsSaturateInsteadOfOverflowing) {
  struct Case {
    float value;
    int round;
    int floor;
    int ceil;
  };
  // Converting a float outside the range of int is undefined in C++, so the helpers must limit the
  // value before the cast. NaN compares false with any bound and therefore needs its own answer,
  // which is 0.
  const Case cases[] = {
      {-0.5f, 0, -1, 0},
      {0.2f, 0, 0, 1},
      {-1.7f, -2, -2, -1},
      {1e20f, INT_MAX, INT_MAX, INT_MAX},
      {-1e20f, INT_MIN, INT_MIN, INT_MIN},
      {std::numeric_limits<float>::infinity(), INT_MAX, INT_MAX, INT_MAX},
      {kNaN, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToInt(c.value), c.round) << "RoundToInt(" << c.value << ")";
    EXPECT_EQ(FloorToInt(c.value), c.floor) << "FloorToInt(" << c.value << ")";
    EXPECT_EQ(CeilToInt(c.value), c.ceil) << "CeilToInt(" << c.value << ")";
  }
}

TEST(MathfTest, InterpolatesAndFindsTheFraction) {
  struct Case {
    float a, b, t;
    float lerp, unclamped;
  };
  // With t = -1 the unclamped result runs past the start to -10, while the clamped one stays at 0.
  // Equal ends must give back their value without drift, because the comparison is exact.
  const Case cases[] = {
      {0, 10, 0.5f, 5, 5},
      {0, 10, -1, 0, -10},
      {0, 10, 2, 10, 20},
      {10, 0, 0.25f, 7.5f, 7.5f},
      {0.1f, 0.7f, 1, 0.7f, 0.7f},  // the far end exactly, not one rounding off
      {0.3f, 0.3f, 0.6f, 0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lerp(c.a, c.b, c.t), c.lerp) << "Lerp(" << c.a << ", " << c.b << ", " << c.t << ")";
    EXPECT_EQ(LerpUnclamped(c.a, c.b, c.t), c.unclamped)
        << "LerpUnclamped(" << c.a << ", " << c.b << ", " << c.t << ")";
  }

  struct Fraction {
    float a, b, value, expected;
  };
  // Reversed ends work too: (2.5 - 10) / (0 - 10) = 0.75. With equal ends the division would be by
  // zero, so the fraction is 0 wherever the value lies.
  const Fraction fractions[] = {
      {0, 10, 5, 0.5f}, {10, 0, 2.5f, 0.75f}, {0, 10, -5, 0}, {0, 10, 15, 1}, {3, 3, 3, 0}, {3, 3, 100, 0},
  };
  for (const Fraction& f : fractions)
    EXPECT_EQ(InverseLerp(f.a, f.b, f.value), f.expected)
        << "InverseLerp(" << f.a << ", " << f.b << ", " << f.value << ")";
}

TEST(MathfTest, MovesTowardsWithoutOvershooting) {
  struct Case {
    float current, target, maxDelta, expected;
  };
  // The step is a distance whatever the direction, so 10 towards 0 by 3 gives 7. In the last row
  // the step of 8 equals the distance and lands on the target.
  const Case cases[] = {{0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 3, 7}, {5, 5, 1, 5}, {-2, -10, 8, -10}};
  for (const Case& c : cases)
    EXPECT_EQ(MoveTowards(c.current, c.target, c.maxDelta), c.expected)
        << "MoveTowards(" << c.current << ", " << c.target << ", " << c.maxDelta << ")";
}

TEST(MathfTest, WrapsRepeatsAndPingPongs) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // Repeat has the period length, PingPong twice that. For t = 4 and length 3, Repeat gives 4 - 3
  // = 1 and PingPong gives 3 - 1 = 2, already on the way back. For t = -1, Repeat gives 2, and
  // PingPong gives 1 as it does for t = 5. At t = 3 Repeat is back at 0 while PingPong is at its
  // peak.
  const Case cases[] = {
      {0, 3, 0, 0}, {1, 3, 1, 1}, {7, 3, 1, 1}, {-1, 3, 2, 1}, {4, 3, 1, 2}, {6, 3, 0, 0}, {3, 3, 0, 3},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Repeat(c.t, c.length), c.repeat, 1e-6f) << "Repeat(" << c.t << ", " << c.length << ")";
    EXPECT_NEAR(PingPong(c.t, c.length), c.pingPong, 1e-6f) << "PingPong(" << c.t << ", " << c.length << ")";
  }
  // A tiny negative t would round to the length itself, which is outside the range.
  EXPECT_LT(Repeat(-1e-8f, 360.0f), 360.0f);
  // A zero length leaves no range to wrap into; the result is 0, not the NaN a plain remainder
  // would give.
  EXPECT_EQ(Repeat(5.0f, 0.0f), 0.0f);
}

TEST(MathfTest, TurnsTheShortWayRound) {
  struct Case {
    float current, target, delta;
  };
  // The difference lies above -180 and up to 180 inclusive, so a half turn reads as +180 from
  // either side. 181 is shorter the other way, hence -179, and from 720 to 45 the whole turns drop
  // out.
  const Case cases[] = {
      {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, 180}, {720, 45, 45}, {30, 30, 0}, {0, 181, -179},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(DeltaAngle(c.current, c.target), c.delta, 1e-4f)
        << "DeltaAngle(" << c.current << ", " << c.target << ")";

  // The result is not wrapped: 350 + 20 * 0.5 is 360 rather than 0, and the clamped case below
  // ends at 10 - 20 = -10 rather than 350.
  EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
  EXPECT_NEAR(LerpAngle(10, 350, 0.25f), 5.0f, 1e-4f);
  EXPECT_NEAR(LerpAngle(10, 350, 3.0f), -10.0f, 1e-4f);  // t clamped to the target
}

TEST(MathfTest, ComparesApproximatelyAndSigns) {
  struct Case {
    float a, b;
    bool expected;
  };
  // The tolerance grows with the size of the numbers: a gap of 0.5 passes at a million, but 1e-7
  // already fails beside 0.
  const Case cases[] = {
      {1, 1 + 1e-7f, true}, {1, 1.001f, false}, {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 5, false}, {0, 0, true},
      {0, 1e-7f, false},    {-3, 3, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Approximately(c.a, c.b), c.expected) << "Approximately(" << c.a << ", " << c.b << ")";

  // Zero counts as positive, also when written as -0, so Sign does not return 0 for it.
  EXPECT_EQ(Sign(0.0f), 1.0f);
  EXPECT_EQ(Sign(-0.0f), 1.0f);
  EXPECT_EQ(Sign(2.0f), 1.0f);
  EXPECT_EQ(Sign(-1e-30f), -1.0f);
}

// ---- Vectors ---------------------------------------------------------------

TEST(MathfTest, NormalizesButLeavesZeroAlone) {
  ExpectNear(Normalize(Vector3(3, 4, 0)), {0.6f, 0.8f, 0});
  EXPECT_EQ(Normalize(Vector3(0.0f)), Vector3(0.0f));
  // A length this small is treated as zero rather than stretched to a unit vector.
  EXPECT_EQ(Normalize(Vector3(1e-9f, 0, 0)), Vector3(0.0f));
  EXPECT_EQ(Normalize(Vector2(0.0f)), Vector2(0.0f));
  EXPECT_NEAR(glm::length(Normalize(Vector2(-5, 12))), 1.0f, 1e-6f);
}

TEST(MathfTest, MeasuresVectors) {
  EXPECT_FLOAT_EQ(Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5.0f);
  EXPECT_FLOAT_EQ(Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
  EXPECT_FLOAT_EQ(SqrMagnitude(Vector3(1, 2, 2)), 9.0f);
  ExpectNear(Vector3Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3});
  // t = 7 is clamped, so the result is the target itself.
  ExpectNear(Vector3Lerp({0, 0, 0}, {2, 4, 6}, 7.0f), {2, 4, 6});

  struct Case {
    Vector3 from, to;
    float degrees;
  };
  // Lengths do not affect the angle, and a zero vector gives 0 rather than NaN. In the last row
  // the cosine differs from 1 by about 5e-9, which a float cannot hold, so acos of it would read 0
  // instead of 0.0057 degrees.
  const Case angles[] = {
      {{1, 0, 0}, {0, 1, 0}, 90}, {{1, 0, 0}, {-2, 0, 0}, 180}, {{0, 0, 3}, {0, 0, 1}, 0},
      {{1, 0, 0}, {1, 1, 0}, 45}, {{0, 0, 0}, {1, 0, 0}, 0},    {{1, 0, 0}, {1, 1e-4f, 0}, 0.0057296f},
  };
  for (const Case& c : angles) EXPECT_NEAR(Angle(c.from, c.to), c.degrees, 1e-4f);

  // A normal that is not unit length must not scale what is removed.
  ExpectNear(ProjectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3});
  // A zero normal names no plane, so nothing is removed and there is no division by its squared
  // length.
  ExpectNear(ProjectOnPlane({1, 2, 3}, {0, 0, 0}), {1, 2, 3});
}

// ---- Rotations -------------------------------------------------------------

TEST(MathfTest, LooksAlongTheGivenForward) {
  struct Case {
    Vector3 forward, up;
    Vector3 expectedRight;
  };
  // Right is the unit vector along the cross product of up and forward. In the last row (1, 1, 0)
  // x (0, 0, 1) = (1, -1, 0), which scales to 0.7071 and -0.7071.
  const Case cases[] = {
      {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
      {{0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},  // turned round: world -x is on the right
      {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
      {{0, 0, 5}, {0, 3, 0}, {1, 0, 0}},  // lengths do not matter
      {{0, 0, 1}, {1, 1, 0}, {0.70710678f, -0.70710678f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "forward (" << c.forward.x << ", " << c.forward.y << ", " << c.forward.z
                                      << ")");
    const Quaternion look = LookRotation(c.forward, c.up);
    ExpectNear(look * Vector3(0, 0, 1), glm::normalize(c.forward));
    ExpectNear(look * Vector3(1, 0, 0), c.expectedRight);
    // The given up need not be perpendicular to forward, so the rotated up axis only has to lean
    // to the same side.
    EXPECT_GT(glm::dot(look * Vector3(0, 1, 0), c.up), 0.0f);
  }
}

TEST(MathfTest, LookRotationSurvivesDegenerateDirections) {
  // A zero forward gives no direction to look in; the z axis then stays where it is.
  ExpectNear(LookRotation({0, 0, 0}) * Vector3(0, 0, 1), {0, 0, 1});
  // Forward along up, and a zero up: forward is still reached, with no NaN.
  for (const auto& [forward, up] :
       {std::pair{Vector3(0, 1, 0), Vector3(0, 1, 0)}, std::pair{Vector3(0, -2, 0), Vector3(0, 1, 0)},
        std::pair{Vector3(1, 0, 0), Vector3(0, 0, 0)}}) {
    const Quaternion look = LookRotation(forward, up);
    ExpectNear(look * Vector3(0, 0, 1), glm::normalize(forward));
    // NaN fails this check as well, so it also catches a division by a zero cross product.
    EXPECT_NEAR(glm::length(look), 1.0f, 1e-5f);
  }
}

TEST(MathfTest, TurnsFromOneDirectionToAnother) {
  struct Case {
    Vector3 from, to;
  };
  // For opposite directions the cross product is zero and gives no axis, so some perpendicular one
  // has to be chosen; the second and third rows need that. Equal directions need no turn at all.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {-1, 0, 0}}, {{0, 0, 1}, {0, 0, -3}},
      {{0, 2, 0}, {1, 1, 1}}, {{1, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) ExpectNear(FromToRotation(c.from, c.to) * glm::normalize(c.from), glm::normalize(c.to));
  EXPECT_EQ(FromToRotation({0, 0, 0}, {1, 0, 0}), kIdentityRotation);

  // The axis is normalised first; used at length 2 it would not give a pure rotation.
  ExpectNear(AngleAxis(90, {0, 2, 0}) * Vector3(0, 0, 1), {1, 0, 0});
  EXPECT_EQ(AngleAxis(90, {0, 0, 0}), kIdentityRotation);
}

TEST(MathfTest, MeasuresAndInterpolatesRotations) {
  const Quaternion quarterTurn = AngleAxis(90, {0, 1, 0});
  struct Case {
    Quaternion a, b;
    float degrees;
  };
  // A rotation of 350 degrees is measured the short way, as 10. Negating a quaternion leaves its
  // rotation unchanged, so the sign must not count as distance.
  const Case cases[] = {
      {kIdentityRotation, quarterTurn, 90},
      {quarterTurn, -quarterTurn, 0},  // the same rotation, written twice
      {kIdentityRotation, AngleAxis(350, {0, 1, 0}), 10},
      {kIdentityRotation, AngleAxis(0.01f, {1, 0, 0}), 0.01f},  // too small for acos of the dot
      {AngleAxis(30, {1, 0, 0}), AngleAxis(-30, {1, 0, 0}), 60},
  };
  // The tolerance is a tenth of the smallest angle in the table, so 0.01 degrees read as 0 would
  // fail.
  for (const Case& c : cases) EXPECT_NEAR(QuaternionAngle(c.a, c.b), c.degrees, 1e-3f);

  ExpectNear(Slerp(kIdentityRotation, quarterTurn, 0.5f) * Vector3(0, 0, 1), {0.70710678f, 0, 0.70710678f});
  ExpectNear(Slerp(kIdentityRotation, quarterTurn, 4.0f) * Vector3(0, 0, 1), {1, 0, 0});
  // The short way from identity to -270° (= +90°) passes through +45°.
  ExpectNear(Slerp(kIdentityRotation, AngleAxis(-270, {0, 1, 0}), 0.5f) * Vector3(0, 0, 1),
             {0.70710678f, 0, 0.70710678f});

  // A step of 30 degrees covers 30 of the 90, a step of 200 stops at the target, and a step of -5
  // stays put instead of turning away.
  EXPECT_NEAR(QuaternionAngle(RotateTowards(kIdentityRotation, quarterTurn, 30), kIdentityRotation), 30.0f, 1e-3f);
  EXPECT_NEAR(QuaternionAngle(RotateTowards(kIdentityRotation, quarterTurn, 200), quarterTurn), 0.0f, 1e-3f);
  EXPECT_NEAR(QuaternionAngle(RotateTowards(kIdentityRotation, quarterTurn, -5), kIdentityRotation), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
