// Gradients sampled at their keys, between them and outside their range.
#include "engine/math/gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

void ExpectNear(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// Red, green, blue at 0, 0.5 and 1; alpha fades in from 0.2 to 0.8. The keys
// are given out of order, as a hand-edited scene file might hold them.
class GradientTest : public ::testing::Test {
 protected:
  GradientTest() {
    gradient.SetKeys({{Color::blue, 1.0f}, {Color::red, 0.0f}, {Color::green, 0.5f}}, {{1.0f, 0.8f}, {0.0f, 0.2f}});
  }
  Gradient gradient;
};

struct Sample {
  float time;
  Color expected;
};

TEST_F(GradientTest, BlendsBetweenKeysAndHoldsTheEnds) {
  const Sample samples[] = {
      {-1.0f, {1, 0, 0, 0}},      {0.0f, {1, 0, 0, 0}},
      {0.2f, {0.6f, 0.4f, 0, 0}}, {0.25f, {0.5f, 0.5f, 0, 1.0f / 12.0f}},
      {0.5f, {0, 1, 0, 0.5f}},    {0.75f, {0, 0.5f, 0.5f, 0.9166667f}},
      {0.8f, {0, 0.4f, 0.6f, 1}}, {1.0f, {0, 0, 1, 1}},
      {3.0f, {0, 0, 1, 1}},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(::testing::Message() << "t = " << s.time);
    ExpectNear(gradient.Evaluate(s.time), s.expected);
  }
}

TEST_F(GradientTest, FixedTakesTheFirstKeyAtOrAfterTheTime) {
  gradient.mode = GradientMode::Fixed;
  const Sample samples[] = {
      {-1.0f, {1, 0, 0, 0}}, {0.0f, {1, 0, 0, 0}}, {0.1f, {0, 1, 0, 0}},  {0.2f, {0, 1, 0, 0}},
      {0.25f, {0, 1, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {0.51f, {0, 0, 1, 1}}, {3.0f, {0, 0, 1, 1}},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(::testing::Message() << "t = " << s.time);
    ExpectNear(gradient.Evaluate(s.time), s.expected);
  }
}

TEST_F(GradientTest, KeepsItsKeysSortedByTime) {
  ASSERT_EQ(gradient.colorKeys().size(), 3u);
  EXPECT_EQ(gradient.colorKeys()[0].time, 0.0f);
  EXPECT_EQ(gradient.colorKeys()[1].time, 0.5f);
  EXPECT_EQ(gradient.colorKeys()[2].time, 1.0f);
  EXPECT_EQ(gradient.alphaKeys()[0].time, 0.2f);
}

TEST_F(GradientTest, RejectsATimeThatIsNotANumberAndKeepsItsKeys) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  try {
    gradient.SetKeys({{Color::white, 0.0f}}, {{1.0f, 0.0f}, {0.5f, nan}});
    FAIL() << "expected std::invalid_argument";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("alpha key 1"), std::string::npos) << error.what();
  }
  EXPECT_EQ(gradient.colorKeys().size(), 3u);
  EXPECT_THROW(gradient.colorKeys({{Color::white, std::numeric_limits<float>::infinity()}}), std::invalid_argument);
  // Sampling at NaN reads the first key rather than running off the end.
  ExpectNear(gradient.Evaluate(nan), {1, 0, 0, 0});
}

TEST(GradientDefaultsTest, MissingKeysReadAsWhiteAndOpaque) {
  Gradient gradient;
  EXPECT_EQ(gradient.Evaluate(0.3f), Color::white);

  gradient.alphaKeys({{0.25f, 0.0f}});
  EXPECT_EQ(gradient.Evaluate(0.3f), (Color{1, 1, 1, 0.25f}));

  // A colour key's own alpha does not leak into the result.
  gradient.SetKeys({{Color{0.2f, 0.4f, 0.6f, 0.0f}, 0.5f}}, {});
  EXPECT_EQ(gradient.Evaluate(0.0f), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

}  // namespace
}  // namespace engine
