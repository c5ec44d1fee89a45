// The match meter: what one value does to the slider, its fill colour and
// the thumbs-up icon, and how the gauge follows the game manager's progress.
#include "game/shadow/progress_gauge.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/core/async_event_extensions.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using Mode = GameManager::ProgressUpdateMode;
using engine::Color;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The scene has no content: no figure plays, so the gauge hears only the
// progress each test announces.
class ProgressGaugeTest : public GameFlowTest {
 protected:
  // The mode is set on the manager before the gauge is added and started, because whether the
  // gauge animates depends on it.
  void BuildGauge(Mode mode) {
    BuildScene([&](GameManager& m) {
      m.progressUpdate = mode;
      engine::GameObject& object = engine::GameObject::Create("Gauge");
      slider = &object.AddComponent<engine::Slider>();
      engine::GameObject& fill = engine::GameObject::Create("Fill", object.transform());
      fillImage = &fill.AddComponent<engine::Image>();
      // The gauge is handed the icon directly but not the fill image; this link is what ties that
      // image to the slider.
      slider->fillRect(&engine::RectTransform::Of(fill));
      thumbsUp = &engine::GameObject::Create("ThumbsUp", object.transform()).AddComponent<engine::Image>();
      gauge = &object.AddComponent<ProgressGauge>();
      gauge->thumbsUp = thumbsUp;
      // Red at a full match, blue at none.
      gauge->colors.SetKeys({{Color::red, 0.0f}, {Color::blue, 1.0f}}, {});
    });
    Step();  // the gauge starts
  }

  // One axis is enough here because the icon is scaled evenly, which the value cases check on the
  // whole vector.
  float ThumbsUpScale() const { return thumbsUp->transform().localScale().x; }

  engine::Slider* slider = nullptr;
  engine::Image* fillImage = nullptr;
  engine::Image* thumbsUp = nullptr;
  ProgressGauge* gauge = nullptr;
};

struct ValueCase {
  const char* name;
  float value;
  float slider;     // kept within the slider's range, 0 to 1
  Color fill;       // the gradient at 1 − value
  float thumbsUp;   // the icon's grey, black to white
  float scale;      // 1 + 0.5 × min(value², 1)
};

class GaugeValueTest : public ProgressGaugeTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(GaugeValueTest, SetsTheSliderTheFillColourAndTheIcon) {
  const ValueCase& c = GetParam();
  BuildGauge(Mode::OnEveryFrame);
  // Takes effect without a Step, even for values outside 0 to 1.
  gauge->SetValue(c.value);
  EXPECT_FLOAT_EQ(gauge->GetValue(), c.slider);
  EXPECT_EQ(fillImage->color, c.fill);
  EXPECT_EQ(thumbsUp->color, (Color{c.thumbsUp, c.thumbsUp, c.thumbsUp, 1.0f}));
  EXPECT_EQ(thumbsUp->transform().localScale(), engine::Vector3(c.scale));
  // Comparing the two truths checks both directions: the warning must appear for NaN and must be
  // absent for the other values.
  EXPECT_EQ(log.Contains(engine::log::Level::Warning, "value is NaN"), std::isnan(c.value));
}

// The slider, colour and grey follow the value kept within 0 to 1, but the scale follows the raw
// value. So -0.5 gives an empty blue bar and a black icon, yet its square, 0.25, still makes the
// scale 1 + 0.5 × 0.25 = 1.125. For 1.5 the square, 2.25, is capped at 1, which stops the icon at
// 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, GaugeValueTest,
    ::testing::Values(ValueCase{"NoMatch", 0.0f, 0.0f, Color::blue, 0.0f, 1.0f},
                      ValueCase{"FullMatch", 1.0f, 1.0f, Color::red, 1.0f, 1.5f},
                      // The icon swells with the square of the value.
                      ValueCase{"Half", 0.5f, 0.5f, Color{0.5f, 0.0f, 0.5f, 1.0f}, 0.5f, 1.125f},
                      ValueCase{"BelowZeroStillSwells", -0.5f, 0.0f, Color::blue, 0.0f, 1.125f},
                      ValueCase{"AboveOne", 1.5f, 1.0f, Color::red, 1.0f, 1.5f},
                      ValueCase{"NotANumberIsZero", kNaN, 0.0f, Color::blue, 0.0f, 1.0f}),
    [](const auto& c) { return std::string(c.param.name); });

