// The shadow camera: where the shadow of capsules falls on the wall, in which
// colours, in which frame step, and what it says about a broken set-up.
#include "engine/shadow/shadow_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/graphics/capsule.h"
#include "engine/graphics/render_texture.h"
#include "engine/random/random.h"
#include "engine/runtime/runtime.h"
#include "engine/screen/screen.h"
#include "engine/shadow/segment_distance.h"
#include "engine/shadow/shadow_caster.h"
#include "engine/shadow/wall_view.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 160;
constexpr float kWallZ = -0.1f;
// The light between the camera (at z = 1) and the hands, off the camera's axis.
const Vector3 kLight{0.08f, -0.05f, 0.5f};
// Painted over the picture before a step that must not render: if it is still there afterwards,
// nothing was drawn.
const Color32 kUnrendered{0, 0, 0, 0};

struct Pixel {
  int x = 0;
  int y = 0;
};

using Mask = std::vector<bool>;

// Tests build a scene with the helpers below, let Step() run frames that render into lowRes, and
// read the pixels back. lowRes belongs to the fixture, so it and its pixels outlast a
// Runtime::Reset within a test.
class ShadowCameraTest : public testing::EngineTest {
 protected:
  // A picture the size of the screen, so the engine camera's screen points are its pixels.
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(kWidth, kHeight);
  }

  // The game's framing: the camera at (0, 0, 1) turned round to look down -z at the wall.
  ShadowCamera& MakeShadowCamera(const Vector3& lightPosition = kLight, bool withCamera = true) {
    GameObject& lightObject = GameObject::Create("Light");
    lightObject.transform().position(lightPosition);
    GameObject& object = GameObject::Create("Shadow Camera");
    object.transform().localPosition({0, 0, 1});
    object.transform().localEulerAngles({0, 180, 0});
    if (withCamera) object.AddComponent<Camera>();
    ShadowCamera& shadow = object.AddComponent<ShadowCamera>();
    shadow.light = &lightObject.transform();
    shadow.wallZ = kWallZ;
    shadow.lowResTarget = &lowRes;
    return shadow;
  }

  // The ends are relative to the new object's transform, so moving the object moves the capsule.
  static Capsule& AddCapsule(const Vector3& start, const Vector3& end, float radius) {
    return GameObject::Create("Capsule").AddComponent<Capsule>(start, end, radius);
  }
  static Capsule& AddSphere(const Vector3& centre, float radius) { return AddCapsule(centre, centre, radius); }

  // The pixel that shows `wallPoint`, by the engine camera's own projection.
  static Pixel PixelShowing(const ShadowCamera& shadow, const Vector3& wallPoint) {
    // Floor, not a plain cast, gives the pixel a point falls in: a cast would turn -0.3 into 0 and
    // place a point outside the picture on its first column.
    const Vector3 screen = shadow.GetComponent<Camera>()->WorldToScreenPoint(wallPoint);
    return {static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y))};
  }

  // Pixels are stored row by row: (3, 2) in a picture 100 wide is entry 203. The pixel must lie
  // within the picture.
  static Color32 At(const RenderTexture& texture, Pixel pixel) {
    return texture.contents().pixels32()[static_cast<std::size_t>(pixel.y * texture.width() + pixel.x)];
  }

  // Compares for equality, which works because the low-res picture is not blended. The mask is a
  // copy, so it keeps its frame when the next one is rendered. It tells shadow from light only
  // while the two colours differ.
  Mask ShadowMask(const ShadowCamera& shadow) const {
    const Color32 shade = shadow.shadowColor.ToColor32();
    Mask mask;
    for (const Color32& pixel : lowRes.contents().pixels32()) mask.push_back(pixel == shade);
    return mask;
  }

  static int Count(const Mask& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }

  RenderTexture lowRes{"lowRes", kWidth, kHeight};
};

// ---- Where the shadow falls --------------------------------------------------

