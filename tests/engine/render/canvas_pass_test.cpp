// The interface drawn by the renderer into a real offscreen window: canvases
// of images, fills, texts, outlines and raw images over a plain backdrop,
// read back and checked by counting pixels. Each case saves its picture
// beside the test binary (canvas_*.png) to look at.
//
// The window is 180 × 320 and the canvas is authored at 540 × 960, so one
// pixel is three canvas units: every rectangle below is in canvas units and
// a multiple of three, so its edges fall on whole pixels.
#include "engine/render/canvas_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/object_lifecycle.h"
#include "engine/graphics/capsule.h"
#include "engine/graphics/image_file.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/render/renderer.h"
#include "engine/render/sky_gradient.h"
#include "engine/render/sprite_factory.h"
#include "engine/render/texture_cache.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/render/backdrop_render_test.h"
#include "tests/engine/render/bundled_font.h"

namespace engine {
namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kInk{0.05f, 0.05f, 0.1f, 1.0f};

using PixelTest = std::function<bool(const Color&)>;

// The tolerance of 0.02 is about five steps of an 8-bit channel, which leaves room for rounding
// when the frame is read back. Alpha is not compared.
bool Near(const Color& expected, const Color& actual, float tolerance = 0.02f) {
  return std::abs(expected.r - actual.r) <= tolerance && std::abs(expected.g - actual.g) <= tolerance &&
         std::abs(expected.b - actual.b) <= tolerance;
}

// The colour is captured by value, so the test can outlive the temporary it was made from.
PixelTest Is(const Color& expected) {
  return [expected](const Color& c) { return Near(expected, c); };
}

// Judges by the sum of the channels: kInk comes to 0.2, the backdrop to 2.4, white to 3 and
// kYellow to 2. Pure red and pure blue come to 1 and would count as dark, so a picture measured
// with this must not contain them.
bool IsDark(const Color& c) { return c.r + c.g + c.b < 1.2f; }

// The pixels whose centres lie in `box` (screen pixels, whole numbers).
int Count(const Texture2D& frame, const Rect& box, const PixelTest& test) {
  int count = 0;
  // The upper edges are left out, so boxes that touch do not count a pixel twice. Pixels beyond
  // the frame are passed over without an error.
  for (int y = static_cast<int>(box.yMin()); y < static_cast<int>(box.yMax()); ++y)
    for (int x = static_cast<int>(box.xMin()); x < static_cast<int>(box.xMax()); ++x)
      if (x >= 0 && y >= 0 && x < frame.width() && y < frame.height() && test(frame.GetPixel(x, y))) ++count;
  return count;
}

// The part of the box that passes, from 0 to 1. It divides by the full area of the box, so the box
// needs a size above zero, and one that hangs over the frame's edge cannot reach 1.
float Share(const Texture2D& frame, const Rect& box, const PixelTest& test) {
  return static_cast<float>(Count(frame, box, test)) / (box.width * box.height);
}

Rect Whole(const Texture2D& frame) {
  return {0.0f, 0.0f, static_cast<float>(frame.width()), static_cast<float>(frame.height())};
}

// A negative amount grows the rectangle instead: Inset(box, -3) adds three pixels on every side.
Rect Inset(const Rect& r, float by) { return {r.x + by, r.y + by, r.width - 2.0f * by, r.height - 2.0f * by}; }

// Adds a loaded font and an empty canvas to the backdrop scene. Tests place elements in canvas
// units, draw with Frame and turn the same units into pixels to know where to look.
class CanvasPassTest : public testing::BackdropRenderTest {
 protected:
  CanvasPassTest() : BackdropRenderTest("canvas_") {}

  void SetUp() override {
    BackdropRenderTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::string error;
    // A fatal failure here keeps the test body from running, so the tests can take the font for
    // granted.
    ASSERT_TRUE(renderer->LoadFont(testing::BundledFont(), error)) << error;
    canvas = &GameObject::Create("Canvas").AddComponent<Canvas>();
  }

