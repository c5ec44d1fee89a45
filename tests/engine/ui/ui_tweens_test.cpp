// Interface tween shortcuts: each drives its own property, a fade of a group
// runs its course, and a shortcut is stopped through the component it moves.
#include "engine/tween/ui_tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Runs tweens on the components of one panel and compares the property each drives with its
// target, within a tolerance of 1e-5 because interpolated floats seldom land exactly. Time passes
// only through stepped frames, each a sixtieth of a second, so 30 frames take a one-second linear
// fade to one half. The tests start a tween, step part of its duration or beyond it, and then read
// the component, the announced values or the count of running tweens.
bool Near(float a, float b) { return std::abs(a - b) < 1e-5f; }
bool Near(const Vector2& a, const Vector2& b) { return Near(a.x, b.x) && Near(a.y, b.y); }
bool Near(const Color& a, const Color& b) {
  return Near(a.r, b.r) && Near(a.g, b.g) && Near(a.b, b.b) && Near(a.a, b.a);
}

class UiTweensTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The components share one object, so the group's alpha reaches the image, and destroying the
    // panel takes all the tween targets with it.
    panel = &Element("Panel");
    image = &panel->AddComponent<Image>();
    group = &panel->AddComponent<CanvasGroup>();
    slider = &panel->AddComponent<Slider>();
    layout = &RectTransform::Of(*panel);
  }

  GameObject* panel = nullptr;
  Image* image = nullptr;
  CanvasGroup* group = nullptr;
  Slider* slider = nullptr;
  RectTransform* layout = nullptr;
};

TEST_F(UiTweensTest, EachShortcutDrivesItsOwnProperty) {
  // Three different channels, so that a fade which overwrote the colour instead of just its alpha
  // would be noticed.
  image->color = {0.2f, 0.4f, 0.6f, 1.0f};
  struct Case {
    const char* name;
    std::function<Tween()> make;
    std::function<bool()> arrived;
  };
  const Case cases[] = {
      {"AnchorPos", [this] { return Tweens::AnchorPos(*layout, {30, -40}, 0.5f); },
       [this] { return Near(layout->anchoredPosition(), {30, -40}); }},
      {"Size", [this] { return Tweens::Size(*layout, {300, 20}, 0.5f); },
       [this] { return Near(layout->sizeDelta(), {300, 20}); }},
      {"Fade of a graphic keeps its colour",
       [this] { return Tweens::Fade(*image, 0.25f, 0.5f); },
       [this] { return Near(image->color, {0.2f, 0.4f, 0.6f, 0.25f}); }},
      {"Color", [this] { return Tweens::Color(*image, Color::green, 0.5f); },
       [this] { return Near(image->color, Color::green); }},
      {"Value", [this] { return Tweens::Value(*slider, 0.8f, 0.5f); },
       [this] { return Near(slider->value(), 0.8f); }},
      {"FillAmount", [this] { return Tweens::FillAmount(*image, 0.1f, 0.5f); },
       [this] { return Near(image->fillAmount(), 0.1f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    // 15 frames are 0.25 s of the 0.5 s tween. A shortcut that jumped straight to its target would
    // fail here; 16 more make 31 frames, just past the end.
    StepFrames(15);
    EXPECT_FALSE(c.arrived()) << "half way";
    StepFrames(16);
    EXPECT_TRUE(c.arrived());
  }
}

TEST_F(UiTweensTest, ASlidersTweenAnnouncesEachStep) {
  std::vector<float> announced;
  slider->onValueChanged.Subscribe([&](float value) { announced.push_back(value); });
  // At 0.1 s a linear tween gains about a sixth per frame, so seven frames cover its whole course
  // with one to spare.
  Tweens::Value(*slider, 1.0f, 0.1f).SetEase(Ease::Linear);
  StepFrames(7);
  ASSERT_GE(announced.size(), 5u);
  EXPECT_FLOAT_EQ(announced.back(), 1.0f);
  // Strictly rising values show that no step is announced twice.
  for (std::size_t i = 1; i < announced.size(); ++i) EXPECT_GT(announced[i], announced[i - 1]);
}

TEST_F(UiTweensTest, AGroupFadesOutAndIsStoppedThroughItself) {
  Tweens::Fade(*group, 0.0f, 1.0f).SetEase(Ease::Linear);
  StepFrames(30);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
  EXPECT_NEAR(image->drawColor().a, 0.5f, 1e-3f);
  StepFrames(31);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);

  Tweens::Fade(*group, 1.0f, 1.0f);
  StepFrames(10);
  // Kill takes the component as its key and leaves the alpha where the fade had brought it.
  Tweens::Kill(group);
  const float stopped = group->alpha();
  StepFrames(10);
  EXPECT_FLOAT_EQ(group->alpha(), stopped);
  // Without this, a fade that never started would pass the comparison above.
  EXPECT_GT(stopped, 0.0f);
}

TEST_F(UiTweensTest, ATweenOfADestroyedObjectEndsSilently) {
  bool completed = false;
  Tweens::Fade(*group, 0.0f, 1.0f).OnComplete([&] { completed = true; });
  StepFrames(5);
  Destroy(*panel);
  // 95 frames in all outlast the one-second fade, so a tween still running would have completed by
  // now.
  StepFrames(90);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
