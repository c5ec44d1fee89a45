// Easing curves: where they start, where they end, and their shape between.
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Samples Evaluate at both ends of each listed curve, at chosen points between, and outside 0 to
// 1. The list is kept by hand, so a new Ease gets its end points checked only once it is added
// here.
constexpr Ease kEveryEase[] = {
    Ease::Linear,   Ease::InQuad,     Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
    Ease::OutCubic, Ease::InOutCubic, Ease::InSine,    Ease::OutSine,   Ease::InOutSine,
    Ease::InBack,   Ease::OutBack,    Ease::InOutBack, Ease::OutBounce, Ease::OutElastic,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (const Ease ease : kEveryEase) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f);
  }
}

TEST(EaseTest, CurvesHaveTheirShapeInBetween) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // An Out curve is its In curve turned round, 1 - In(1 - t): OutCubic at 0.5 gives 1 - 0.125 =
  // 0.875. InOutQuad joins two half-size parabolas, 2 * 0.25 * 0.25 = 0.125 at a quarter and 1 -
  // 0.125 at three quarters.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutSine, 0.25f, (1.0f - std::cos(0.25f * 3.14159265f)) / 2.0f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      // The Back curves pull past their ends: behind the start, beyond the end.
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseTest, ProgressOutsideZeroToOneIsClamped) {
  // Exact equality holds because both calls evaluate the curve at t = 1. Without the clamp, InQuad
  // at -2 would give 4.
  EXPECT_EQ(Evaluate(Ease::OutBack, 1.5f), Evaluate(Ease::OutBack, 1.0f));
  EXPECT_EQ(Evaluate(Ease::InQuad, -2.0f), 0.0f);
}

}  // namespace
}  // namespace engine
