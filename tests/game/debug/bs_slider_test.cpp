// BSSlider: the keypad's plus and minus keys step it between 0 and 5, its
// value and fill colour following in 0.3 s; at either end a key changes
// nothing and starts no animation; the last step punches the thumbs-up,
// turns it white and then shakes it back to rest.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/debug/bs_slider.h"
#include "game/ui/interface_building.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Drives a BSSlider in a small scene: a canvas holding a slider with its fill picture, and a
// thumbs-up picture beside it. The fixture wires these to the component while the scene is built
// and lets half a second pass, so each test begins at rest on step 0. StepTo climbs to a step and
// waits out its animations. A test then presses a key or calls IncreaseIndex and reads the index,
// value, colours, scale and angle as time is stepped on.
constexpr engine::Color kFirst{1.0f, 0.0f, 0.0f, 1.0f};  // the fill at step 0
constexpr engine::Color kLast{0.0f, 1.0f, 0.0f, 1.0f};   // the fill at step 5
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

class BSSliderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([&](engine::Scene&) {
      engine::GameObject& canvas = engine::GameObject::Create("Canvas");
      canvas.AddComponent<engine::Canvas>();
      engine::GameObject& object = CreateElement("BSSlider", canvas.transform());
      slider = &object.AddComponent<engine::Slider>();
      engine::GameObject& fillObject = CreateElement("Fill", object.transform());
      fill = &AddPicture(fillObject, nullptr, engine::Color::white);
      slider->fillRect(&engine::RectTransform::Of(fillObject));
      thumbs = &AddPicture(CreateElement("Thumbs Up", canvas.transform()), nullptr, kGrey);
      steps = &object.AddComponent<BSSlider>();
      steps->slider = slider;
      // The gradient runs backwards against the steps: step 0 shows the colour at position 1 and
      // step 5 the one at position 0.
      steps->colors.colorKeys({{kLast, 0.0f}, {kFirst, 1.0f}});
      steps->thumbsUp = thumbs;
    });
    StepSeconds(0.5);
  }

  // The key is held for one step and released for another, so the next call counts as a new press.
  void PressKey(engine::KeyCode key) {
    engine::Input::PressKey(key);
    Step();
    engine::Input::ReleaseKey(key);
    Step();
  }
  // Only climbs; an index already reached just waits. It must not exceed NB_STEPS, where the plus
  // key stops and the loop would never end. The wait is long enough for the last step's punch and
  // shake to finish too.
  void StepTo(int index) {
    while (steps->index < index) PressKey(engine::KeyCode::KeypadPlus);
    StepSeconds(2.5);
  }

  // Filled in while the scene is built; the fixture does not own these objects.
  engine::Slider* slider = nullptr;
  engine::Image* fill = nullptr;
  engine::Image* thumbs = nullptr;
  BSSlider* steps = nullptr;
};

TEST_F(BSSliderTest, StartsAtTheFirstStepAndIsTheInstance) {
  EXPECT_EQ(BSSlider::instance(), steps);
  EXPECT_EQ(steps->index, 0);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  EXPECT_EQ(fill->color, kFirst);
}

// name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct KeyCase {
  const char* name;
  int from;
  engine::KeyCode key;
  int to;
};

class BSSliderKeysTest : public BSSliderTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BSSliderKeysTest, AKeyStepsWithinTheBounds) {
  const KeyCase& c = GetParam();
  StepTo(c.from);
  ASSERT_EQ(steps->index, c.from);
  // Nothing may still be running here, or an old animation would be taken for one started by the
  // key below.
  ASSERT_EQ(engine::Tweens::ActiveCount(), 0);
  engine::Input::PressKey(c.key);
  Step();
  engine::Input::ReleaseKey(c.key);
  EXPECT_EQ(steps->index, c.to);
  EXPECT_EQ(engine::Tweens::ActiveCount() > 0, c.to != c.from) << "an animation only for a step taken";
  StepSeconds(BSSlider::STEP_DURATION + 0.05);
  // From step 3 the minus key gives step 2, so the slider has to stand at 2 / 5 = 0.4.
  EXPECT_NEAR(slider->value(), static_cast<float>(c.to) / BSSlider::NB_STEPS, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Keys, BSSliderKeysTest,
                         ::testing::Values(KeyCase{"PlusFromTheFirst", 0, engine::KeyCode::KeypadPlus, 1},
                                           KeyCase{"MinusAtTheFirst", 0, engine::KeyCode::KeypadMinus, 0},
                                           KeyCase{"MinusFromTheMiddle", 3, engine::KeyCode::KeypadMinus, 2},
                                           KeyCase{"PlusAtTheLast", 5, engine::KeyCode::KeypadPlus, 5},
                                           KeyCase{"MinusFromTheLast", 5, engine::KeyCode::KeypadMinus, 4},
                                           KeyCase{"TheMainRowsMinusIsNotTheKeypads", 3, engine::KeyCode::Minus, 3}),
                         [](const ::testing::TestParamInfo<KeyCase>& key) { return key.param.name; });

TEST_F(BSSliderTest, TheLastStepPunchesTheThumbsUpWhiteAndShakesItBackToRest) {
  StepTo(4);
  EXPECT_EQ(thumbs->color, kGrey) << "untouched before the last step";
  steps->IncreaseIndex();
  // Half a second in, the punch is still under way and the scale is off its rest value.
  StepSeconds(0.5);
  EXPECT_NE(thumbs->transform().localScale(), engine::Vector3(1.0f)) << "punched";
  // Waits out the rest of the punch and 0.3 s more, which lands inside the shake that follows it.
  StepSeconds(BSSlider::THUMBS_PUNCH_DURATION - 0.5 + 0.3);
  EXPECT_EQ(thumbs->color, engine::Color::white);
  EXPECT_NEAR(thumbs->transform().localScale().x, 1.0f, 1e-4f) << "the punch sprang back";
  EXPECT_GT(std::abs(thumbs->transform().localEulerAngles().x), 1.0f) << "shaking";
  // The shake is already 0.3 s old, so a full shake duration ends about 0.3 s after it has
  // stopped.
  StepSeconds(BSSlider::THUMBS_SHAKE_DURATION);
  EXPECT_NEAR(thumbs->transform().localEulerAngles().x, 0.0f, 1e-3f) << "at rest";
  EXPECT_EQ(fill->color, kLast);
  EXPECT_EQ(steps->index, BSSlider::NB_STEPS);
}

}  // namespace
}  // namespace game
