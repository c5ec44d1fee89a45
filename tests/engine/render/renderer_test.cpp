// The renderer, drawn into a real offscreen window: a small scene (sky, wall,
// one capsule and its shadow) read back and checked where each part must show.
// The picture is also saved beside the test binary (render_scene.png) to look at.
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/graphics/capsule.h"
#include "engine/graphics/image_file.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"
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
    hand.AddComponent<MeshRenderer>().sharedMaterial = std::make_shared<Material>(Material{"Skin", kSkin});
    GameObject& finger = GameObject::Create("Finger", hand.transform());
    finger.AddComponent<Capsule>(kFinger.start, kFinger.end, kFinger.radius);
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

TEST_F(RendererTest, UploadsTheShadowPictureOnlyWhenItChanged) {
  BuildScene();
  RenderFrame();
  const auto uploads = renderer->textures().uploadCount();
  RenderFrame();
  EXPECT_EQ(renderer->textures().uploadCount(), uploads) << "nothing moved: nothing goes up again";

  GameObject::Create("Second finger").AddComponent<Capsule>(Vector3(0.05f, -0.1f, 0.2f), Vector3(0.1f, -0.1f, 0.2f),
                                                            0.02f);
  const Texture2D frame = RenderFrame();
  EXPECT_EQ(renderer->textures().uploadCount(), uploads + 1) << "the new shadow went up once";
  const Color shaded = PixelAt(frame, ShadowOf({0.075f, -0.1f, 0.2f}));
  EXPECT_LT(shaded.r, kWallColor.r * 0.6f) << "and the new shadow shows";
}

TEST_F(RendererTest, WithoutAMainCameraDrawsTheSkyAndSaysSoOnce) {
  GameObject::Create("Sky").AddComponent<SkyGradient>().topColor = kSkyTop;
  GameObject::Create("Finger").AddComponent<Capsule>(Vector3(0.0f), Vector3(0.0f), 0.1f);
  RenderFrame();
  const Texture2D frame = RenderFrame();
  ExpectNear(kSkyTop, frame.GetPixel(frame.width() / 2, frame.height() - 1), "top row", 0.02f);
  EXPECT_EQ(log.Count("no main camera"), 1);
}

}  // namespace
}  // namespace engine