  // An element laid out by its bottom-left corner in canvas units, under
  // `parent` (the canvas when none).
  GameObject& Element(const std::string& name, const Rect& units, Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent != nullptr ? *parent : canvas->transform());
    RectTransform& layout = RectTransform::Of(object);
    // With both anchors and the pivot at the bottom left, the anchored position is the distance
    // from the parent's corner to the element's corner, and sizeDelta is the plain size.
    layout.anchorMin({0.0f, 0.0f});
    layout.anchorMax({0.0f, 0.0f});
    layout.pivot({0.0f, 0.0f});
    layout.sizeDelta(units.size());
    layout.anchoredPosition(units.position());
    return object;
  }

  Image& ImageAt(const std::string& name, const Rect& units, const Color& color, Transform* parent = nullptr) {
    Image& image = Element(name, units, parent).AddComponent<Image>();
    image.color = color;
    return image;
  }

  // Multiplies by the canvas scale, 320 / 960 = 1/3, so 60 units become 20 pixels. It measures
  // from the canvas's corner, so an element under a parent fits only when that parent starts at
  // (0, 0).
  Rect Pixels(const Rect& units) const {
    const float s = canvas->scaleFactor();
    return {units.x * s, units.y * s, units.width * s, units.height * s};
  }

  Canvas* canvas = nullptr;
};

// ---- Images ----------------------------------------------------------------------

TEST_F(CanvasPassTest, APlainImageCoversItsRectangleAndNothingElse) {
  const Rect units{60.0f, 120.0f, 240.0f, 300.0f};
  ImageAt("Red", units, kRed);
  const Texture2D frame = Frame("plain_image");

  const Rect box = Pixels(units);
  ASSERT_EQ(box, (Rect{20.0f, 40.0f, 80.0f, 100.0f})) << "the canvas scales by the screen's height";
  EXPECT_EQ(Share(frame, box, Is(kRed)), 1.0f);
  // Equal counts for the whole frame and for the box mean that no red pixel lies outside the box.
  EXPECT_EQ(Count(frame, Whole(frame), Is(kRed)), Count(frame, box, Is(kRed))) << "no red outside its rectangle";
  // The frame has 180 × 320 = 57600 pixels and the image takes 8000, so the other 49600 must be
  // untouched backdrop.
  EXPECT_EQ(Count(frame, Whole(frame), Is(kBackdrop)), frame.width() * frame.height() - 80 * 100);
}

TEST_F(CanvasPassTest, ASpriteShowsItsShapeTintedAndKeepsItsProportionWhenAsked) {
  // A disc in a wide rectangle: stretched it reaches the rectangle's sides;
  // kept in proportion it is a circle in the middle, clear of them.
  const Rect units{30.0f, 300.0f, 480.0f, 240.0f};
  const Rect box = Pixels(units);
  // The box is 160 × 80 pixels from (10, 100). Stretched, the disc reaches x = 10 and covers this
  // patch at x = 14 to 18; kept in proportion, it is 80 wide, spans x = 50 to 130 and leaves the
  // patch clear.
  const Rect nearLeftSide{box.x + 4.0f, box.center().y - 2.0f, 4.0f, 4.0f};
  const Rect middle{box.center().x - 2.0f, box.center().y - 2.0f, 4.0f, 4.0f};
  const Rect corner{box.x, box.y, 4.0f, 4.0f};
  for (const bool preserveAspect : {false, true}) {
    SCOPED_TRACE(preserveAspect ? "kept in proportion" : "stretched");
    Image& disc = ImageAt("Disc", units, kBlue);
    disc.sprite = SpriteFactory::Disc(64);
    disc.preserveAspect = preserveAspect;
    const Texture2D frame = Frame(preserveAspect ? "sprite_kept" : "sprite_stretched");

    EXPECT_EQ(Share(frame, middle, Is(kBlue)), 1.0f) << "the white sprite takes the image's colour";
    EXPECT_EQ(Share(frame, corner, Is(kBackdrop)), 1.0f) << "the disc leaves the corners clear";
    EXPECT_EQ(Share(frame, nearLeftSide, Is(kBlue)), preserveAspect ? 0.0f : 1.0f);
    // Removed at once, so that the next round does not draw over this round's disc.
    ObjectLifecycle::DestroyImmediate(disc.gameObject());
  }
}

