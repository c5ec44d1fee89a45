// The renderer, drawn into a real offscreen window: a small scene (sky, wall,
// one capsule and its shadow) read back and checked where each part must show.
// The picture is also saved beside the test binary (render_scene.png) to look at.
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/graphics/capsule.h"
#include "engine/graphics/image_file.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/render/sky_gradient.h"
#include "engine/render/texture_cache.h"
#include "engine/render/wall_surface.h"
#include "engine/screen/screen.h"
#include "engine/shadow/shadow_camera.h"
#include "tests/engine/platform/offscreen_window.h"

namespace engine {
namespace {

constexpr float kWallZ = -0.1f;
const Vector3 kLight{0.1f, 0.1f, 0.6f};
const Capsule::Segment kFinger{{-0.04f, 0.0f, 0.25f}, {0.04f, 0.02f, 0.25f}, 0.03f};
constexpr Color kSkyTop{0.2f, 0.4f, 0.9f, 1.0f};
constexpr Color kSkyBottom{0.9f, 0.6f, 0.4f, 1.0f};
constexpr Color kWallColor{0.95f, 0.92f, 0.8f, 1.0f};
constexpr Color kSkin{0.85f, 0.25f, 0.2f, 1.0f};

// Within about two steps of 8 bits on each channel.
void ExpectNear(const Color& expected, const Color& actual, const std::string& where, float tolerance = 0.01f) {
  EXPECT_NEAR(expected.r, actual.r, tolerance) << where;
  EXPECT_NEAR(expected.g, actual.g, tolerance) << where;
  EXPECT_NEAR(expected.b, actual.b, tolerance) << where;
}

class RendererTest : public testing::OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    renderer = std::make_unique<Renderer>();
  }
  void TearDown() override {
    renderer.reset();
    OffscreenWindowTest::TearDown();
  }

  // The game's framing: the camera at (0, 0, 1) turned round to look down -z,
  // a light between it and the hands, the wall behind them.
  void BuildScene() {
    GameObject& sky = GameObject::Create("Sky");
    SkyGradient& gradient = sky.AddComponent<SkyGradient>();
    gradient.topColor = kSkyTop;
    gradient.bottomColor = kSkyBottom;

    GameObject& light = GameObject::Create("Light");
    light.transform().position(kLight);

    GameObject& eye = GameObject::Create("Main Camera");
    eye.tag(Camera::kMainCameraTag);
    eye.transform().position({0.0f, 0.0f, 1.0f});
    eye.transform().eulerAngles({0.0f, 180.0f, 0.0f});
    camera = &eye.AddComponent<Camera>();
    ShadowCamera& shadow = eye.AddComponent<ShadowCamera>();
    shadow.light = &light.transform();
    shadow.wallZ = kWallZ;
    shadow.displayTarget = &shadowPicture;

    GameObject& wallObject = GameObject::Create("Wall");
    wallObject.transform().position({0.0f, 0.0f, kWallZ});
    wall = &wallObject.AddComponent<WallSurface>();
    wall->size = {0.55f, 0.8f};
    wall->color = kWallColor;
    wall->shadowCamera = &shadow;

    GameObject& hand = GameObject::Create("Hand");
    hand.AddComponent<MeshRenderer>().sharedMaterial = PlainMaterial("Skin", kSkin);
    GameObject& finger = GameObject::Create("Finger", hand.transform());
    finger.AddComponent<Capsule>(kFinger.start, kFinger.end, kFinger.radius);
    handObject = &hand;
    fingerObject = &finger;
  }

  Texture2D RenderFrame() {
    Step();
    renderer->Draw();
    return renderer->ReadPixels();
  }

