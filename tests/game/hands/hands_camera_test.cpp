// The hands camera's pan when the game moves on to the next level.
#include "game/hands/hands_camera.h"

#include <cmath>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/math/mathf.h"
#include "engine/screen/screen.h"
#include "engine/time/time.h"
#include "game/core/async_event_extensions.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

struct Sample {
  double time;  // since the restart was raised
  float x;
};

class HandsCameraTest : public GameFlowTest {
 protected:
  void BuildCameraScene() {
    BuildScene([this](GameManager&) {
      engine::GameObject& view = engine::GameObject::Create("Main Camera");
      view.transform().position(engine::Vector3(0.0f, 0.0f, 1.0f));
      view.AddComponent<engine::Camera>();
      handsCamera = &view.AddComponent<HandsCamera>();
    });
  }

  HandsCamera* handsCamera = nullptr;
};

TEST_F(HandsCameraTest, RestartPansEasingInAndOutThenJumpsBack) {
  BuildCameraScene();
  ASSERT_NE(handsCamera->cam, nullptr);
  bool restarted = false;
  const double raisedAt = engine::Time::time();
  AsyncEventExtensions::Raise(manager->OnGameRestart, [&] { restarted = true; });

  std::vector<Sample> trace;
  double restartEnded = -1.0;
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    trace.push_back({engine::Time::time() - raisedAt, handsCamera->transform().position().x});
    if (restarted && restartEnded < 0.0) restartEnded = trace.back().time;
  }

  std::size_t first = 0;  // the first frame of the pan
  while (first < trace.size() && trace[first].x == 0.0f) ++first;
  std::size_t last = first;  // its last frame before the jump
  while (last + 1 < trace.size() && trace[last + 1].x != 0.0f) ++last;
  ASSERT_LT(last + 1, trace.size()) << "the pan never ended";

  EXPECT_NEAR(trace[first].time, 1.0, 2 * kFrameTime) << "the pan starts 1 s after the restart";
  EXPECT_NEAR(trace[last + 1].time - trace[first].time, 1.5, 2 * kFrameTime) << "and lasts 1.5 s";
  EXPECT_NEAR(trace[last].x, -8.574374f, 0.01f);
  EXPECT_EQ(trace[last + 1].x, 0.0f) << "then the camera is back at once";
  for (std::size_t i = first + 1; i <= last; ++i) EXPECT_LT(trace[i].x, trace[i - 1].x) << "one way, at frame " << i;
  // In-out quadratic: an eighth of the way after a quarter of the time, seven eighths after three quarters.
  const std::size_t quarter = first + (last - first) / 4;
  const std::size_t threeQuarters = first + 3 * (last - first) / 4;
  EXPECT_NEAR(trace[quarter].x / -8.574374f, 0.125f, 0.03f);
  EXPECT_NEAR(trace[threeQuarters].x / -8.574374f, 0.875f, 0.03f);
  EXPECT_GT(restartEnded, 0.0);
  EXPECT_LT(restartEnded, trace[first].time + 0.1) << "the game goes on while the camera pans";
}

// The scene's width in view, at a unit distance, for a vertical field and a screen shape.
float ViewWidth(float verticalDegrees, float aspect) {
  return 2.0f * std::tan(verticalDegrees * 0.5f * engine::Deg2Rad) * aspect;
}

TEST(HandsCameraFieldTest, ANarrowerScreenKeepsTheFramedWidthAndAWiderOneTheFramedHeight) {
  const float framedWidth = ViewWidth(60.0f, HandsCamera::FRAMED_ASPECT);
  struct Case {
    float aspect;
    float expectedDegrees;  // 0: worked out from the width kept
  } const cases[] = {
      {9.0f / 16.0f, 60.0f},  // the shape the scene is framed for
      {3.0f / 4.0f, 60.0f},   // wider (a tablet): the same height, more sides
      {16.0f / 9.0f, 60.0f},  // a desktop window lying down
      {9.0f / 19.5f, 0.0f},   // a phone
      {9.0f / 21.0f, 0.0f},
  };
  for (const Case& c : cases) {
    const float degrees = HandsCamera::FieldOfViewFor(60.0f, c.aspect);
    if (c.expectedDegrees > 0.0f) {
      EXPECT_FLOAT_EQ(degrees, c.expectedDegrees) << "aspect " << c.aspect;
    } else {
      EXPECT_GT(degrees, 60.0f) << "aspect " << c.aspect;
      EXPECT_NEAR(ViewWidth(degrees, c.aspect), framedWidth, 1e-4f) << "aspect " << c.aspect;
    }
  }
}

TEST_F(HandsCameraTest, OnAPhoneShapedScreenTheCameraWidensEveryFrame) {
  BuildCameraScene();
  ASSERT_NE(handsCamera->cam, nullptr);
  engine::Screen::SetSize(390, 845);  // 9 : 19.5
  Step();
  EXPECT_NEAR(ViewWidth(handsCamera->cam->fieldOfView, handsCamera->cam->aspect()),
              ViewWidth(60.0f, HandsCamera::FRAMED_ASPECT), 1e-4f);
  engine::Screen::SetSize(540, 960);
  Step();
  EXPECT_FLOAT_EQ(handsCamera->cam->fieldOfView, 60.0f) << "back to the framed field on a 9:16 screen";
}

}  // namespace
}  // namespace game::testing
