// Graphics and their settings: fill amounts and origins, what a raw image
// shows, and bad values refused with an error that names the object.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Sets properties on images, raw images, texts, groups and sliders and reads them back, telling
// values that are clamped from values that are refused. Numbers out of range are pulled to the
// nearest limit, while a NaN, a zero font size or an unusable resolution must leave the old value
// and log one error. NaN needs its own case because its comparisons are false, so a plain clamp
// lets it through.
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

using GraphicsTest = testing::UiTest;

TEST_F(GraphicsTest, FillAmountStaysWithinZeroAndOne) {
  Image& bar = ImageAt("Bar", {0, 0, 100, 10});
  const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {-0.5f, 0.0f}, {2.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
  // One bar takes all the values in turn, so each result must depend on the value given and not on
  // the one before.
  for (const auto& [given, kept] : cases) {
    bar.fillAmount(given);
    EXPECT_FLOAT_EQ(bar.fillAmount(), kept) << "given " << given;
  }
}

TEST_F(GraphicsTest, AFillOriginMustExistForTheFillMethod) {
  Image& dial = ImageAt("Dial", {0, 0, 100, 100});
  dial.fillMethod(Image::FillMethod::Radial360);
  dial.fillOrigin(3);  // left
  EXPECT_EQ(dial.fillOrigin(), 3);

  // A bar has only two ends: the origin goes back to the first.
  dial.fillMethod(Image::FillMethod::Horizontal);
  EXPECT_EQ(dial.fillOrigin(), 0);
  // Horizontal accepts origins 0 and 1, so 2 is refused with an error and the origin stays 0.
  dial.fillOrigin(2);
  EXPECT_EQ(dial.fillOrigin(), 0);
  EXPECT_TRUE(log.Contains(log::Level::Error, "fill origin 2"));
}

TEST_F(GraphicsTest, ARawImageShowsWhatItsRenderTextureHoldsNow) {
  RawImage& projector = Element("Projector").AddComponent<RawImage>();
  EXPECT_EQ(projector.mainTexture(), nullptr);

  RenderTexture shadow("Shadow", 4, 4);
  projector.texture(&shadow);
  // Painted after the texture was assigned, so the red pixel is seen only if the image refers to
  // the live contents and not to a copy.
  shadow.target().SetPixel(1, 2, Color::red);
  ASSERT_EQ(projector.mainTexture(), &shadow.contents());
  EXPECT_EQ(projector.mainTexture()->GetPixel(1, 2), Color::red);

  auto picture = std::make_shared<const Texture2D>("Picture", 2, 2);
  // Giving a picture clears the render texture, so only one source is set at a time. It also lets
  // go of shadow's address before that local ends.
  projector.texture(picture);
  EXPECT_EQ(projector.mainTexture(), picture.get());
  EXPECT_EQ(projector.renderTexture(), nullptr);
}

TEST_F(GraphicsTest, BadValuesAreRefusedWithAnErrorNamingTheObject) {
  GameObject& object = Element("Gauge Bar");
  Image& image = object.AddComponent<Image>();
  Text& text = object.AddComponent<Text>();
  CanvasGroup& group = object.AddComponent<CanvasGroup>();
  Slider& slider = object.AddComponent<Slider>();
  // 0.5 is a value neither a reset nor a clamp to an end would produce, so finding it again shows
  // that the bad call changed nothing.
  image.fillAmount(0.5f);
  group.alpha(0.5f);
  slider.value(0.5f);

  struct Case {
    const char* name;
    std::function<void()> refused;
    std::function<bool()> unchanged;
  };
  const Case cases[] = {
      {"fill amount not a number", [&] { image.fillAmount(kNotANumber); }, [&] { return image.fillAmount() == 0.5f; }},
      {"font size zero", [&] { text.fontSize(0); }, [&] { return text.fontSize() == 14; }},
      {"group alpha not a number", [&] { group.alpha(kNotANumber); }, [&] { return group.alpha() == 0.5f; }},
      {"slider value not a number", [&] { slider.value(kNotANumber); }, [&] { return slider.value() == 0.5f; }},
      {"slider end not a number", [&] { slider.maxValue(kNotANumber); }, [&] { return slider.maxValue() == 1.0f; }},
      {"reference resolution without height", [&] { canvas->referenceResolution({540, 0}); },
       [&] { return canvas->referenceResolution() == Canvas::kDefaultReferenceResolution; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t linesBefore = log.lines().size();
    c.refused();
    EXPECT_TRUE(c.unchanged());
    const std::vector<log::Line> lines = log.lines();
    // Exactly one new line is allowed per refusal, and the assertion also guards the call to
    // back() below.
    ASSERT_EQ(lines.size(), linesBefore + 1);
    EXPECT_EQ(lines.back().level, log::Level::Error);
  }
  // Five of the six cases concern components on the one object; the resolution case reports under
  // the canvas's name.
  EXPECT_EQ(log.Count("'Gauge Bar'"), 5);
  EXPECT_EQ(log.Count("'Canvas'"), 1);
}

}  // namespace
}  // namespace engine
