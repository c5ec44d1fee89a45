// EngineTest: the fixture every engine and game test stands on. Each case
// begins from a fresh process state (no scenes, no routines or tweens, time at
// zero, empty in-memory settings, a 540 × 960 screen, every registered static
// cleared), steps frames with a fixed frame time, scripts touches frame by
// frame and captures the log.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/input.h"
#include "engine/log/log_capture.h"
#include "engine/math/vector.h"

namespace engine {
class Scene;
}

namespace engine::testing {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrameTime = 1.0 / 60.0;

  void SetUp() override;
  void TearDown() override;

  // Runs `frames` frames of `frameTime` seconds each.
  void Step(int frames = 1, double frameTime = kFrameTime);
  // Runs whole frames until at least `seconds` of real time have passed.
  void StepSeconds(double seconds, double frameTime = kFrameTime);

  // Builds a scene as a scene file would: the objects made by `build` wake
  // only once all of them exist and their fields are set.
  Scene& LoadTestScene(const std::function<void(Scene&)>& build);

  // Touches take effect in the next Step(), as a player's finger would.
  void Press(int fingerId, Vector2 position) { Input::PressTouch(fingerId, position); }
  void Move(int fingerId, Vector2 position) { Input::MoveTouch(fingerId, position); }
  void Release(int fingerId) { Input::ReleaseTouch(fingerId); }

  LogCapture log;
};

}  // namespace engine::testing