TEST_F(CanvasPassTest, TheLaterSiblingIsDrawnOnTop) {
  Image& red = ImageAt("Red", {60.0f, 300.0f, 240.0f, 240.0f}, kRed);
  ImageAt("Blue", {180.0f, 420.0f, 240.0f, 240.0f}, kBlue);
  // Red spans 60 to 300 across and 300 to 540 up, blue 180 to 420 and 420 to 660, so they share
  // the square from (180, 420) to (300, 540).
  const Rect overlap = Pixels({180.0f, 420.0f, 120.0f, 120.0f});

  EXPECT_EQ(Share(Frame("siblings_blue_on_top"), overlap, Is(kBlue)), 1.0f);
  // The order among siblings is the one thing that changes between the two frames, so it alone
  // must decide which colour is on top.
  red.transform().SetAsLastSibling();
  EXPECT_EQ(Share(Frame("siblings_red_on_top"), overlap, Is(kRed)), 1.0f);
}

// A cross-fade of two opaque pictures is their blend at the image's alpha,
// over the backdrop: a red sprite toward a blue one, at a few blendings, in a
// solid and a half-transparent image.
TEST_F(CanvasPassTest, ACrossFadingImageShowsTheBlendOfItsTwoSprites) {
  // Each picture is one flat colour, so texture filtering cannot change what a pixel shows.
  const auto plain = [](const char* name, const Color& color) {
    auto picture = std::make_shared<Texture2D>(name, 4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, color);
    return std::make_shared<const Sprite>(name, picture);
  };
  struct Case {
    float blending;
    float alpha;
  };
  // The first four blend at full alpha, both ends included; the last two add the image's own
  // transparency on top of the blend.
  const Case cases[] = {{0.0f, 1.0f}, {0.25f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 0.5f}};
  const Rect units{90.0f, 300.0f, 360.0f, 360.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE("blending " + std::to_string(c.blending) + ", alpha " + std::to_string(c.alpha));
    Image& image = ImageAt("Fading", units, Color{1.0f, 1.0f, 1.0f, c.alpha});
    image.sprite = plain("red", kRed);
    image.secondSprite = plain("blue", kBlue);
    image.blending = c.blending;
    const Texture2D frame = Frame("cross_fade");
    // The sprites are mixed first and the alpha is applied to the result. At blending 0.5 and
    // alpha 0.5 the mix is (0.5, 0, 0.5), which over the 0.8 backdrop gives (0.65, 0.4, 0.65). Two
    // half-transparent layers would instead let a quarter of the backdrop through at full alpha.
    const Color blend = Color::Lerp(kRed, kBlue, c.blending);
    EXPECT_EQ(Share(frame, Inset(Pixels(units), 1.0f), Is(Color::Lerp(kBackdrop, blend, c.alpha))), 1.0f);
    ObjectLifecycle::DestroyImmediate(image.gameObject());
  }
}

TEST_F(CanvasPassTest, AGroupAtHalfAlphaBlendsItsImagesOverWhatIsBehind) {
  const Rect units{90.0f, 300.0f, 360.0f, 360.0f};
  ImageAt("White panel", units, Color::white);
  GameObject& faded = Element("Faded", {0.0f, 0.0f, 540.0f, 960.0f});
  // The red image is itself opaque, so the transparency can come from nowhere but the group above
  // it.
  faded.AddComponent<CanvasGroup>().alpha(0.5f);
  ImageAt("Red", {0.0f, 0.0f, 540.0f, 960.0f}, kRed, &faded.transform());
  const Texture2D frame = Frame("group_half_alpha");

  // Half of red (1, 0, 0) and half of white (1, 1, 1) make (1, 0.5, 0.5).
  EXPECT_EQ(Share(frame, Pixels(units), Is({1.0f, 0.5f, 0.5f, 1.0f})), 1.0f) << "half red over white";
  // Half of red and half of the 0.8 backdrop make (0.9, 0.4, 0.4). This corner of 20 × 20 pixels
  // lies clear of the white panel, which starts 30 pixels in.
  EXPECT_EQ(Share(frame, Pixels({0.0f, 0.0f, 60.0f, 60.0f}), Is({0.9f, 0.4f, 0.4f, 1.0f})), 1.0f)
      << "half red over the backdrop";
}

