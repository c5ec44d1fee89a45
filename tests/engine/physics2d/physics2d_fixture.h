// The physics tests' stage: a fresh world per case (torn down before the
// scenes, so the components outlive their world as after a runtime reset)
// and bodies made in one line.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

class Physics2DTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A body on a new root object at `position`, awake at once.
  static Rigidbody2D& MakeBody(const std::string& name, Vector2 position,
                               RigidbodyType2D type = RigidbodyType2D::Dynamic);
};

Vector2 XY(const Vector3& v);

}  // namespace engine::testing
