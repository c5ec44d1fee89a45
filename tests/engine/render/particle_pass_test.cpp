// Particles drawn by the renderer into a real offscreen window, read back and
// checked where each must show: in a canvas at their place in its draw
// order, tinted, blended and shaped by their sprite; in the 3D scene facing
// the camera and hidden behind a hand. The pictures are saved beside the test
// binary (particles_*.png) to look at.
//
// The window is 180 × 320 and the canvas is authored at 540 × 960: one pixel
// is three canvas units.
#include "engine/render/particle_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/graphics/capsule.h"
#include "engine/graphics/image_file.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sky_gradient.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/backdrop_render_test.h"

namespace engine {
namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};
constexpr float kUnitsPerPixel = 3.0f;

// Within about five steps of 8 bits on each channel.
void ExpectColorAt(const Texture2D& frame, int x, int y, const Color& expected, const std::string& what) {
  const Color actual = frame.GetPixel(x, y);
  constexpr float kTolerance = 0.02f;
  EXPECT_TRUE(std::abs(actual.r - expected.r) <= kTolerance && std::abs(actual.g - expected.g) <= kTolerance &&
              std::abs(actual.b - expected.b) <= kTolerance)
      << what << " at (" << x << ", " << y << "): drawn (" << actual.r << ", " << actual.g << ", " << actual.b
      << "), expected (" << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

class ParticlePassTest : public testing::BackdropRenderTest {
 protected:
  ParticlePassTest() : BackdropRenderTest("particles_") {}

  // A system that holds exactly `particles`, still, each living 10 s.
  static ParticleSystem& Holding(GameObject& object, std::vector<Particle> particles) {
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.Stop(true, ParticleStopBehaviour::StopEmittingAndClear);
    for (Particle& p : particles) p.remainingLifetime = p.startLifetime = 10.0f;
    system.SetParticles(particles, static_cast<int>(particles.size()));
    return system;
  }

  static Particle At(const Vector3& position, float size, const Color& color) {
    Particle p;
    p.position = position;
    p.startSize = size;
    p.startColor = color;
    return p;
  }
};

// ---- In a canvas -----------------------------------------------------------------------

class CanvasParticlesTest : public ParticlePassTest {
 protected:
  void SetUp() override {
    ParticlePassTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    canvas = &GameObject::Create("Canvas").AddComponent<Canvas>();
  }

  // An element whose pivot stands at the screen pixel `pixel`, under
  // `parent` (the canvas when none) whose own pivot stands at pixel (0, 0).
  GameObject& ElementAt(const std::string& name, Vector2 pixel, Vector2 sizeInUnits = Vector2(0.0f),
                        Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent != nullptr ? *parent : canvas->transform());
    RectTransform& layout = RectTransform::Of(object);
    layout.anchorMin({0.0f, 0.0f});
    layout.anchorMax({0.0f, 0.0f});
    layout.pivot({0.0f, 0.0f});
    layout.sizeDelta(sizeInUnits);
    layout.anchoredPosition(pixel * kUnitsPerPixel);
    return object;
  }

  Image& PanelAt(const std::string& name, Vector2 pixel, Vector2 sizeInPixels, const Color& color,
                 Transform* parent = nullptr) {
    Image& image = ElementAt(name, pixel, sizeInPixels * kUnitsPerPixel, parent).AddComponent<Image>();
    image.color = color;
    return image;
  }

  Canvas* canvas = nullptr;
};

TEST_F(CanvasParticlesTest, ParticlesTakeTheirPlaceInTheCanvasDrawOrder) {
  // Sizes and places in canvas units from the system's pivot at pixel (0, 0).
  Holding(ElementAt("Under", {0.0f, 0.0f}), {At({40.0f * kUnitsPerPixel, 130.0f * kUnitsPerPixel, 0.0f}, 60.0f, kYellow)});
  PanelAt("Red panel", {30.0f, 110.0f}, {120.0f, 100.0f}, kRed);
  GameObject& over = ElementAt("Over", {0.0f, 0.0f});
  Holding(over, {At({70.0f * kUnitsPerPixel, 160.0f * kUnitsPerPixel, 0.0f}, 60.0f, kGreen),
                 At({120.0f * kUnitsPerPixel, 190.0f * kUnitsPerPixel, 0.0f}, 30.0f, Color{0.0f, 1.0f, 0.0f, 0.5f})});
  PanelAt("Blue panel", {72.0f, 140.0f}, {28.0f, 40.0f}, kBlue);
  // Below the system's own object, so drawn after it.
  PanelAt("Child", {64.0f, 150.0f}, {4.0f, 4.0f}, kMagenta, &over.transform());
  const Texture2D frame = Frame("canvas_order");

  ExpectColorAt(frame, 40, 130, kRed, "a system before the panel is hidden under it");
  ExpectColorAt(frame, 64, 160, kGreen, "a system after the panel is drawn over it");
  ExpectColorAt(frame, 76, 160, kBlue, "a later sibling is drawn over the particles");
  ExpectColorAt(frame, 120, 190, {0.5f, 0.5f, 0.0f, 1.0f}, "half a green over red");
  ExpectColorAt(frame, 70, 169, kGreen, "a particle 20 pixels across reaches 10 pixels from its centre");
  ExpectColorAt(frame, 70, 171, kRed, "and no further");
  ExpectColorAt(frame, 66, 152, kMagenta, "the system's child is drawn after it");
}