TEST_F(CanvasPassTest, HiddenGraphicsDrawNothingAndUploadNothing) {
  struct Case {
    const char* name;
    std::function<void(Image&)> hide;
  };
  const Case cases[] = {
      {"an inactive object", [](Image& image) { image.gameObject().SetActive(false); }},
      {"an inactive parent", [](Image& image) { image.transform().parent()->gameObject().SetActive(false); }},
      {"a disabled image", [](Image& image) { image.enabled(false); }},
      {"a group at alpha 0", [](Image& image) { image.gameObject().AddComponent<CanvasGroup>().alpha(0.0f); }},
      {"a group above at alpha 0",
       [](Image& image) { image.transform().parent()->gameObject().AddComponent<CanvasGroup>().alpha(0.0f); }},
      {"a transparent colour", [](Image& image) { image.color.a = 0.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two of the cases hide the image through its parent, so every case gets a parent of its own
    // the size of the canvas.
    GameObject& parent = Element("Parent", {0.0f, 0.0f, 540.0f, 960.0f});
    Image& image = ImageAt("Hidden", {60.0f, 120.0f, 240.0f, 300.0f}, kRed, &parent.transform());
    image.sprite = SpriteFactory::RoundedRect(32, 32, 8.0f);
    c.hide(image);
    // Read after the sprite is made and before the frame, so any rise comes from drawing. The
    // sprite is there to give a hidden image something that could be uploaded.
    const auto uploads = renderer->textures().uploadCount();
    const Texture2D frame = Frame("hidden");
    EXPECT_EQ(Count(frame, Whole(frame), Is(kBackdrop)), frame.width() * frame.height());
    EXPECT_EQ(renderer->textures().uploadCount(), uploads) << "its sprite never went up";
    // Destroying the parent takes the image under it along, so each case starts from an empty
    // canvas.
    ObjectLifecycle::DestroyImmediate(parent);
  }
}

// ---- Fills -----------------------------------------------------------------------

TEST_F(CanvasPassTest, AFilledImageDrawsOnlyItsFilledPart) {
  struct Case {
    const char* picture;  // also names the case
    Image::FillMethod method;
    // The meaning depends on the method, as the cases show: 0 is left and 1 right for a horizontal
    // fill, 1 is the top for a vertical one, and 0 is the bottom and 2 the top for a radial one.
    int origin;
    bool clockwise;
    float amount;
    // Whether each quarter of the rectangle is drawn: lower left, lower
    // right, upper left, upper right.
    std::array<bool, 4> drawn;
  };
  // A radial fill sweeps from its origin round the centre. Clockwise from the bottom, the first
  // quarter is the lower left; clockwise from the top, three quarters take the upper right, lower
  // right and lower left and leave the upper left bare.
  const Case cases[] = {
      {"fill_horizontal_half_from_left", Image::FillMethod::Horizontal, 0, true, 0.5f, {true, false, true, false}},
      {"fill_horizontal_half_from_right", Image::FillMethod::Horizontal, 1, true, 0.5f, {false, true, false, true}},
      {"fill_vertical_half_from_top", Image::FillMethod::Vertical, 1, true, 0.5f, {false, false, true, true}},
      {"fill_radial_quarter_clockwise_from_bottom", Image::FillMethod::Radial360, 0, true, 0.25f,
       {true, false, false, false}},
      {"fill_radial_quarter_anticlockwise_from_bottom", Image::FillMethod::Radial360, 0, false, 0.25f,
       {false, true, false, false}},
      {"fill_radial_three_quarters_clockwise_from_top", Image::FillMethod::Radial360, 2, true, 0.75f,
       {true, true, false, true}},
  };

  const Rect units{90.0f, 300.0f, 360.0f, 360.0f};
  const Rect box = Pixels(units);
  const float half = box.width * 0.5f;
  // Each quarter less a band of two pixels along the cuts, where the edge's
  // rasterisation may fall either way.
  const std::array<Rect, 4> quarters{Inset({box.x, box.y, half, half}, 2.0f),
                                     Inset({box.x + half, box.y, half, half}, 2.0f),
                                     Inset({box.x, box.y + half, half, half}, 2.0f),
                                     Inset({box.x + half, box.y + half, half, half}, 2.0f)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    Image& gauge = ImageAt("Gauge", units, kBlue);
    gauge.type = Image::Type::Filled;
    gauge.fillMethod(c.method);
    gauge.fillOrigin(c.origin);
    gauge.fillClockwise = c.clockwise;
    gauge.fillAmount(c.amount);
    const Texture2D frame = Frame(c.picture);
    for (std::size_t q = 0; q < 4; ++q) {
      SCOPED_TRACE("quarter " + std::to_string(q));
      EXPECT_EQ(Share(frame, quarters[q], Is(c.drawn[q] ? kBlue : kBackdrop)), 1.0f);
    }
    // This count takes in the bands along the cuts that the quarters leave out, so it needs slack:
    // 0.03 of 120 × 120 pixels is 432 pixels.
    const float drawn = static_cast<float>(Count(frame, box, Is(kBlue))) / (box.width * box.height);
    EXPECT_NEAR(drawn, c.amount, 0.03f) << "the drawn part is the fill amount of the whole";
    ObjectLifecycle::DestroyImmediate(gauge.gameObject());
  }
}

// ---- Text and outlines ---------------------------------------------------------------

TEST_F(CanvasPassTest, TextDrawsInItsBandAtItsScaledSizeWhereItsAlignmentPutsIt) {
  struct Case {
    TextAnchor alignment;
    const char* picture;
    bool left;   // the letters lie in the left half of the band, else the right
    bool upper;  // in its upper half, else the lower
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, "text_upper_left", true, true},
      {TextAnchor::LowerRight, "text_lower_right", false, false},
  };
  const Rect units{30.0f, 360.0f, 480.0f, 240.0f};
  const Rect band = Pixels(units);
  constexpr int kFontSize = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    ImageAt("Paper", units, Color::white);
    Text& text = Element("Label", units).AddComponent<Text>();
    text.text = "Kagee";
    text.fontSize(kFontSize);
    text.color = kInk;
    text.alignment = c.alignment;
    const Texture2D frame = Frame(c.picture);

    // Counted over the whole frame, this is the total the checks below compare with: a region that
    // holds the same number holds all the letters, and one that holds 0 holds none.
    const int ink = Count(frame, Whole(frame), IsDark);
    EXPECT_GT(ink, 100) << "the letters are drawn";
    EXPECT_EQ(Count(frame, band, IsDark), ink) << "and only inside the band";
    const Rect leftHalf{band.x, band.y, band.width * 0.5f, band.height};
    const Rect lowerHalf{band.x, band.y, band.width, band.height * 0.5f};
    EXPECT_EQ(Count(frame, leftHalf, IsDark), c.left ? ink : 0);
    EXPECT_EQ(Count(frame, lowerHalf, IsDark), c.upper ? 0 : ink);

    // From the top of the 'K' to the bottom of the 'g': about the font's
    // size once the canvas has scaled it (20 pixels here).
    int top = -1;
    // Rows count upwards from the bottom, so top keeps the highest row with ink and bottom the
    // lowest. Both start beyond the frame on the wrong side, so the first row with ink sets them
    // both.
    int bottom = frame.height();
    for (int y = 0; y < frame.height(); ++y) {
      if (Count(frame, {0.0f, static_cast<float>(y), static_cast<float>(frame.width()), 1.0f}, IsDark) == 0) continue;
      top = std::max(top, y);
      bottom = std::min(bottom, y);
    }
    // 60 units at a scale of 1/3 are 20 pixels, so the letters have to stand between 14 and 22
    // pixels high.
    const float scaledSize = kFontSize * canvas->scaleFactor();
    EXPECT_GT(static_cast<float>(top - bottom + 1), 0.7f * scaledSize);
    EXPECT_LT(static_cast<float>(top - bottom + 1), 1.1f * scaledSize);
    ObjectLifecycle::DestroyImmediate(text.gameObject());
  }
}