// A sphere straight in front of the light throws a disc: the tangent cone
// from the light has sin(half angle) = radius / distance, so on the wall the
// disc's radius is wallDistance · radius / √(distance² − radius²).
TEST_F(ShadowCameraTest, ASphereThrowsADiscOfTheRadiusSimilarTrianglesGive) {
  ShadowCamera& shadow = MakeShadowCamera();
  const Vector3 centre{kLight.x, kLight.y, 0.2f};
  const float radius = 0.1f;
  AddSphere(centre, radius);
  Step();

  // Here the light is 0.3 from the sphere and 0.6 from the wall, so the disc's radius is 0.6 · 0.1
  // / √(0.09 − 0.01), about 0.212.
  const double toSphere = kLight.z - centre.z;
  const double toWall = kLight.z - kWallZ;
  const double discRadius = toWall * radius / std::sqrt(toSphere * toSphere - double(radius) * radius);
  const Vector3 discCentre{kLight.x, kLight.y, kWallZ};
  // The height of one pixel on the wall: the wall is 1.1 from the camera and the half angle is 30
  // degrees, which gives about 0.0079. The disc's radius is thus some 27 pixels, and its rim stays
  // inside the picture.
  const double pixelOnWall = 2.0 * (1.0 - kWallZ) * std::tan(std::numbers::pi / 6.0) / kHeight;

  const Color32 shade = shadow.shadowColor.ToColor32();
  const Color32 lit = shadow.lightColor.ToColor32();
  EXPECT_EQ(At(lowRes, PixelShowing(shadow, discCentre)), shade);
  // A pixel's centre lies within 0.71 pixel of any point it shows, so a point
  // one pixel inside the rim is shown shaded and one pixel outside lit.
  for (int step = 0; step < 16; ++step) {
    // Sixteen steps of π/8 go once round the rim.
    const double angle = step * std::numbers::pi / 8.0;
    const Vector3 along{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0.0f};
    SCOPED_TRACE(::testing::Message() << "direction " << step << " of 16");
    EXPECT_EQ(At(lowRes, PixelShowing(shadow, discCentre + along * float(discRadius - pixelOnWall))), shade);
    EXPECT_EQ(At(lowRes, PixelShowing(shadow, discCentre + along * float(discRadius + pixelOnWall))), lit);
  }
}

struct NoShadowCase {
  const char* what;
  Vector3 start;
  Vector3 end;
  float radius;
};

TEST_F(ShadowCameraTest, CapsulesOutsideTheLightToWallSpaceThrowNothingOnThePicture) {
  // The third capsule does have a part between light and wall, but its shadow misses the picture.
  // Its end at z = 0.3 is 0.52 beside the light and is thrown three times as far, to x = 0.08 +
  // 1.56 = 1.64, while the picture ends near x = 0.4.
  const NoShadowCase cases[] = {
      {"a sphere behind the wall", {0.08f, -0.05f, -0.3f}, {0.08f, -0.05f, -0.3f}, 0.1f},
      {"a sphere behind the light", {0.08f, -0.05f, 0.8f}, {0.08f, -0.05f, 0.8f}, 0.1f},
      {"a capsule reaching past the light's plane, beside it", {0.6f, 0.0f, 0.7f}, {0.6f, 0.0f, 0.3f}, 0.02f},
  };
  for (const NoShadowCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the objects of the case before, which would otherwise cast into this one. The screen
    // size is set again after it, so that pixels and screen points still match.
    Runtime::Reset();
    Screen::SetSize(kWidth, kHeight);
    ShadowCamera& shadow = MakeShadowCamera();
    AddCapsule(c.start, c.end, c.radius);
    Step();
    EXPECT_EQ(Count(ShadowMask(shadow)), 0);
    // A picture that was never painted would have no shadow pixels either, so one lit pixel has to
    // show that the render ran.
    EXPECT_EQ(At(lowRes, {0, 0}), shadow.lightColor.ToColor32());  // rendered, and lit
  }
}

TEST_F(ShadowCameraTest, ACapsuleAroundTheLightDarkensTheWholeWall) {
  ShadowCamera& shadow = MakeShadowCamera();
  // The light lies 0.01 from each end and the radius is 0.03, so the light is inside the capsule
  // and every ray to the wall starts in shadow.
  AddCapsule(kLight + Vector3(-0.01f, 0, 0), kLight + Vector3(0.01f, 0, 0), 0.03f);
  Step();
  EXPECT_EQ(Count(ShadowMask(shadow)), kWidth * kHeight);
}

