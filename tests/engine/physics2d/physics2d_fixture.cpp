/*
 * Resets the physics world inside the base fixture's set-up and tear-down, and places each object
 * before adding its body, so that the body starts at the asked position, depth 0.
 */
#include "tests/engine/physics2d/physics2d_fixture.h"

namespace engine::testing {

void Physics2DTest::SetUp() {
  EngineTest::SetUp();
  Physics2D::Reset();
}

void Physics2DTest::TearDown() {
  Physics2D::Reset();
  EngineTest::TearDown();
}

Rigidbody2D& Physics2DTest::MakeBody(const std::string& name, Vector2 position, RigidbodyType2D type) {
  GameObject& object = GameObject::Create(name);
  object.transform().position(Vector3(position, 0.0f));
  Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
  body.bodyType(type);
  return body;
}

Vector2 XY(const Vector3& v) { return Vector2(v.x, v.y); }

}  // namespace engine::testing