TEST_F(CanvasPassTest, AFontThatCannotBeReadKeepsTheOldOneAndWithoutAnyTextsAreSkippedWithOneWarning) {
  const Rect units{30.0f, 360.0f, 480.0f, 240.0f};
  Text& text = Element("Label", units).AddComponent<Text>();
  text.text = "Kagee";
  text.fontSize(60);
  text.color = kInk;
  std::string error;
  // A failed load reports the path it could not read and must leave the loaded font in place,
  // which the next frame shows.
  EXPECT_FALSE(renderer->LoadFont("/no/such/font.ttf", error));
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
  const Texture2D kept = Frame("font_kept");
  EXPECT_GT(Count(kept, Whole(kept), IsDark), 100) << "the font loaded before still draws";

  // The failed load above leaves the old font loaded, so a new renderer, which starts without one,
  // is needed for the second half.
  renderer = std::make_unique<Renderer>();
  ImageAt("Beside", {60.0f, 120.0f, 240.0f, 120.0f}, kYellow);
  // Drawn twice so that the single warning counted below covers two frames: a warning repeated
  // with every frame would count 2.
  Frame("no_font");
  const Texture2D frame = Frame("no_font");
  EXPECT_EQ(Count(frame, Whole(frame), IsDark), 0);
  EXPECT_EQ(Share(frame, Pixels({60.0f, 120.0f, 240.0f, 120.0f}), Is(kYellow)), 1.0f) << "the rest is drawn";
  EXPECT_EQ(log.Count("no font is loaded"), 1);
}

