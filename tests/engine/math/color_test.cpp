// Colours: blending, arithmetic and the 8-bit form.
#include "engine/math/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Compares channel by channel, so a failure names the channel that is off.
void ExpectNear(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-6f);
  EXPECT_NEAR(actual.g, expected.g, 1e-6f);
  EXPECT_NEAR(actual.b, expected.b, 1e-6f);
  EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

TEST(ColorTest, LerpClampsAndLerpUnclampedDoesNot) {
  const Color from{0.2f, 0.4f, 0.6f, 0.0f};
  const Color to{1.0f, 0.0f, 0.6f, 1.0f};
  struct Case {
    float t;
    Color clamped;
    Color unclamped;
  };
  // At t = 2 the unclamped red is 0.2 + 0.8 * 2 = 1.8 and green is 0.4 - 0.4 * 2 = -0.4, so
  // results may leave the range 0 to 1. Blue is 0.6 at both ends and must stay there for each t.
  const Case cases[] = {
      {0.0f, from, from},
      {1.0f, to, to},
      {0.5f, {0.6f, 0.2f, 0.6f, 0.5f}, {0.6f, 0.2f, 0.6f, 0.5f}},
      {2.0f, to, {1.8f, -0.4f, 0.6f, 2.0f}},
      {-1.0f, from, {-0.6f, 0.8f, 0.6f, -1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "t = " << c.t);
    ExpectNear(Color::Lerp(from, to, c.t), c.clamped);
    ExpectNear(Color::LerpUnclamped(from, to, c.t), c.unclamped);
  }
  // The ends are hit exactly, so a finished fade compares equal to its target.
  EXPECT_EQ(Color::Lerp(from, to, 1.0f), to);
}

TEST(ColorTest, ArithmeticWorksChannelByChannel) {
  // These values and their results are sums of powers of two, exact in a float, which is why the
  // checks can use equality instead of a tolerance.
  const Color a{0.5f, 0.25f, 1.0f, 0.5f};
  const Color b{0.25f, 0.5f, 0.5f, 1.0f};
  EXPECT_EQ(a + b, (Color{0.75f, 0.75f, 1.5f, 1.5f}));
  EXPECT_EQ(a - b, (Color{0.25f, -0.25f, 0.5f, -0.5f}));
  EXPECT_EQ(a * b, (Color{0.125f, 0.125f, 0.5f, 0.5f}));
  EXPECT_EQ(a * 2.0f, (Color{1.0f, 0.5f, 2.0f, 1.0f}));
  EXPECT_EQ(2.0f * a, a * 2.0f);
  EXPECT_EQ(a / 2.0f, (Color{0.25f, 0.125f, 0.5f, 0.25f}));
  EXPECT_NE(a, b);
  EXPECT_EQ((Color{1, 1, 1}), Color::white);  // alpha defaults to opaque
}

TEST(ColorTest, EveryByteSurvivesTheRoundTrip) {
  for (int value = 0; value <= 255; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    const Color32 bytes{byte, byte, byte, byte};
    EXPECT_EQ(Color::FromColor32(bytes).ToColor32(), bytes) << "byte " << value;
  }
}

TEST(ColorTest, ConvertsToBytesRoundedAndClamped) {
  struct Case {
    Color color;
    Color32 expected;
  };
  // A channel is clamped, scaled by 255 and rounded: 0.5 gives 127.5 and becomes 128, while 0.002
  // gives 0.51 and becomes 1, where truncation would give 0.
  const Case cases[] = {
      {Color::white, {255, 255, 255, 255}},
      {Color::clear, {0, 0, 0, 0}},
      {{-0.5f, 1.5f, 0.5f, 1.0f}, {0, 255, 128, 255}},
      {{0.2f, 0.6f, 0.003f, 0.002f}, {51, 153, 1, 1}},
  };
  for (const Case& c : cases) {
    const Color32 actual = c.color.ToColor32();
    // The casts make the channels print as numbers; a std::uint8_t would be streamed as a
    // character.
    EXPECT_EQ(actual, c.expected) << "got " << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
                                  << int(actual.a);
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(ColorTest, HueSaturationAndValueGoThereAndBack) {
  struct Case {
    Color rgb;
    float hue, saturation, value;
  };
  // Hue is a fraction of a full turn. In the fourth row red is the largest channel, so the hue is
  // (0 - 0.6) / 1 / 6 = -0.1, which wraps to 0.9. For the sky, the spread is 0.93 - 0.36 = 0.57,
  // so the saturation is 0.57 / 0.93 = 0.6129.
  const Case cases[] = {
      {{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f, 1.0f, 1.0f},               // red
      {{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f / 3.0f, 1.0f, 1.0f},        // green
      {{0.0f, 0.0f, 0.5f, 1.0f}, 2.0f / 3.0f, 1.0f, 0.5f},        // a dark blue
      {{1.0f, 0.0f, 0.6f, 1.0f}, 0.9f, 1.0f, 1.0f},               // past magenta, the wheel's last tenth
      {{0.5f, 0.5f, 0.5f, 1.0f}, 0.0f, 0.0f, 0.5f},               // a grey: no hue, no saturation
      {{0.36f, 0.62f, 0.93f, 1.0f}, 0.5906433f, 0.6129032f, 0.93f},  // the game's sky
  };
  for (const Case& c : cases) {
    // Starting outside the valid range exposes an output that was left unwritten, notably the hue
    // of the grey, which must be set to 0.
    float h = -1.0f, s = -1.0f, v = -1.0f;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.hue, 1e-5f) << c.rgb.r << " " << c.rgb.g << " " << c.rgb.b;
    EXPECT_NEAR(s, c.saturation, 1e-5f);
    EXPECT_NEAR(v, c.value, 1e-5f);
    const Color back = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
    EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
    EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
  }
  // The hue goes round the wheel: 1.4 is 0.4.
  const Color round = Color::HSVToRGB(1.4f, 1.0f, 1.0f);
  // Hue 0.4 lies between green at 1/3 and cyan at 1/2, so green is 1 and blue is 0.4.
  const Color once = Color::HSVToRGB(0.4f, 1.0f, 1.0f);
  EXPECT_NEAR(round.g, once.g, 1e-5f);
  EXPECT_NEAR(round.b, once.b, 1e-5f);
}

}  // namespace
}  // namespace engine
