/*
 * Resets the runtime before and after each test, and drives it frame by frame in between.
 */
#include "tests/support/engine_test.h"

#include <cmath>

#include "engine/core/scene_manager.h"
#include "engine/runtime/runtime.h"

namespace engine::testing {

void EngineTest::SetUp() { Runtime::Reset(); }

void EngineTest::TearDown() { Runtime::Reset(); }

void EngineTest::Step(int frames, double frameTime) {
  for (int i = 0; i < frames; ++i) Runtime::Step(frameTime);
}

Scene& EngineTest::LoadTestScene(const std::function<void(Scene&)>& build) {
  static int count = 0;
  // The static counter gives each scene loaded in the process its own name, "Test1", then "Test2".
  const std::string name = "Test" + std::to_string(++count);
  SceneManager::Register(name, build);
  Scene* scene = SceneManager::LoadScene(name, LoadSceneMode::Additive);
  SceneManager::SetActiveScene(*scene);
  return *scene;
}

void EngineTest::StepSeconds(double seconds, double frameTime) {
  // Rounds up to whole frames. The small subtraction keeps a quotient a hair above 30 from
  // becoming 31 frames.
  Step(static_cast<int>(std::ceil(seconds / frameTime - 1e-9)), frameTime);
}

}  // namespace engine::testing