TEST_F(ShadowCameraTest, OverlappingCapsulesThrowTheUnionOfTheirShadows) {
  ShadowCamera& shadow = MakeShadowCamera();
  GameObject& finger = AddCapsule({-0.1f, 0.0f, 0.2f}, {0.15f, 0.05f, 0.1f}, 0.03f).gameObject();
  GameObject& knuckle = AddSphere({0.05f, 0.02f, 0.15f}, 0.06f).gameObject();

  // The same two objects are switched on and off between frames, so the three masks differ only in
  // which capsules cast.
  knuckle.SetActive(false);
  Step();
  const Mask fingerOnly = ShadowMask(shadow);
  knuckle.SetActive(true);
  finger.SetActive(false);
  Step();
  const Mask knuckleOnly = ShadowMask(shadow);
  finger.SetActive(true);
  Step();
  const Mask both = ShadowMask(shadow);

  int shared = 0;
  int fingerAlone = 0;
  int knuckleAlone = 0;
  for (std::size_t i = 0; i < both.size(); ++i) {
    EXPECT_EQ(both[i], fingerOnly[i] || knuckleOnly[i]) << "pixel " << i;
    shared += fingerOnly[i] && knuckleOnly[i];
    fingerAlone += fingerOnly[i] && !knuckleOnly[i];
    knuckleAlone += knuckleOnly[i] && !fingerOnly[i];
  }
  EXPECT_GT(shared, 0);  // the case is only worth its name if they do overlap
  // With the count above, these two rule out the easy case in which one shadow covers the other
  // and the union is just the larger of them.
  EXPECT_GT(fingerAlone, 0);
  EXPECT_GT(knuckleAlone, 0);
}

// ---- Exactly the brute-force shadow ---------------------------------------------

// Tilted cameras and capsules strewn on both sides of the wall and of the
// light, some of them spheres: testing only the pixels in each capsule's
// outlined shadow gives the same bytes as testing every pixel against every capsule.
TEST_F(ShadowCameraTest, TheCulledRenderEqualsTheBruteForceOne) {
  const struct {
    int seed;
    Vector3 cameraAngles;
    float fieldOfView;
  } scenes[] = {{1234, {6, 176, -3}, 55.0f}, {99, {-4, 183, 8}, 70.0f}, {2024, {0, 180, 0}, 40.0f}};
  // Both counts run over all three scenes, since a single scene need not contain each kind of
  // capsule.
  int unbounded = 0;
  int throwingNone = 0;
  for (const auto& scene : scenes) {
    SCOPED_TRACE(::testing::Message() << "seed " << scene.seed);
    Runtime::Reset();
    Screen::SetSize(kWidth, kHeight);
    ShadowCamera& shadow = MakeShadowCamera({0.04f, 0.09f, 0.55f});
    Camera& framing = *shadow.GetComponent<Camera>();
    framing.transform().localEulerAngles(scene.cameraAngles);
    framing.fieldOfView = scene.fieldOfView;
    const glm::dvec3 light(shadow.light->position());
    // The reference is computed from the same light, camera position and wall as the render, so a
    // difference can come only from how the pixels are chosen and tested.
    const ShadowStage stage{light, glm::dvec3(framing.transform().position()), kWallZ};

    // The seed makes the scene the same on every run. Each candidate draws the same number of
    // values, sphere or not and kept or not, and the loop goes on until 40 capsules have been
    // kept.
    Random::InitState(scene.seed);
    while (FindObjectsOfType<Capsule>().size() < 40) {
      // Braces evaluate their values from left to right, so the draws reach x, y and z in a fixed
      // order. As arguments in parentheses their order would be up to the compiler.
      const Vector3 start{Random::Range(-0.35f, 0.35f), Random::Range(-0.45f, 0.45f), Random::Range(-0.35f, 0.85f)};
      const Vector3 reach{Random::Range(-0.2f, 0.2f), Random::Range(-0.2f, 0.2f), Random::Range(-0.2f, 0.2f)};
      const bool sphere = Random::Range(0, 5) == 0;
      const Vector3 end = sphere ? start : start + reach;
      const float radius = Random::Range(0.0f, 0.06f);
      // One capsule around the light would shade everything and prove nothing.
      const double toLight = std::sqrt(SegmentDistanceSquared(light, light, glm::dvec3(start), glm::dvec3(end)));
      if (toLight > radius + 0.02) AddCapsule(start, end, radius);
    }
    Step();

    std::vector<ShadowCaster> casters;
    for (const Capsule* capsule : FindObjectsOfType<Capsule>()) {
      // The reference is used only within this pass, because the next emplace_back may move the
      // vector's elements.
      const ShadowCaster& caster = casters.emplace_back(capsule->worldSegment(), stage);
      // An outline may be missing, when the capsule throws no shadow, or present but unbounded.
      // The two are counted apart, and the bool adds 0 or 1.
      throwingNone += !caster.shadowOutline().has_value();
      unbounded += caster.shadowOutline() && !caster.shadowOutline()->bounded;
    }
    const WallView view(stage.camera, glm::dquat(framing.transform().rotation()), framing.fieldOfView, kWidth,
                        kHeight, kWallZ);
    const Color32 shade = shadow.shadowColor.ToColor32();
    const Color32 lit = shadow.lightColor.ToColor32();
    int shaded = 0;
    int mismatches = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // The half steps send the ray through the centre of the pixel and not through its corner.
        const glm::dvec3 ray = view.DirectionThrough(x + 0.5, y + 0.5);
        const bool inShadow =
            std::any_of(casters.begin(), casters.end(), [&](const ShadowCaster& c) { return c.Shades(ray); });
        shaded += inShadow;
        // Mismatches are counted and checked once per scene, so a broken render gives one failure
        // and not up to 16000.
        if (At(lowRes, {x, y}) != (inShadow ? shade : lit)) ++mismatches;
      }
    }
    EXPECT_EQ(mismatches, 0);
    // Between 800 and 14400 of the 16000 pixels must be in shadow. An almost empty or almost full
    // picture would match too easily.
    EXPECT_GT(shaded, kWidth * kHeight / 20);
    EXPECT_LT(shaded, kWidth * kHeight * 9 / 10);
  }
  EXPECT_GT(unbounded, 0);  // the scenes take every path of the culling
  EXPECT_GT(throwingNone, 0);
}

