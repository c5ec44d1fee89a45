// The sky's new hues at a restart: each colour turned 0.3 to 0.7 round the
// wheel with its saturation and value kept, blended in over two seconds after
// a second's wait, and a grey left grey.
#include "game/skins/sky.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sky_gradient.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Color;

// Measures how the sky's two gradient colours change hue on a restart. Hue and TurnBetween express
// angles as fractions of the wheel. One test calls Sky::TurnHue directly; the other puts a Sky
// beside a SkyGradient on one object, starts the OnGameRestart coroutine by hand and steps time
// through the wait, the blend and its end. The final colours are compared with the targets the Sky
// holds, and their turn with its limits.
float Hue(const Color& color) {
  float hue = 0.0f, saturation = 0.0f, value = 0.0f;
  Color::RGBToHSV(color, hue, saturation, value);
  return hue;
}

// How far round the wheel `to` lies from `from`, in [0, 1).
float TurnBetween(const Color& from, const Color& to) {
  // From hue 0.9 to 0.4 the difference is -0.5; adding a whole turn gives 0.5.
  const float turn = Hue(to) - Hue(from);
  return turn < 0.0f ? turn + 1.0f : turn;
}

TEST(SkyHueTest, TurnsRoundTheWheelAndLeavesAGreyGrey) {
  const Color late = Color::HSVToRGB(0.9f, 0.6f, 0.8f);
  EXPECT_NEAR(Hue(Sky::TurnHue(late, 0.5f)), 0.4f, 1e-5f) << "0.9 and half a turn is 0.4";
  const Color grey{0.4f, 0.4f, 0.4f, 0.5f};
  const Color turned = Sky::TurnHue(grey, 0.5f);
  EXPECT_NEAR(turned.r, 0.4f, 1e-6f);
  EXPECT_NEAR(turned.g, 0.4f, 1e-6f);
  EXPECT_NEAR(turned.b, 0.4f, 1e-6f);
  // The grey went in with an alpha of 0.5, so TurnHue returns an opaque colour whatever it is
  // given.
  EXPECT_EQ(turned.a, 1.0f);
}

class SkyTest : public engine::testing::EngineTest {};

TEST_F(SkyTest, ARestartBlendsToNewHuesAfterASecondOverTwo) {
  engine::SkyGradient* gradient = nullptr;
  Sky* sky = nullptr;
  const Color top{0.36f, 0.62f, 0.93f, 1.0f};
  const Color bottom{0.78f, 0.9f, 1.0f, 1.0f};
  LoadTestScene([&](engine::Scene&) {
    engine::GameObject& object = engine::GameObject::Create("Sky");
    gradient = &object.AddComponent<engine::SkyGradient>();
    gradient->topColor = top;
    gradient->bottomColor = bottom;
    sky = &object.AddComponent<Sky>();
  });
  sky->StartCoroutine(sky->OnGameRestart());
  StepSeconds(Sky::CHANGE_DELAY * 0.9);
  EXPECT_EQ(gradient->topColor, top) << "nothing moves in the first second";

  // The last tenth of the wait and then half the blend, which lands in the middle of it.
  StepSeconds(Sky::CHANGE_DELAY * 0.1 + Sky::CHANGE_DURATION * 0.5);
  EXPECT_NE(gradient->topColor, top) << "halfway, the blend is under way";

  // Runs 0.1 s past the end, so the exact comparisons below see the finished blend.
  StepSeconds(Sky::CHANGE_DURATION * 0.5 + 0.1);
  EXPECT_EQ(gradient->topColor, sky->targetTopColor);
  EXPECT_EQ(gradient->bottomColor, sky->targetBottomColor);
  for (const auto& [from, to] : {std::pair{top, gradient->topColor}, std::pair{bottom, gradient->bottomColor}}) {
    const float turn = TurnBetween(from, to);
    // The small margin covers the rounding of the trip from RGB to HSV and back.
    EXPECT_GE(turn, Sky::HUE_TURN_MIN - 1e-4f);
    EXPECT_LE(turn, Sky::HUE_TURN_MAX + 1e-4f);
    float h = 0.0f, s0 = 0.0f, v0 = 0.0f, s1 = 0.0f, v1 = 0.0f;
    Color::RGBToHSV(from, h, s0, v0);
    Color::RGBToHSV(to, h, s1, v1);
    EXPECT_NEAR(s1, s0, 1e-4f) << "the saturation is kept";
    EXPECT_NEAR(v1, v0, 1e-4f) << "the value is kept";
  }
}

}  // namespace
}  // namespace game