struct FollowCase {
  const char* name;
  Mode mode;
  bool tweened;
};

class GaugeFollowTest : public ProgressGaugeTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(GaugeFollowTest, JumpsToEachValueMeasuredEveryFrameAndAnimatesToThoseMeasuredOnRelease) {
  const FollowCase& c = GetParam();
  BuildGauge(c.mode);
  EXPECT_EQ(gauge->tweenValue(), c.tweened);

  manager->OnProgressChanged.Raise(0.8f);
  // Read before any Step: a gauge that jumps is already at 0.8, while one that animates has not
  // moved yet.
  EXPECT_FLOAT_EQ(gauge->GetValue(), c.tweened ? 0.0f : 0.8f);
  StepSeconds(0.15);
  if (c.tweened) {
    // Easing out quadratically gives 1 - (1 - 0.5)² = 0.75 at half time, and 0.75 × 0.8 = 0.6. The
    // tolerance leaves room for where the frames fall.
    EXPECT_NEAR(gauge->GetValue(), 0.6f, 0.05f) << "eased out: three quarters of the way at half time";
  }
  // At 0.35 s the animation of about 0.3 s is over. For the gauge that jumped, this checks that
  // the value has stayed put.
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(gauge->GetValue(), 0.8f);
}

INSTANTIATE_TEST_SUITE_P(Cases, GaugeFollowTest,
                         ::testing::Values(FollowCase{"EveryFrame", Mode::OnEveryFrame, false},
                                           FollowCase{"OnRelease", Mode::OnControllerRelease, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ProgressGaugeTest, ANewValueReplacesTheAnimationStillRunning) {
  BuildGauge(Mode::OnControllerRelease);
  // A linear run to 0.8 over one second stands near 0.4 after half a second, well above the 0.2
  // announced next.
  gauge->UpdateValue(0.8f, 1.0f, engine::Ease::Linear);  // outlasts the next one
  StepSeconds(0.5);
  const float reached = gauge->GetValue();
  manager->OnProgressChanged.Raise(0.2f);
  Step();
  EXPECT_LT(gauge->GetValue(), reached) << "on its way down at once";
  // Long enough for both animations to have ended. Had the first kept running, it would have
  // finished after the second and left the gauge at 0.8.
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(gauge->GetValue(), 0.2f);
}

struct RestartCase {
  const char* name;
  Mode mode;
};

class GaugeRestartTest : public ProgressGaugeTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(GaugeRestartTest, EmptiesFromOneSecondAfterARestartWithoutHoldingIt) {
  BuildGauge(GetParam().mode);
  // The gauge starts full, so that the moment it begins to empty can be seen.
  gauge->SetValue(1.0f);
  bool restartEnded = false;
  // The callback runs when the restart is over, which is how the test sees whether a listener is
  // still holding it.
  AsyncEventExtensions::Raise(manager->OnGameRestart, [&] { restartEnded = true; });
  StepSeconds(0.95);
  EXPECT_FLOAT_EQ(gauge->GetValue(), 1.0f);
  EXPECT_FALSE(restartEnded);
  StepSeconds(0.1);
  EXPECT_TRUE(restartEnded) << "the gauge does not wait for itself to empty";
  if (gauge->tweenValue()) {
    // At 1.05 s the emptying has run for just 0.05 s, and easing in keeps it close to 1. The gauge
    // that does not animate skips this block, as it must already be at 0.
    EXPECT_GT(gauge->GetValue(), 0.9f) << "eased in and out over a second";
    StepSeconds(0.5);
    EXPECT_GT(gauge->GetValue(), 0.0f);
    EXPECT_LT(gauge->GetValue(), 1.0f);
    // Brings the total to 2.1 s: one second of waiting, one of emptying, and a small margin.
    StepSeconds(0.55);
  }
  EXPECT_FLOAT_EQ(gauge->GetValue(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, GaugeRestartTest,
                         ::testing::Values(RestartCase{"EveryFrame", Mode::OnEveryFrame},
                                           RestartCase{"OnRelease", Mode::OnControllerRelease}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game::testing
