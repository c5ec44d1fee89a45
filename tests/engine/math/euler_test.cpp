// Euler angles: the order z, then x, then y, and the way back to angles.
#include "engine/math/euler.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kVectorTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kVectorTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two quaternions are the same rotation when they move every axis alike
// (q and -q included), whatever their angles read.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
  for (const Vector3 axis : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}) {
    SCOPED_TRACE(::testing::Message() << "axis (" << axis.x << ", " << axis.y << ", " << axis.z << ")");
    ExpectNear(actual * axis, expected * axis);
  }
}

// Angles compared on the circle, so 359.99998 and 0 are neighbours.
void ExpectSameAngles(const Vector3& actual, const Vector3& expected) {
  for (int i = 0; i < 3; ++i) {
    const float difference = std::remainder(actual[i] - expected[i], 360.0f);
    EXPECT_NEAR(difference, 0.0f, 1e-3f) << "angle " << i << " is " << actual[i] << ", expected " << expected[i];
  }
}

void ExpectInRange(const Vector3& angles) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(angles[i], 0.0f) << "angle " << i;
    EXPECT_LT(angles[i], 360.0f) << "angle " << i;
  }
}

struct RotatedVector {
  Vector3 degrees;
  Vector3 input;
  Vector3 expected;
};

TEST(EulerTest, AppliesZThenXThenY) {
  // The combined rows would each come out differently in any other order.
  const RotatedVector cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},  // z before y
      {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},                                       // x before y
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},                                        // z before x
      {{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},                                       // the default camera looks down -z...
      {{0, 180, 0}, {1, 0, 0}, {-1, 0, 0}},                                       // ...with world -x on its right
  };
  for (const RotatedVector& c : cases) {
    SCOPED_TRACE(::testing::Message() << "euler (" << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z << ")");
    ExpectNear(EulerToQuaternion(c.degrees) * c.input, c.expected);
  }
}

TEST(EulerTest, UniqueAnglesComeBackAsGiven) {
  // Pitch within [0, 90) or (270, 360): the angles of such a rotation are unique.
  const Vector3 cases[] = {
      {0, 0, 0},     {10, 20, 30}, {45, 270, 315}, {300, 10, 200},         {89, 45, 10},
      {271, 359, 1}, {0, 180, 0},  {30, 0, 180},   {359.5f, 0.5f, 180.5f},
  };
  for (const Vector3& degrees : cases) {
    SCOPED_TRACE(::testing::Message() << "euler (" << degrees.x << ", " << degrees.y << ", " << degrees.z << ")");
    const Vector3 back = QuaternionToEuler(EulerToQuaternion(degrees));
    ExpectInRange(back);
    ExpectSameAngles(back, degrees);
  }
}

TEST(EulerTest, OtherAnglesComeBackAsTheSameRotationWithinRange) {
  const Vector3 cases[] = {
      {120, 30, 40}, {180, 0, 0}, {-10, 370, 720}, {200, -90, 45}, {0, -1e-6f, 0}, {-1e-5f, 0, -1e-5f},
  };
  for (const Vector3& degrees : cases) {
    SCOPED_TRACE(::testing::Message() << "euler (" << degrees.x << ", " << degrees.y << ", " << degrees.z << ")");
    const Quaternion rotation = EulerToQuaternion(degrees);
    const Vector3 back = QuaternionToEuler(rotation);
    ExpectInRange(back);
    EXPECT_TRUE(back.x <= 90.0f || back.x >= 270.0f) << "pitch " << back.x;
    ExpectSameRotation(EulerToQuaternion(back), rotation);
  }
}

TEST(EulerTest, GimbalLockPutsTheWholeTurnInY) {
  struct Case {
    Vector3 degrees;
    Vector3 expected;
  };
  // At pitch +90 a roll turns against the heading, at -90 with it.
  const Case cases[] = {
      {{90, 30, 40}, {90, 350, 0}},
      {{270, 30, 40}, {270, 70, 0}},
      {{90, 0, 0}, {90, 0, 0}},
      {{-90, 200, 0}, {270, 200, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "euler (" << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z << ")");
    const Quaternion rotation = EulerToQuaternion(c.degrees);
    const Vector3 back = QuaternionToEuler(rotation);
    ExpectSameAngles(back, c.expected);
    EXPECT_EQ(back.z, 0.0f);
    ExpectSameRotation(EulerToQuaternion(back), rotation);
  }
}

TEST(EulerTest, ReadsAnUnnormalisedQuaternionAsItsRotation) {
  const Quaternion rotation = EulerToQuaternion({10, 20, 30});
  ExpectSameAngles(QuaternionToEuler(rotation * 3.0f), {10, 20, 30});
  ExpectSameAngles(QuaternionToEuler(-rotation), {10, 20, 30});
}

}  // namespace
}  // namespace engine