  // The screen pixel a world point is drawn at.
  Color PixelAt(const Texture2D& frame, const Vector3& world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return frame.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  // Where the light throws a point onto the wall.
  static Vector3 ShadowOf(const Vector3& point) {
    const float t = (kWallZ - kLight.z) / (point.z - kLight.z);
    return kLight + t * (point - kLight);
  }

  RenderTexture shadowPicture{"Shadow", 90, 160};
  std::unique_ptr<Renderer> renderer;
  Camera* camera = nullptr;
  WallSurface* wall = nullptr;
  GameObject* handObject = nullptr;  // at the origin, in the skin colour
  GameObject* fingerObject = nullptr;
};

TEST_F(RendererTest, DrawsSkyWallCapsuleAndShadowWhereTheyStand) {
  BuildScene();
  const Texture2D frame = RenderFrame();
  KeepPicture(frame, "render_scene.png");
  ASSERT_EQ(frame.width(), Screen::width());
  ASSERT_EQ(frame.height(), Screen::height());

  // The sky: its top colour along the top row, its bottom colour along the
  // bottom row (the wall covers neither).
  for (const int x : {0, frame.width() / 2, frame.width() - 1}) {
    ExpectNear(kSkyTop, frame.GetPixel(x, frame.height() - 1), "top row", 0.02f);
    ExpectNear(kSkyBottom, frame.GetPixel(x, 0), "bottom row", 0.02f);
  }

  // The wall in its own colour away from the hand and its shadow.
  ExpectNear(kWallColor, PixelAt(frame, {0.2f, 0.3f, kWallZ}), "bare wall");

  // The capsule in its material's colour, lit or in its own shade, and not
  // beyond its outline.
  const Vector3 middle = (kFinger.start + kFinger.end) * 0.5f;
  const Color finger = PixelAt(frame, middle);
  EXPECT_GT(finger.r, 2.5f * finger.g) << "the finger shows its skin colour";
  EXPECT_NEAR(finger.g / finger.r, kSkin.g / kSkin.r, 0.05f);
  EXPECT_GE(finger.r, kSkin.r * 0.45f - 0.01f);
  const Color beside = PixelAt(frame, middle + Vector3(0.0f, 3.0f * kFinger.radius, 0.0f));
  EXPECT_LT(beside.r, 2.0f * beside.g) << "no skin above the finger";

  // The shadow: the wall, multiplied by the tint where the shadow is full.
  const Color shaded = PixelAt(frame, ShadowOf(middle));
  const Color tint = Color::Lerp(Color::white, wall->shadowTint, wall->shadowTint.a);
  ExpectNear(kWallColor * tint, shaded, "in the shadow", 0.02f);
}

// Two hands of different looks: one in a pattern of red and blue bands, one
// plain green, each drawn in its own material.
TEST_F(RendererTest, APatternIsWrappedRoundItsCapsulesAndAPlainMaterialBesideItKeepsItsColour) {
  BuildScene();
  constexpr Color kRedBand{0.9f, 0.1f, 0.1f, 1.0f};
  constexpr Color kBlueBand{0.1f, 0.1f, 0.9f, 1.0f};
  auto bands = std::make_shared<Texture2D>("Bands", 4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) bands->SetPixel(x, y, x < 2 ? kRedBand : kBlueBand);
  auto banded = std::make_shared<Material>();
  banded->pattern = bands;
  banded->patternTile = 0.02f;  // about ten tiles round the finger
  handObject->GetComponent<MeshRenderer>()->sharedMaterial = banded;

  GameObject& other = GameObject::Create("Other hand");
  other.AddComponent<MeshRenderer>().sharedMaterial = PlainMaterial("Green", Color{0.1f, 0.8f, 0.2f, 1.0f});
  const Vector3 otherMiddle(0.0f, -0.12f, 0.25f);
  GameObject::Create("Other finger", other.transform())
      .AddComponent<Capsule>(otherMiddle - Vector3(0.04f, 0.0f, 0.0f), otherMiddle + Vector3(0.04f, 0.0f, 0.0f), 0.02f);

  const Texture2D frame = RenderFrame();
  KeepPicture(frame, "render_pattern.png");
  int red = 0;
  int blue = 0;
  const Vector3 middle = (kFinger.start + kFinger.end) * 0.5f;
  for (float dx = -0.03f; dx <= 0.03f; dx += 0.002f) {
    for (float dy = -0.015f; dy <= 0.015f; dy += 0.002f) {
      const Color pixel = PixelAt(frame, middle + Vector3(dx, dy, kFinger.radius));
      red += pixel.r > 2.0f * pixel.b ? 1 : 0;
      blue += pixel.b > 2.0f * pixel.r ? 1 : 0;
    }
  }
  EXPECT_GT(red, 20) << "the finger shows the red bands";
  EXPECT_GT(blue, 20) << "and the blue ones";
  const Color green = PixelAt(frame, otherMiddle);
  EXPECT_GT(green.g, 2.0f * green.r) << "the plain hand keeps its own colour";
  EXPECT_GT(green.g, 2.0f * green.b);
}

TEST_F(RendererTest, TheShadowFollowsTheCapsulesWithoutAPictureGoingUp) {
  BuildScene();
  RenderFrame();
  const auto uploads = renderer->textures().uploadCount();
  GameObject::Create("Second finger").AddComponent<Capsule>(Vector3(0.05f, -0.1f, 0.2f), Vector3(0.1f, -0.1f, 0.2f),
                                                            0.02f);
  const Texture2D frame = RenderFrame();
  EXPECT_EQ(renderer->textures().uploadCount(), uploads) << "the wall casts the shadow itself: nothing goes up";
  const Color shaded = PixelAt(frame, ShadowOf({0.075f, -0.1f, 0.2f}));
  EXPECT_LT(shaded.r, kWallColor.r * 0.6f) << "and the new shadow shows";
}

// The wall's foreground layer: a picture, red in its lower half and green in
// its upper, tinted and laid over the base within its band from
// `foregroundPosition` up one wall height; the shadow falls over both layers.
struct LayerCase {
  std::string name;
  float position;  // of the band, in wall heights
  // What shows at wall heights 0.15, 0.3 and 0.9: the base colour, the
  // picture's lower half, or its upper half.
  std::array<char, 3> shown;
  friend void PrintTo(const LayerCase& layer, std::ostream* out) { *out << layer.name; }
};

class RendererLayerTest : public RendererTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(RendererLayerTest, TheForegroundCoversTheWallWithinItsBand) {
  constexpr Color kLower{0.9f, 0.2f, 0.2f, 1.0f};
  constexpr Color kUpper{0.2f, 0.9f, 0.2f, 1.0f};
  constexpr Color kTint{1.0f, 1.0f, 0.5f, 1.0f};
  auto picture = std::make_shared<Texture2D>("Layer", 1, 4);
  for (int y = 0; y < 4; ++y) picture->SetPixel(0, y, y < 2 ? kLower : kUpper);
  BuildScene();
  fingerObject->SetActive(false);
  wall->foregroundPicture = std::make_shared<Sprite>("Layer", picture);
  wall->foregroundColor = kTint;
  wall->foregroundPosition = GetParam().position;
  const Texture2D frame = RenderFrame();
  KeepPicture(frame, "render_layer_" + GetParam().name + ".png");

