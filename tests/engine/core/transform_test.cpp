// Where objects stand: local and world values through the hierarchy.
#include "engine/core/game_object.h"
#include "engine/math/euler.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using TransformTest = testing::EngineTest;

// Compares axis by axis, so a failure shows which coordinate is off. The default slack absorbs
// float rounding from turns and scales.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
  Transform& parent = GameObject::Create("parent").transform();
  Transform& child = GameObject::Create("child", parent).transform();
  parent.localPosition({1, 0, 0});
  parent.localEulerAngles({0, 90, 0});  // +z turns to +x
  parent.localScale({2, 2, 2});
  child.localPosition({0, 0, 1});
  // The parent's scale makes the child's (0, 0, 1) into (0, 0, 2), its turn swings that to (2, 0,
  // 0), and its position adds 1 on x.
  ExpectNear(child.position(), {3, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  child.position({1, 4, 0});
  // Setting a world position runs the chain backwards: (1, 4, 0) less the parent's (1, 0, 0) is
  // (0, 4, 0), the turn about y leaves it alone, and halving for the scale gives (0, 2, 0).
  ExpectNear(child.localPosition(), {0, 2, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({0.5f, -1, 2})), {0.5f, -1, 2});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceUnlessAskedOtherwise) {
  Transform& a = GameObject::Create("a").transform();
  Transform& b = GameObject::Create("b").transform();
  Transform& moving = GameObject::Create("moving").transform();
  a.localPosition({5, 0, 0});
  b.localPosition({0, 3, 0});
  b.localEulerAngles({0, 0, 90});
  moving.localPosition({1, 1, 1});
  moving.SetParent(&b);
  // The world place holds because the local one is rewritten: (1, 1, 1) seen from b, raised by 3
  // and turned 90 degrees about z, is (-2, -1, 1).
  ExpectNear(moving.position(), {1, 1, 1});
  const Vector3 local = moving.localPosition();
  // With false the local values stay and the world place gives way. As a is neither turned nor
  // scaled, it adds just its own (5, 0, 0).
  moving.SetParent(&a, false);
  ExpectNear(moving.localPosition(), local);
  ExpectNear(moving.position(), local + Vector3(5, 0, 0));
  EXPECT_EQ(b.childCount(), 0u);
  EXPECT_EQ(&a.GetChild(0), &moving);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
  Transform& parent = GameObject::Create("parent").transform();
  Transform& first = GameObject::Create("first", parent).transform();
  Transform& second = GameObject::Create("second", parent).transform();
  Transform& third = GameObject::Create("third", parent).transform();
  // From first, second, third this gives third, first, second; the next call then gives third,
  // second, first.
  third.SetAsFirstSibling();
  first.SetAsLastSibling();
  EXPECT_EQ(parent.children(), (std::vector<Transform*>{&third, &second, &first}));
  EXPECT_EQ(second.GetSiblingIndex(), 1u);
}

TEST_F(TransformTest, EulerAnglesReadBackAsTheyWereSet) {
  // So an arm authored at -66 degrees tweens from -66, not from 294 the long way round.
  Transform& arm = GameObject::Create("arm").transform();
  arm.localEulerAngles({-66, -90, 180});
  ExpectNear(arm.localEulerAngles(), {-66, -90, 180});
  arm.localRotation(EulerToQuaternion({10, 20, 30}));
  ExpectNear(arm.localEulerAngles(), {10, 20, 30}, 1e-3f);
  arm.localRotation(EulerToQuaternion({-10, 0, 0}));
  ExpectNear(arm.localEulerAngles(), {350, 0, 0}, 1e-3f);  // set as a quaternion: read in [0, 360)
}

}  // namespace
}  // namespace engine
