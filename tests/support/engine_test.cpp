#include "tests/support/engine_test.h"

#include <cmath>

#include "engine/runtime/runtime.h"

namespace engine::testing {

void EngineTest::SetUp() { Runtime::Reset(); }

void EngineTest::TearDown() { Runtime::Reset(); }

void EngineTest::Step(int frames, double frameTime) {
  for (int i = 0; i < frames; ++i) Runtime::Step(frameTime);
}

void EngineTest::StepSeconds(double seconds, double frameTime) {
  Step(static_cast<int>(std::ceil(seconds / frameTime - 1e-9)), frameTime);
}

}  // namespace engine::testing