// ---- Colours ----------------------------------------------------------------------

TEST_F(ShadowCameraTest, TheLowResPictureHoldsTheTwoColoursExactlyAndTheDisplaySoftensOnlyEdges) {
  ShadowCamera& shadow = MakeShadowCamera();
  // Every channel is lower in the shadow colour than in the light one, so a blend of the two must
  // lie strictly between them, as checked below for red and blue.
  shadow.lightColor = {0.9f, 0.8f, 0.7f, 1.0f};
  shadow.shadowColor = {0.1f, 0.2f, 0.3f, 1.0f};
  RenderTexture display{"display", kWidth, kHeight};
  shadow.displayTarget = &display;
  AddCapsule({-0.15f, -0.1f, 0.15f}, {0.2f, 0.15f, 0.05f}, 0.04f);
  Step();

  const Color32 shade = shadow.shadowColor.ToColor32();
  const Color32 lit = shadow.lightColor.ToColor32();
  const auto& exact = lowRes.contents().pixels32();
  const auto& soft = display.contents().pixels32();
  EXPECT_GT(std::count(exact.begin(), exact.end(), shade), 0);
  // The two counts add up to the whole picture, so no pixel has a third colour.
  EXPECT_EQ(std::count(exact.begin(), exact.end(), shade) + std::count(exact.begin(), exact.end(), lit),
            kWidth * kHeight);

  int blended = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * kWidth + x);
      // A pixel is on an edge if one of its four direct neighbours has the other colour. The
      // bounds checks come first, so the picture's border is never read past.
      const bool onEdge = (x > 0 && exact[at - 1] != exact[at]) || (x + 1 < kWidth && exact[at + 1] != exact[at]) ||
                          (y > 0 && exact[at - kWidth] != exact[at]) ||
                          (y + 1 < kHeight && exact[at + kWidth] != exact[at]);
      SCOPED_TRACE(::testing::Message() << "pixel (" << x << ", " << y << ")");
      if (!onEdge) {
        // Away from edges the softened picture must equal the exact one. On an edge a pixel may
        // still keep one of the two plain colours, so only the others are checked as blends.
        EXPECT_EQ(soft[at], exact[at]);
      } else if (soft[at] != shade && soft[at] != lit) {
        ++blended;
        EXPECT_TRUE(soft[at].r > shade.r && soft[at].r < lit.r);
        EXPECT_TRUE(soft[at].b > shade.b && soft[at].b < lit.b);
      }
    }
  }
  EXPECT_GT(blended, 0);
}