  const auto atHeight = [&](float share) { return Vector3(0.2f, -wall->size.y * 0.5f + wall->size.y * share, kWallZ); };
  const std::array<float, 3> heights{0.15f, 0.3f, 0.9f};
  for (std::size_t i = 0; i < heights.size(); ++i) {
    const char shown = GetParam().shown[i];
    const Color expected = shown == 'b' ? kWallColor : (shown == 'l' ? kLower : kUpper) * kTint;
    ExpectNear(expected, PixelAt(frame, atHeight(heights[i])), "at wall height " + std::to_string(heights[i]), 0.02f);
  }
}

TEST_P(RendererLayerTest, TheShadowFallsOverBothLayers) {
  BuildScene();
  wall->foregroundColor = Color{0.5f, 0.7f, 0.9f, 1.0f};
  wall->foregroundPosition = GetParam().position;
  const Vector3 shadow = ShadowOf((kFinger.start + kFinger.end) * 0.5f);
  const Texture2D frame = RenderFrame();
  const bool covered = (shadow.y + wall->size.y * 0.5f) / wall->size.y >= GetParam().position;
  const Color lit = covered ? wall->foregroundColor : kWallColor;
  const Color tint = Color::Lerp(Color::white, wall->shadowTint, wall->shadowTint.a);
  ExpectNear(lit * tint, PixelAt(frame, shadow), "in the shadow", 0.02f);
}

TEST_F(RendererTest, AHiddenForegroundsPictureIsNotEvenUploaded) {
  BuildScene();
  RenderFrame();
  const auto uploads = renderer->textures().uploadCount();
  auto picture = std::make_shared<Texture2D>("Layer", 2, 2);
  wall->foregroundPicture = std::make_shared<Sprite>("Layer", picture);
  RenderFrame();
  EXPECT_EQ(renderer->textures().uploadCount(), uploads) << "just above the wall";
  wall->foregroundPosition = 0.5f;
  RenderFrame();
  EXPECT_EQ(renderer->textures().uploadCount(), uploads + 1) << "sliding in";
}

INSTANTIATE_TEST_SUITE_P(
    Positions, RendererLayerTest,
    ::testing::Values(LayerCase{"hidden", 1.0f, {'b', 'b', 'b'}}, LayerCase{"quarter_down", 0.25f, {'b', 'l', 'u'}},
                      LayerCase{"covering", 0.0f, {'l', 'l', 'u'}}),
    [](const ::testing::TestParamInfo<LayerCase>& layer) { return layer.param.name; });

// The wall's shadow, cast per screen pixel, against the shadow camera's own
// exact render of the same framing at the screen's size: away from the soft
// edge (and from the hands drawn in front), every pixel is fully lit or fully
// shaded exactly as the camera has it.
struct CastCase {
  std::string name;
  std::vector<Capsule::Segment> capsules;
  friend void PrintTo(const CastCase& cast, std::ostream* out) { *out << cast.name; }
};

class RendererCastTest : public RendererTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(RendererCastTest, TheWallShowsTheShadowCamerasShadow) {
  BuildScene();
  fingerObject->SetActive(false);
  for (const Capsule::Segment& placed : GetParam().capsules)
    GameObject::Create("Caster", handObject->transform()).AddComponent<Capsule>(placed.start, placed.end, placed.radius);
  wall->size = {4.0f, 4.0f};  // past every edge of the screen
  RenderTexture exact("Exact", Screen::width(), Screen::height());
  camera->GetComponent<ShadowCamera>()->lowResTarget = &exact;
  const Texture2D frame = RenderFrame();
  KeepPicture(frame, "render_cast_" + GetParam().name + ".png");
  const Texture2D& expected = exact.contents();

