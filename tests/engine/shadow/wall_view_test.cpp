// The wall as the shadow camera's pixels see it: the same mapping as the
// engine camera's, both ways.
#include "engine/shadow/wall_view.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/screen/screen.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Holds a WallView to the engine Camera it was built from: a pixel's ray is carried to the wall,
// WorldToScreenPoint must bring that wall point back to the pixel, and so must PictureOf. The
// fixture sizes the screen to the picture, MakeCamera poses a camera and ViewOf hands the same
// pose and field of view to the view. Width and height differ, so swapped axes would show.
constexpr int kWidth = 36;
constexpr int kHeight = 64;
constexpr double kWallZ = -0.4;

class WallViewTest : public testing::EngineTest {
 protected:
  // A picture the size of the screen, so the engine camera's screen points are its pixels.
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(kWidth, kHeight);
  }

  static Camera& MakeCamera(const Vector3& position, const Vector3& eulerAngles) {
    GameObject& object = GameObject::Create("Shadow Camera");
    object.transform().localPosition(position);
    object.transform().localEulerAngles(eulerAngles);
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 50.0f;
    return camera;
  }

  static WallView ViewOf(const Camera& camera) {
    return WallView(glm::dvec3(camera.transform().position()), glm::dquat(camera.transform().rotation()),
                    camera.fieldOfView, kWidth, kHeight, kWallZ);
  }
};

TEST_F(WallViewTest, EachPixelCentreSeesTheWallPointTheCameraPutsThere) {
  const Camera& camera = MakeCamera({0.1f, -0.05f, 1.0f}, {8, 172, 3});
  const WallView view = ViewOf(camera);
  const glm::dvec3 from(camera.transform().position());
  for (int y = 0; y < kHeight; y += 3) {
    for (int x = 0; x < kWidth; x += 3) {
      SCOPED_TRACE(::testing::Message() << "pixel (" << x << ", " << y << ")");
      const glm::dvec3 direction = view.DirectionThrough(x + 0.5, y + 0.5);
      // The ray is one unit deep along the camera's forward, so this scale, -1.4 / direction.z, is
      // also the wall point's depth, which screen.z must equal.
      const glm::dvec3 onWall = from + direction * ((kWallZ - from.z) / direction.z);
      const Vector3 screen = camera.WorldToScreenPoint(Vector3(onWall));
      // The wall point was narrowed to floats for the camera, hence the loose tolerance; the round
      // trip through PictureOf stays in doubles and is held to 1e-9.
      EXPECT_NEAR(screen.x, x + 0.5f, 1e-3f);
      EXPECT_NEAR(screen.y, y + 0.5f, 1e-3f);
      EXPECT_NEAR(screen.z, glm::dot(onWall - from, glm::dvec3(camera.transform().forward())), 1e-5);
      EXPECT_NEAR(glm::dot(direction, glm::dvec3(camera.transform().forward())), 1.0, 1e-6);

      const std::optional<glm::dvec2> back = view.PictureOf(glm::dvec2(onWall));
      // ASSERT leaves the test here when there is no picture, before the empty optional is
      // dereferenced.
      ASSERT_TRUE(back.has_value());
      EXPECT_NEAR(back->x, x + 0.5, 1e-9);
      EXPECT_NEAR(back->y, y + 0.5, 1e-9);
    }
  }
}

TEST_F(WallViewTest, WhatIsNotAheadOfTheCameraHasNoPicture) {
  // With no rotation the camera looks along +z, which puts the wall 1.4 behind it.
  const WallView lookingAway = ViewOf(MakeCamera({0, 0, 1}, {0, 0, 0}));
  EXPECT_FALSE(lookingAway.PictureOf({0.0, 0.0}).has_value());

  // Turned nearly side-on, the wall is ahead on one side only.
  const WallView sideOn = ViewOf(MakeCamera({0, 0, 1}, {0, 95, 0}));
  // Forward is about (0.996, 0, -0.087), so x = 5 lies some 5.1 ahead of the camera and x = -5
  // some 4.9 behind it.
  EXPECT_TRUE(sideOn.PictureOf({5.0, 0.0}).has_value());
  EXPECT_FALSE(sideOn.PictureOf({-5.0, 0.0}).has_value());
}

}  // namespace
}  // namespace engine