TEST_F(ShadowCameraTest, ColoursCloserThanTheirReaderAsksAreReportedOnceAndStillUsed) {
  ShadowCamera& shadow = MakeShadowCamera();
  shadow.lightColor = {0.6f, 0.6f, 0.6f, 1.0f};
  shadow.shadowColor = {0.4f, 0.4f, 0.4f, 1.0f};
  AddSphere({0.0f, 0.0f, 0.2f}, 0.05f);
  Step(3);
  EXPECT_FALSE(log.Contains(log::Level::Error, "red channels")) << "a camera asked for no contrast accepts them";

  // The red channels are 0.6 − 0.4 = 0.2 apart, which is less than 0.5. Three frames then give a
  // single report, and the shadow is drawn all the same.
  shadow.minimumRedContrast = 0.5f;  // as the reader of the render asks
  Step(3);
  EXPECT_EQ(log.Count("red channels of shadowColor (0.4) and lightColor (0.6) must be at least 0.5 apart"), 1);
  EXPECT_TRUE(log.Contains(log::Level::Error, "ShadowCamera 'Shadow Camera'"));
  EXPECT_GT(Count(ShadowMask(shadow)), 0);
}

// ---- When it renders -----------------------------------------------------------------

// Stands for the hands: moves its capsule into place in LateUpdate, after
// every Update, as the hands put their fingers under the circles.
class PlaceInLateUpdate : public Behaviour {
 public:
  explicit PlaceInLateUpdate(Vector3 place) : place_(place) {}

 protected:
  void LateUpdate() override { transform().position(place_); }

 private:
  Vector3 place_;
};

TEST_F(ShadowCameraTest, AFrameRendersWhereLateUpdateLeftTheCapsules) {
  ShadowCamera& shadow = MakeShadowCamera();
  const Vector3 before{-0.15f, 0.1f, 0.2f};
  const Vector3 after{0.2f, -0.1f, 0.2f};
  Capsule& sphere = AddSphere({0, 0, 0}, 0.04f);
  // The sphere starts the frame at one place and is moved during it, so a render done before
  // LateUpdate would show its shadow at the old one.
  sphere.transform().position(before);
  sphere.gameObject().AddComponent<PlaceInLateUpdate>(after);
  Step();

  // From the light through the sphere's centre onto the wall.
  const auto shadowCentre = [](const Vector3& centre) {
    // Stretches the line from the light through the centre until it meets the wall, so the centre
    // must be nearer the wall than the light is. For the later place the factor is 0.6 / 0.3 = 2,
    // which gives (0.32, -0.15). The earlier one lands at (-0.38, 0.25), too far off for the two
    // shadows to touch.
    return kLight + (centre - kLight) * ((kLight.z - kWallZ) / (kLight.z - centre.z));
  };
  EXPECT_EQ(At(lowRes, PixelShowing(shadow, shadowCentre(after))), shadow.shadowColor.ToColor32());
  EXPECT_EQ(At(lowRes, PixelShowing(shadow, shadowCentre(before))), shadow.lightColor.ToColor32());
}

TEST_F(ShadowCameraTest, OnlyEnabledCamerasOnActiveObjectsRenderEachFrame) {
  const std::vector<std::pair<const char*, std::function<void(ShadowCamera&)>>> cases = {
      {"a disabled camera", [](ShadowCamera& shadow) { shadow.enabled(false); }},
      {"a camera on an inactive object", [](ShadowCamera& shadow) { shadow.gameObject().SetActive(false); }},
  };
  for (const auto& [what, silence] : cases) {
    SCOPED_TRACE(what);
    Runtime::Reset();
    Screen::SetSize(kWidth, kHeight);
    // The picture outlives the reset and would still show the shadow of the case before, so it is
    // painted over.
    lowRes.target().pixels32().assign(kWidth * kHeight, kUnrendered);
    ShadowCamera& shadow = MakeShadowCamera();
    AddSphere({0.0f, 0.0f, 0.2f}, 0.05f);
    silence(shadow);
    Step(2);
    EXPECT_EQ(std::count(lowRes.contents().pixels32().begin(), lowRes.contents().pixels32().end(), kUnrendered),
              kWidth * kHeight);

    // The figure baker renders it all the same.
    shadow.Render();
    // A direct Render call does not depend on the camera being enabled or its object active. Those
    // decide only whether a frame renders it.
    EXPECT_GT(Count(ShadowMask(shadow)), 0);
  }
}