TEST_F(CanvasParticlesTest, EachParticleShowsTheSpriteInItsColourAndFollowsTheSystem) {
  GameObject& object = ElementAt("Discs", {90.0f, 160.0f});
  ParticleSystem& discs = Holding(object, {At({0.0f, 0.0f, 0.0f}, 90.0f, kBlue)});
  discs.sprite = SpriteFactory::Disc(64);
  Texture2D frame = Frame("canvas_sprite");
  ExpectColorAt(frame, 90, 160, kBlue, "the white disc takes the particle's colour");
  ExpectColorAt(frame, 90 - 14, 160 - 14, kBackdrop, "the disc leaves the square's corners clear");
  ExpectColorAt(frame, 90 - 13, 160, kBlue, "the disc reaches the square's sides");

  object.transform().localScale({2.0f, 2.0f, 1.0f});
  RectTransform::Of(object).anchoredPosition({150.0f, 300.0f});
  frame = Frame("canvas_sprite_moved");
  ExpectColorAt(frame, 50, 100, kBlue, "local particles move with their object");
  ExpectColorAt(frame, 50 - 27, 100, kBlue, "and scale with it");
  ExpectColorAt(frame, 90, 160, kBackdrop, "nothing stays behind");
}

// ---- In the 3D scene ------------------------------------------------------------------------

class WorldParticlesTest : public ParticlePassTest {
 protected:
  void SetUp() override {
    ParticlePassTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    GameObject& eye = GameObject::Create("Main Camera");
    eye.tag(Camera::kMainCameraTag);
    eye.transform().position({0.0f, 0.0f, 1.0f});
    eye.transform().eulerAngles({0.0f, 180.0f, 0.0f});
    camera = &eye.AddComponent<Camera>();
    // A fingertip halfway to the camera.
    GameObject::Create("Finger").AddComponent<Capsule>(Vector3(-0.04f, 0.0f, 0.5f), Vector3(0.04f, 0.0f, 0.5f),
                                                       0.03f);
  }

  // The pixel a world point is drawn at.
  std::pair<int, int> PixelOf(const Vector3& world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
  }

  Camera* camera = nullptr;
};

TEST_F(WorldParticlesTest, ParticlesFaceTheCameraAndHideBehindTheHands) {
  const Vector3 behind{0.0f, 0.0f, 0.0f};
  const Vector3 inFront{0.0f, 0.1f, 0.7f};
  const Vector3 aside{0.15f, -0.15f, 0.0f};
  GameObject& object = GameObject::Create("Sparks");
  Holding(object, {At(behind, 0.25f, kMagenta), At(inFront, 0.02f, kGreen), At(aside, 0.06f, kYellow)});
  const Texture2D frame = Frame("world");

  const auto [behindX, behindY] = PixelOf(behind);
  EXPECT_GT(frame.GetPixel(behindX, behindY).g, 0.3f) << "the fingertip in front hides the particle's middle";
  const auto [edgeX, edgeY] = PixelOf(behind + Vector3(0.0f, 0.1f, 0.0f));
  ExpectColorAt(frame, edgeX, edgeY, kMagenta, "the particle shows round the fingertip");
  const auto [frontX, frontY] = PixelOf(inFront);
  ExpectColorAt(frame, frontX, frontY, kGreen, "a particle in front of the camera");
  // A square facing the camera: as tall as it is wide on the screen.
  const auto [asideX, asideY] = PixelOf(aside);
  const auto [rightX, rightY] = PixelOf(aside + Vector3(-0.025f, 0.0f, 0.0f));  // the camera's right is world -x
  const auto [upX, upY] = PixelOf(aside + Vector3(0.0f, 0.025f, 0.0f));
  ExpectColorAt(frame, asideX, asideY, kYellow, "the particle beside the hand");
  ExpectColorAt(frame, rightX, rightY, kYellow, "within its half width to the right");
  ExpectColorAt(frame, upX, upY, kYellow, "within its half height upward");
  const auto [outX, outY] = PixelOf(aside + Vector3(0.0f, 0.04f, 0.0f));
  ExpectColorAt(frame, outX, outY, kBackdrop, "and not beyond");
}

}  // namespace
}  // namespace engine