TEST_F(CanvasPassTest, AnOutlineEdgesItsGraphicBehindIt) {
  const Rect units{90.0f, 300.0f, 360.0f, 360.0f};
  Image& image = ImageAt("Framed", units, kBlue);
  Outline& outline = image.gameObject().AddComponent<Outline>();
  outline.effectColor = kRed;
  outline.effectDistance = {9.0f, -9.0f};  // three pixels
  const Rect box = Pixels(units);
  // Counts matching pixels in the four strips, three pixels wide, that run along the sides of the
  // box. The corner squares are left out, so each strip is as long as the side it touches.
  const auto edgeBands = [&](const Texture2D& frame, const PixelTest& test) {
    return Count(frame, {box.x - 3.0f, box.y, 3.0f, box.height}, test) +
           Count(frame, {box.xMax(), box.y, 3.0f, box.height}, test) +
           Count(frame, {box.x, box.y - 3.0f, box.width, 3.0f}, test) +
           Count(frame, {box.x, box.yMax(), box.width, 3.0f}, test);
  };
  // Four strips of 3 × 120 pixels make 1440.
  const int bandPixels = static_cast<int>(4.0f * 3.0f * box.width);

  const Texture2D framed = Frame("outline");
  EXPECT_EQ(Share(framed, box, Is(kBlue)), 1.0f) << "the graphic lies over its outline";
  EXPECT_EQ(edgeBands(framed, Is(kRed)), bandPixels) << "a band of the distance all round";
  // Grown by three pixels, the box takes in the corners as well, and all the red in the frame must
  // lie within it.
  EXPECT_EQ(Count(framed, Inset(box, -3.0f), Is(kRed)), Count(framed, Whole(framed), Is(kRed)))
      << "and nothing beyond it";

  // Halfway along each side two of the four copies lie over each other: half
  // red twice over the backdrop.
  image.color.a = 0.5f;
  const Texture2D faded = Frame("outline_faded");
  // The first half-red layer turns the 0.8 backdrop into (0.9, 0.4, 0.4), and the second turns
  // that into (0.95, 0.2, 0.2).
  const Color twiceHalfRed{0.95f, 0.2f, 0.2f, 1.0f};
  // Each point is in the middle row or column of its three-pixel band: 2 before the near edges, 1
  // past the far ones, since the far edge's own pixel already lies outside the box.
  for (const Vector2 middleOfSide : {Vector2(box.x - 2.0f, box.center().y), Vector2(box.xMax() + 1.0f, box.center().y),
                                     Vector2(box.center().x, box.y - 2.0f), Vector2(box.center().x, box.yMax() + 1.0f)})
    EXPECT_TRUE(Near(twiceHalfRed, faded.GetPixel(static_cast<int>(middleOfSide.x), static_cast<int>(middleOfSide.y))))
        << "the outline fades with its graphic, at " << middleOfSide.x << ", " << middleOfSide.y;

  outline.enabled(false);
  // With the outline off, the same strips have to show the plain backdrop again, down to the last
  // pixel.
  EXPECT_EQ(edgeBands(Frame("outline_disabled"), Is(kBackdrop)), bandPixels);
}

