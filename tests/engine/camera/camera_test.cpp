// Camera: where world points land on the screen and back, and which camera
// is the main one.
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/math/mathf.h"
#include "engine/screen/screen.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Compares each component on its own with an absolute tolerance. Screen points mix pixels in x and
// y with world units in z, and one tolerance serves all three.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The pixel positions in these tests rest on a screen of 540 by 960, so its centre is (270, 480).
// A test that resizes the screen has to expect a new centre.
class CameraTest : public testing::EngineTest {
 protected:
  // The game's default: at (0, 0, 1) turned round to look down -z.
  static Camera& MakeCamera(const std::string& name = "Main Camera", const std::string& tag = Camera::kMainCameraTag) {
    GameObject& object = GameObject::Create(name);
    object.tag(tag);
    object.transform().localPosition({0, 0, 1});
    // Half a turn about y points forward along -z and also swaps left and right as seen in world
    // x.
    object.transform().localEulerAngles({0, 180, 0});
    return object.AddComponent<Camera>();
  }
};

// ---- Projection ------------------------------------------------------------

TEST_F(CameraTest, TheDefaultCameraSeesTheOriginAtTheScreenCentre) {
  const Camera& camera = MakeCamera();
  // The z of a screen point is its distance in front of the camera in world units: the camera
  // stands at z = 1, so the origin is 1 away.
  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {270, 480, 1}, 1e-3f);

  // Turned round, world -x is on its right and world +y is still up.
  const Vector3 left = camera.WorldToScreenPoint({-0.1f, 0, 0});
  EXPECT_GT(left.x, 270.0f);
  EXPECT_NEAR(left.y, 480.0f, 1e-3f);
  EXPECT_GT(camera.WorldToScreenPoint({0, 0.1f, 0}).y, 480.0f);

  // Half the vertical field of view up from the centre is the top edge.
  const float topOfView = std::tan(30.0f * Deg2Rad) * 2.0f;
  EXPECT_NEAR(camera.WorldToScreenPoint({0, topOfView, -1}).y, 960.0f, 1e-2f);
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 3}).z, -2.0f, 1e-5f);  // behind it
}

TEST_F(CameraTest, ScreenPointsTurnBackIntoTheSameWorldPoints) {
  Camera& camera = MakeCamera();
  camera.transform().localEulerAngles({10, 170, 5});
  // The point at z = 0.7 lies nearer than the near plane and the last one has a negative depth.
  // Neither may be clipped or mirrored by the mapping, or the way back would miss.
  const Vector3 points[] = {
      {0, 0, 0}, {0.3f, -0.2f, -2}, {-1, 1, -5}, {2, 0.5f, -10}, {0, 0, 0.7f}, {0.5f, 0.5f, 4},  // the last is behind
  };
  for (const Vector3& world : points) {
    SCOPED_TRACE(::testing::Message() << "world (" << world.x << ", " << world.y << ", " << world.z << ")");
    ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world, 1e-4f);
  }
}

TEST_F(CameraTest, TheRendererMatricesAgreeWithTheScreenMapping) {
  Camera& camera = MakeCamera();
  camera.transform().localEulerAngles({-15, 200, 0});
  // The view matrix stands on the right, as it is applied to the point first.
  const Matrix4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  for (const Vector3& world : {Vector3(0, 0, 0), Vector3(0.4f, -0.3f, -3), Vector3(-2, 1, -20)}) {
    SCOPED_TRACE(::testing::Message() << "world (" << world.x << ", " << world.y << ", " << world.z << ")");
    const Vector4 clip = viewProjection * Vector4(world, 1);
    const Vector3 screen = camera.WorldToScreenPoint(world);
    // Before the division by w, clip space carries the view depth in w, which is what the screen
    // point holds in z.
    EXPECT_NEAR(clip.w, screen.z, 1e-4f);
    // Dividing by w gives -1 to 1 across the view; this stretches it over the 540 pixels, so 0
    // lands on 270.
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * 540, screen.x, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * 960, screen.y, 1e-2f);
  }
  // Depth runs from -1 on the near plane to +1 on the far one.
  const Vector3 forward = camera.transform().forward();
  const Vector3 position = camera.transform().position();
  const Vector4 nearPoint = viewProjection * Vector4(position + forward * camera.nearClipPlane, 1);
  const Vector4 farPoint = viewProjection * Vector4(position + forward * camera.farClipPlane, 1);
  EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f);
  EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
  // The camera's own matrices undo each other.
  const Matrix4 identity = camera.cameraToWorldMatrix() * camera.worldToCameraMatrix();
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) EXPECT_NEAR(identity[column][row], column == row ? 1.0f : 0.0f, 1e-5f);
}