  const Color tint = Color::Lerp(Color::white, wall->shadowTint, wall->shadowTint.a);
  const float fullShade = kWallColor.r - kWallColor.r * tint.r;
  const auto wallLike = [&](int x, int y) {
    const Color pixel = frame.GetPixel(x, y);
    return pixel.g > 0.8f * pixel.r;  // neither the (red) skin nor the sky
  };
  const auto shadedByCamera = [&](int x, int y) { return expected.GetPixel(x, y).r < 0.5f; };
  constexpr int kAround = 2;  // the soft edge spans two pixels
  int shadedPixels = 0;
  int mismatches = 0;
  for (int y = kAround; y < frame.height() - kAround; ++y) {
    for (int x = kAround; x < frame.width() - kAround; ++x) {
      bool settled = true;
      for (int dy = -kAround; dy <= kAround && settled; ++dy)
        for (int dx = -kAround; dx <= kAround && settled; ++dx)
          settled = wallLike(x + dx, y + dy) && shadedByCamera(x + dx, y + dy) == shadedByCamera(x, y);
      if (!settled) continue;
      const float shade = (kWallColor.r - frame.GetPixel(x, y).r) / fullShade;
      const bool shaded = shadedByCamera(x, y);
      shadedPixels += shaded ? 1 : 0;
      if (shaded ? shade < 0.9f : shade > 0.1f) {
        if (++mismatches <= 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ") is shaded by " << shade;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(shadedPixels, 50) << "the case should throw a shadow on the screen";
}

// Where the light's ray through a wall point passes at a share of the way to the wall.
Vector3 OnRayTo(const Vector3& wallPoint, float share) { return kLight + share * (wallPoint - kLight); }

INSTANTIATE_TEST_SUITE_P(
    Casters, RendererCastTest,
    ::testing::Values(
        CastCase{"finger", {kFinger}},
        CastCase{"ball", {{{0.05f, -0.05f, 0.3f}, {0.05f, -0.05f, 0.3f}, 0.04f}}},
        CastCase{"along_the_light",
                 {{OnRayTo({-0.1f, -0.2f, kWallZ}, 0.4f), OnRayTo({-0.1f, -0.2f, kWallZ}, 0.6f), 0.02f}}},
        CastCase{"past_the_screen", {{{-0.2f, 0.1f, 0.2f}, {1.5f, 0.3f, 0.2f}, 0.015f}}},
        CastCase{"crossed_fingers",
                 {{{-0.1f, -0.1f, 0.25f}, {0.1f, 0.1f, 0.25f}, 0.02f}, {{-0.1f, 0.1f, 0.3f}, {0.1f, -0.1f, 0.2f}, 0.02f}}}),
    [](const ::testing::TestParamInfo<CastCase>& cast) { return cast.param.name; });

TEST_F(RendererTest, WithoutAMainCameraDrawsTheSkyAndSaysSoOnce) {
  GameObject::Create("Sky").AddComponent<SkyGradient>().topColor = kSkyTop;
  GameObject::Create("Finger").AddComponent<Capsule>(Vector3(0.0f), Vector3(0.0f), 0.1f);
  RenderFrame();
  const Texture2D frame = RenderFrame();
  ExpectNear(kSkyTop, frame.GetPixel(frame.width() / 2, frame.height() - 1), "top row", 0.02f);
  EXPECT_EQ(log.Count("no main camera"), 1);
}

TEST_F(RendererTest, AWorldWithNothingToDrawNeedsNoCamera) {
  GameObject::Create("Sky").AddComponent<SkyGradient>().topColor = kSkyTop;
  RenderFrame();
  RenderFrame();
  EXPECT_EQ(log.Count("no main camera"), 0) << "a screen of canvases alone, as the splash is, wants no camera";
}

}  // namespace
}  // namespace engine