TEST_F(ShadowCameraTest, ACameraDeletedWithItsSceneIsNoLongerRendered) {
  LoadTestScene([&](Scene&) {
    MakeShadowCamera();
    AddSphere({0.0f, 0.0f, 0.2f}, 0.05f);
  });
  Step();
  // Wipes the picture the live camera has just painted, so that a pixel drawn after the reset
  // would show.
  lowRes.target().pixels32().assign(kWidth * kHeight, kUnrendered);

  Runtime::Reset();  // drops the scenes without disabling their objects
  ShadowCamera::RenderAll();
  EXPECT_EQ(At(lowRes, {0, 0}), kUnrendered);
}

// ---- A broken set-up ------------------------------------------------------------------

TEST_F(ShadowCameraTest, ABrokenSetUpIsReportedOnceNamingWhatIsWrong) {
  // The log is kept from case to case and Count searches all of it, so each case needs a message
  // that no other case produces.
  struct Case {
    const char* what;
    std::function<void()> build;
    const char* message;
  };
  const Case cases[] = {
      {"no camera beside it", [this] { MakeShadowCamera(kLight, false); },
       "needs a Camera on the same object"},
      {"a field of view out of range",
       [this] { MakeShadowCamera().GetComponent<Camera>()->fieldOfView = 180.0f; },
       "fieldOfView must be within (0, 180) degrees, got 180"},
      {"no light", [this] { MakeShadowCamera().light = nullptr; }, "light is not set"},
      {"a light on the wall", [this] { MakeShadowCamera({0.0f, 0.0f, kWallZ}); },
       "must stand off the wall plane"},
      {"no target", [this] { MakeShadowCamera().lowResTarget = nullptr; },
       "neither a lowResTarget nor a displayTarget"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Runtime::Reset();
    Screen::SetSize(kWidth, kHeight);
    lowRes.target().pixels32().assign(kWidth * kHeight, kUnrendered);
    // Only the lines added from here on count for this case. The check below wants one new line,
    // so a broken set-up must cause no second complaint over the three frames.
    const int linesBefore = static_cast<int>(log.lines().size());
    c.build();
    AddSphere({0.0f, 0.0f, 0.2f}, 0.05f);
    Step(3);
    EXPECT_EQ(log.Count(c.message), 1);
    EXPECT_EQ(static_cast<int>(log.lines().size()) - linesBefore, 1);
    EXPECT_TRUE(log.Contains(log::Level::Error, "ShadowCamera 'Shadow Camera'"));
    // A set-up that is refused must leave the target as it was, not clear it to one of the
    // colours.
    EXPECT_EQ(At(lowRes, {0, 0}), kUnrendered);
  }
}

TEST_F(ShadowCameraTest, ACapsuleWithABadRadiusIsReportedAndTheOthersStillCast) {
  ShadowCamera& shadow = MakeShadowCamera();
  AddSphere({0.0f, 0.0f, 0.2f}, -0.05f).gameObject().name("Broken Finger");
  // NaN compares false with every number, so a check for a radius below zero alone would let it
  // through.
  AddSphere({0.0f, 0.0f, 0.2f}, std::numeric_limits<float>::quiet_NaN());
  // The one sound capsule. Its centre is thrown to (0.32, 0.05) on the wall, inside the picture,
  // so its shadow can be counted.
  AddSphere({0.2f, 0.0f, 0.2f}, 0.05f);
  Step(3);
  EXPECT_EQ(log.Count("the Capsule on 'Broken Finger' has a radius of -0.05"), 1);
  EXPECT_EQ(log.Count("has a radius of nan"), 1);
  EXPECT_GT(Count(ShadowMask(shadow)), 0);
}

}  // namespace
}  // namespace engine