TEST_F(CameraTest, ARayThroughAScreenPointPassesThroughWhatIsThere) {
  const Camera& camera = MakeCamera();
  const Ray centre = camera.ScreenPointToRay({270, 480});
  // A ray begins on the near plane, not at the camera: 0.3 in front of z = 1 is z = 0.7.
  ExpectNear(centre.origin, {0, 0, 0.7f}, 1e-5f);
  ExpectNear(centre.direction, {0, 0, -1}, 1e-5f);

  const Vector3 target{0.3f, -0.4f, -2};
  // Turning the screen point into a Vector2 drops its depth, so the ray has to find the target by
  // direction alone.
  const Ray ray = camera.ScreenPointToRay(Vector2(camera.WorldToScreenPoint(target)));
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  // GetPoint takes a distance along the ray, so this holds only while the direction has length 1,
  // as checked just above.
  ExpectNear(ray.GetPoint(glm::length(target - ray.origin)), target, 1e-4f);
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
  Camera& camera = MakeCamera();
  EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);
  // With no aspect set, the ratio is taken from the screen when asked, so a resize shows at once.
  // The centre moves to (960, 540) while the depth stays 1.
  Screen::SetSize(1920, 1080);
  EXPECT_FLOAT_EQ(camera.aspect(), 1920.0f / 1080.0f);
  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {960, 540, 1}, 1e-3f);

  camera.aspect(1.0f);
  EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
  // Setting an aspect detaches the camera from the screen until this call, which brings back the
  // current screen's ratio, not the one from when it was set.
  camera.ResetAspect();
  EXPECT_FLOAT_EQ(camera.aspect(), 1920.0f / 1080.0f);
  EXPECT_THROW(camera.aspect(0.0f), std::invalid_argument);
}

// The settings are plain fields, so a bad value is noticed when the camera is used, not when it is
// assigned. Both the screen mapping and the projection matrix must refuse it.
TEST_F(CameraTest, SettingsOutOfRangeAreNamedInTheError) {
  struct Case {
    float fieldOfView, nearClipPlane, farClipPlane;
    const char* field;
  };
  // Each case spoils one setting. At 180 degrees the view has no finite edge, and with near and
  // far both at 5 there is no depth between the planes.
  const Case cases[] = {
      {0, 0.3f, 1000, "fieldOfView"},
      {180, 0.3f, 1000, "fieldOfView"},
      {60, 0, 1000, "nearClipPlane"},
      {60, 5, 5, "farClipPlane"},
  };
  Camera& camera = MakeCamera("Broken");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // All three fields are set every time, so nothing bad is left over from the case before.
    camera.fieldOfView = c.fieldOfView;
    camera.nearClipPlane = c.nearClipPlane;
    camera.farClipPlane = c.farClipPlane;
    try {
      camera.WorldToScreenPoint({0, 0, 0});
      ADD_FAILURE() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("'Broken'"), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
    EXPECT_THROW(camera.projectionMatrix(), std::invalid_argument);
  }
}

// ---- Main camera -----------------------------------------------------------

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("Overlay", "Untagged");
  EXPECT_EQ(Camera::main(), nullptr);

  Camera& first = MakeCamera("First");
  Camera& second = MakeCamera("Second");
  EXPECT_EQ(Camera::main(), &first);

  // Disabling a camera gives up its place in the order, and enabling it again puts it behind those
  // enabled meanwhile.
  first.enabled(false);
  EXPECT_EQ(Camera::main(), &second);
  first.enabled(true);  // back, but now enabled after the second
  EXPECT_EQ(Camera::main(), &second);

  // Switching off the whole object takes its camera out just as disabling the camera does.
  second.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &first);
  first.gameObject().tag("Untagged");  // the tag is read when asked
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ADestroyedOrCopiedCameraLeavesNoStaleEntry) {
  Camera& original = MakeCamera();
  original.fieldOfView = 40.0f;
  GameObject& copy = Instantiate(original.gameObject());
  Camera* const copied = copy.GetComponent<Camera>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->fieldOfView, 40.0f);
  // The copy carries the same tag but was enabled later, so the original stays the main camera.
  EXPECT_EQ(Camera::main(), &original);

  Destroy(original.gameObject());
  // Destruction waits for the end of the frame, so the copy takes over only after this step.
  Step();
  EXPECT_EQ(Camera::main(), copied);

  // Scenes torn down at once do not disable their objects first.
  SceneManager::Reset();
  // The copy is gone too by now, so `copied` must not be followed any more. An entry left behind
  // would show here as a pointer that is not null.
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