// ---- Raw images and uploads ----------------------------------------------------------

TEST_F(CanvasPassTest, ARawImageShowsARenderTexturesPixelsAndUploadsThemOnlyWhenTheyChange) {
  RenderTexture picture("Live", 4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture.target().SetPixel(x, y, x < 2 ? kBlue : kYellow);
  const Rect units{90.0f, 300.0f, 360.0f, 360.0f};
  RawImage& raw = Element("Projector", units).AddComponent<RawImage>();
  raw.texture(&picture);
  const Rect box = Pixels(units);
  // The texture has two blue columns and then two yellow ones, which filtering mixes around the
  // middle. The outer quarters are far enough from there to show one pure colour each.
  const Rect leftQuarter = Inset({box.x, box.y, box.width * 0.25f, box.height}, 1.0f);
  const Rect rightQuarter = Inset({box.x + box.width * 0.75f, box.y, box.width * 0.25f, box.height}, 1.0f);

  const Texture2D first = Frame("raw_image");
  EXPECT_EQ(Share(first, leftQuarter, Is(kBlue)), 1.0f);
  EXPECT_EQ(Share(first, rightQuarter, Is(kYellow)), 1.0f);
  // The first frame has already uploaded the picture, so a second frame without changes must leave
  // this number as it is.
  const auto uploads = renderer->textures().uploadCount();
  Frame("raw_image");
  EXPECT_EQ(renderer->textures().uploadCount(), uploads) << "a steady frame uploads nothing";

  for (int y = 0; y < 4; ++y) picture.target().SetPixel(0, y, kRed);
  const Texture2D changed = Frame("raw_image_changed");
  // Four pixels were written, but they go up together as one upload at the next draw.
  EXPECT_EQ(renderer->textures().uploadCount(), uploads + 1);
  // One texture column is 30 pixels wide here. Red stays pure up to the centre of its column, an
  // eighth of the width or 15 pixels, and beyond that filtering mixes it with the blue beside it.
  EXPECT_EQ(Share(changed, Inset({box.x, box.y, box.width * 0.125f, box.height}, 1.0f), Is(kRed)), 1.0f);

  // The last quarter of the texture, clear of where the filtering blends
  // the blue columns into the yellow ones.
  raw.uvRect = {0.75f, 0.0f, 0.25f, 1.0f};
  EXPECT_EQ(Share(Frame("raw_image_last_quarter"), box, Is(kYellow)), 1.0f) << "its uvRect picks the part shown";
}

TEST_F(CanvasPassTest, ASteadyFrameOfSpritesAndTextUploadsNothing) {
  ImageAt("Star", {60.0f, 600.0f, 180.0f, 180.0f}, kYellow).sprite = SpriteFactory::Star(64);
  Text& text = Element("Label", {30.0f, 300.0f, 480.0f, 120.0f}).AddComponent<Text>();
  text.text = "Steady";
  text.color = kInk;
  text.fontSize(48);
  Frame("steady");
  const auto uploads = renderer->textures().uploadCount();
  // The label's letters share one atlas texture, so the text costs a single upload however many
  // letters it has.
  EXPECT_EQ(uploads, 2) << "the star and the font atlas";
  Frame("steady");
  EXPECT_EQ(renderer->textures().uploadCount(), uploads);
}

// ---- World space -----------------------------------------------------------------------

TEST_F(CanvasPassTest, AWorldSpaceImageIsHiddenWhereACapsuleStandsInFrontOfIt) {
  GameObject& eye = GameObject::Create("Main Camera");
  eye.tag(Camera::kMainCameraTag);
  eye.transform().position({0.0f, 0.0f, 1.0f});
  // The camera stands at z = 1 and is turned half round to look back along z at the panel at 0.
  eye.transform().eulerAngles({0.0f, 180.0f, 0.0f});
  const Camera& camera = eye.AddComponent<Camera>();

  // A 0.3 m panel standing at z = 0, facing the camera.
  GameObject& panel = GameObject::Create("Panel");
  panel.AddComponent<Canvas>(Canvas::RenderMode::WorldSpace);
  RectTransform::Of(panel).sizeDelta({0.3f, 0.3f});
  panel.transform().position({0.0f, 0.0f, 0.0f});
  GameObject& fill = GameObject::Create("Fill", panel.transform());
  // Anchors at opposite corners of the parent with a sizeDelta of zero make the image exactly as
  // large as the panel.
  RectTransform& stretched = RectTransform::Of(fill);
  stretched.anchorMin({0.0f, 0.0f});
  stretched.anchorMax({1.0f, 1.0f});
  stretched.sizeDelta({0.0f, 0.0f});
  fill.AddComponent<Image>().color = kRed;

  // One finger between the camera and the panel, one behind the panel.
  const Vector3 inFront{0.05f, 0.06f, 0.25f};
  const Vector3 behind{-0.05f, -0.06f, -0.05f};
  // Equal end points make each capsule a ball of radius 0.02. This one spans z = 0.23 to 0.27 and
  // the other -0.07 to -0.03, so neither cuts through the panel at 0.
  GameObject::Create("Front finger").AddComponent<Capsule>(inFront, inFront, 0.02f);
  GameObject::Create("Back finger").AddComponent<Capsule>(behind, behind, 0.02f);
  const Texture2D frame = Frame("world_space");

  // Finds the pixel on which a point in the world lands, using the same camera that drew the
  // frame.
  const auto pixelAt = [&](const Vector3& world) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return frame.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  };
  const Color front = pixelAt(inFront);
  // The panel's red has no green in it. The line of sight through this finger meets the panel at
  // about (0.067, 0.08), inside its half width of 0.15, so without the depth check the panel's red
  // could show here.
  EXPECT_GT(front.g, 0.3f) << "the skin of the finger in front, not the panel's red";
  EXPECT_TRUE(Is(kRed)(pixelAt(behind))) << "the panel covers the finger behind it";
  EXPECT_TRUE(Is(kRed)(pixelAt({0.1f, -0.1f, 0.0f}))) << "the panel where nothing stands before it";
  // 0.2 lies outside the panel's half width of 0.15, while the 0.1 of the check above lies inside
  // it.
  EXPECT_TRUE(Is(kBackdrop)(pixelAt({0.2f, 0.0f, 0.0f}))) << "and nothing beyond its edge";
}

TEST_F(CanvasPassTest, ScreenCanvasesStillDrawWithoutACamera) {
  GameObject& panel = GameObject::Create("Panel");
  panel.AddComponent<Canvas>(Canvas::RenderMode::WorldSpace);
  GameObject::Create("Fill", panel.transform()).AddComponent<Image>().color = kBlue;
  ImageAt("Red", {60.0f, 120.0f, 240.0f, 300.0f}, kRed);
  const Texture2D frame = Frame("no_camera");

  EXPECT_EQ(Share(frame, Pixels({60.0f, 120.0f, 240.0f, 300.0f}), Is(kRed)), 1.0f);
  // The world canvas has no camera to place it, so it is left out of the frame, while the screen
  // canvas beside it is drawn as usual.
  EXPECT_EQ(Count(frame, Whole(frame), Is(kBlue)), 0) << "a world canvas needs a camera";
}

}  // namespace
}  // namespace engine
