// The guide's pitch against distance: exponential between the snap distance
// and farDistance, flat beyond either end, and without a step anywhere.
#include <gtest/gtest.h>

#include <cmath>

#include "game/guide/guide_pitch.h"

namespace game {
namespace {

constexpr float kSnap = 0.01f;
constexpr GuidePitch kPitch{220.0f, 660.0f, 0.09f};

TEST(GuidePitchTest, EachEqualStepNearerRaisesThePitchByTheSameRatioWithoutAJump) {
  // Millimetre by millimetre from well beyond farDistance to the target.
  constexpr float kStep = 0.001f;
  const float evenRatio = std::pow(660.0f / 220.0f, kStep / (kPitch.farDistance - kSnap));
  float previous = kPitch.Hertz(0.2f, kSnap);
  for (float distance = 0.2f - kStep; distance >= 0.0f; distance -= kStep) {
    SCOPED_TRACE(distance);
    const float hertz = kPitch.Hertz(distance, kSnap);
    EXPECT_GE(hertz, previous) << "nearer is never lower";
    EXPECT_LE(hertz / previous, evenRatio * 1.001f) << "no step is larger than the even rise";
    if (distance > kSnap + kStep && distance < kPitch.farDistance - kStep) {
      EXPECT_NEAR(hertz / previous, evenRatio, 1e-3f) << "in between, the rise is even";
    }
    previous = hertz;
  }
}

TEST(GuidePitchTest, WithFarDistanceNotBeyondTheSnapDistanceTheToneIsLowOutsideAndHighWithin) {
  const GuidePitch flat{220.0f, 660.0f, kSnap};
  EXPECT_FLOAT_EQ(flat.Hertz(kSnap + 0.001f, kSnap), 220.0f);
  EXPECT_FLOAT_EQ(flat.Hertz(kSnap, kSnap), 660.0f);
  EXPECT_FLOAT_EQ(flat.Hertz(0.0f, kSnap), 660.0f);
}

}  // namespace
}  // namespace game
