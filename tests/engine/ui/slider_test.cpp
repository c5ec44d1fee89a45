// Sliders: the value stays in its range, each change is announced once,
// the fill follows the value, and a drag along the slider sets it.
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class SliderTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject& object = Element("Gauge");
    Place(object, {100, 100, 200, 40});
    object.AddComponent<Image>();  // the track, which takes the touches
    slider = &object.AddComponent<Slider>();
    slider->onValueChanged.Subscribe([this](float value) { announced.push_back(value); });

    RectTransform& area = RectTransform::Of(Element("Fill Area", &object.transform()));
    area.anchorMin({0, 0});  // stretched over the slider
    area.anchorMax({1, 1});
    area.sizeDelta({0, 0});
    GameObject& fillObject = Element("Fill", &area.transform());
    fill = &RectTransform::Of(fillObject);
    fill->anchorMin({0, 0});
    fill->anchorMax({1, 1});
    fill->sizeDelta({0, 0});
    slider->fillRect(fill);
  }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> announced;
};

TEST_F(SliderTest, TheValueIsKeptInItsRange) {
  struct Case {
    const char* name;
    float minValue, maxValue;
    bool wholeNumbers;
    float given, kept;
  };
  const Case cases[] = {
      {"inside", 0, 1, false, 0.25f, 0.25f},
      {"above", 0, 1, false, 1.5f, 1.0f},
      {"below", 0, 1, false, -1.0f, 0.0f},
      {"rounded to whole numbers", 0, 10, true, 3.6f, 4.0f},
      {"rounded, then kept in range", 0, 10, true, 10.4f, 10.0f},
      {"range given high end first", 1, 0, false, 2.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slider->minValue(c.minValue);
    slider->maxValue(c.maxValue);
    slider->wholeNumbers(c.wholeNumbers);
    slider->value(c.given);
    EXPECT_FLOAT_EQ(slider->value(), c.kept);
  }
}

TEST_F(SliderTest, EachChangeIsAnnouncedOnce) {
  slider->value(0.5f);
  slider->value(0.5f);
  slider->value(7.0f);  // kept at 1
  slider->value(7.0f);
  slider->SetValueWithoutNotify(0.2f);
  slider->maxValue(0.1f);  // pulls the value back into the range
  EXPECT_EQ(announced, (std::vector<float>{0.5f, 1.0f, 0.1f}));
  EXPECT_FLOAT_EQ(slider->value(), 0.1f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(SliderTest, TheFillFollowsTheValue) {
  slider->minValue(10);
  slider->maxValue(20);
  slider->value(12.5f);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.0f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(fill->size().x, 50.0f);  // a quarter of the 200-unit slider
  EXPECT_FLOAT_EQ(fill->size().y, 40.0f);

  slider->direction(Slider::Direction::RightToLeft);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.75f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);

  // A filled image shows the value by its fill amount instead.
  Image& bar = fill->gameObject().AddComponent<Image>();
  bar.type = Image::Type::Filled;
  bar.fillMethod(Image::FillMethod::Horizontal);
  slider->value(18.0f);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.8f);
}

TEST_F(SliderTest, DraggingAlongItSetsTheValue) {
  Press(0, {150, 120});  // a quarter of the way along
  StepFrames();
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  Move(0, {250, 110});
  StepFrames();
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  Move(0, {500, 300});  // beyond the end
  StepFrames();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  Release(0);
  StepFrames();

  slider->interactable = false;
  Press(0, {150, 120});
  StepFrames();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

}  // namespace
}  // namespace engine
