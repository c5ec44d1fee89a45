// The pendulum's end is placed at its distance from the pivot, its angle
// counted counter-clockwise from straight down.
#include "game/effects/perpetual_pendulum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class PerpetualPendulumTest : public engine::testing::EngineTest {};

TEST_F(PerpetualPendulumTest, TheEndHangsAtItsAngleFromStraightDown) {
  struct Case {
    float targetAngle;
    engine::Vector3 end;  // from a pivot at (1, 2, 0), 2 units away
  };
  const float diagonal = 2.0f * std::sqrt(0.5f);
  const Case cases[] = {
      {0.0f, {1.0f, 0.0f, 0.0f}},                        // straight down
      {45.0f, {1.0f + diagonal, 2.0f - diagonal, 0.0f}},  // 45° counter-clockwise: out to the right
      {-90.0f, {-1.0f, 2.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targetAngle);
    engine::Transform* end = nullptr;
    LoadTestScene([&](engine::Scene&) {
      engine::GameObject& pivot = engine::GameObject::Create("Pivot");
      pivot.transform().position(engine::Vector3(1.0f, 2.0f, 0.0f));
      end = &engine::GameObject::Create("End").transform();
      end->position(engine::Vector3(3.0f, 2.0f, 0.0f));  // 2 units to the side, as built
      PerpetualPendulum& pendulum = pivot.AddComponent<PerpetualPendulum>();
      pendulum.pendulumEnd = end;
      pendulum.targetAngle = c.targetAngle;
    });
    Step();
    EXPECT_NEAR(end->position().x, c.end.x, 1e-4f);
    EXPECT_NEAR(end->position().y, c.end.y, 1e-4f);
  }
}

}  // namespace
}  // namespace game
