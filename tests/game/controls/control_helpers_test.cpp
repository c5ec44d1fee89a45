// The small helpers beside the circles: colours written in hexadecimal, a
// turn about a chosen point of a 2D body, copies of template objects, and
// non-interface content that fades out with its panel.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/math/euler.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/controls/color_utils.h"
#include "game/controls/non_ui_elmt_in_ui.h"
#include "game/controls/physics2d_extensions.h"
#include "game/controls/scene_object_utils.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::testing::EngineTest;

// Brings the radians per second worked out by hand to the degrees per second that
// angularVelocity() is compared in.
constexpr float kDegreesPerRadian = 180.0f / 3.14159265358979f;

// ---- Colours --------------------------------------------------------------------

TEST(ColorUtilsTest, FromHexReadsTheLowThreeBytesAndIsSlightlySeeThrough) {
  struct Case {
    const char* name;
    int hex;
    engine::Color32 expected;
  };
  // The first row splits as 26 × 65536 + 167 × 256 + 233 = 1746921. For −1, integer division gives
  // −1 / 65536 = 0 and −1 / 256 = 0, and only the low byte comes out as 255; an arithmetic right
  // shift would give 255 in all three channels, so swapping one for the other fails this row.
  const Case cases[] = {
      {"sky blue", 1746921, {26, 167, 233, 238}},
      {"black", 0x000000, {0, 0, 0, 238}},
      {"white", 0xFFFFFF, {255, 255, 255, 238}},
      {"a fourth byte is ignored", 0x12345678, {0x34, 0x56, 0x78, 238}},
      {"a negative number truncates toward zero", -1, {0, 0, 255, 238}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Color color = ColorUtils::FromHex(c.hex);
    EXPECT_EQ(color.ToColor32(), c.expected);
    // The byte comparison above rounds, so an alpha of 0.933 would still pass there as 238. The
    // float comparison pins the exact fraction.
    EXPECT_FLOAT_EQ(color.a, 238.0f / 255.0f);
  }
}

// ---- A turn about a point ----------------------------------------------------------

struct TorqueCase {
  const char* name;
  float torque;
  Vector2 rotationPoint;  // the body stands at (2, 3)
  engine::ForceMode2D mode;
};

// EngineTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class AddTorqueAtPositionTest : public EngineTest, public ::testing::WithParamInterface<TorqueCase> {};

TEST_P(AddTorqueAtPositionTest, TurnsTheBodyWithoutPushingIt) {
  const TorqueCase c = GetParam();
  GameObject& object = GameObject::Create("Sign");
  object.transform().position(Vector3(2.0f, 3.0f, 0.0f));
  engine::Rigidbody2D& body = object.AddComponent<engine::Rigidbody2D>();
  // With no gravity and no drag, the step taken in the Force case changes the velocities through
  // the tested forces alone.
  body.gravityScale(0.0f);
  body.angularDrag(0.0f);
  // An inertia other than 1 shows that the torque is scaled by it. A torque of 2 gives an angular
  // impulse of −2 × 2 × 0.5 = −2, and dividing by 0.5 again yields −4 rad/s; without the scaling
  // the body would reach −8.
  body.inertia(0.5f);

  Physics2DExtensions::AddTorqueAtPosition(body, c.torque, c.rotationPoint, c.mode);
  const float step = 0.02f;
  // An impulse changes the velocity during the call, so those cases are read without a step. A
  // force acts only over a step, and exactly one is run so that its duration is known.
  if (c.mode == engine::ForceMode2D::Force) engine::Physics2D::Step(step);

  // Two forces of torque × inertia on unit levers: an angular impulse of
  // −2 × torque × inertia, clockwise for a positive torque, whatever the point.
  const float seconds = c.mode == engine::ForceMode2D::Force ? step : 1.0f;
  // Worked through: an impulse torque of 2 gives −4 rad/s, about −229.2 degrees per second; a
  // force torque of 3 over 0.02 s gives −0.12 rad/s, about −6.9.
  const float expected = -2.0f * c.torque * seconds * kDegreesPerRadian;
  // The tolerance is a thousandth of the expected speed, so a row with zero torque would leave no
  // tolerance at all.
  EXPECT_NEAR(body.angularVelocity(), expected, 1e-3f * std::abs(expected));
  EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 1e-5f) << "the two forces cancel as a push";
}

// The name of each row becomes part of the gtest name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddTorqueAtPositionTest,
    ::testing::Values(
        TorqueCase{"PositiveAboutTheCentreTurnsClockwise", 2.0f, {2.0f, 3.0f}, engine::ForceMode2D::Impulse},
        TorqueCase{"NegativeTurnsCounterClockwise", -1.0f, {2.0f, 3.0f}, engine::ForceMode2D::Impulse},
        TorqueCase{"AboutAPointOffTheCentre", 2.0f, {3.0f, 2.5f}, engine::ForceMode2D::Impulse},
        TorqueCase{"AsAForceOverOneStep", 3.0f, {2.0f, 3.0f}, engine::ForceMode2D::Force}),
    [](const auto& instance) { return std::string(instance.param.name); });

// ---- Copies of templates -------------------------------------------------------------

using SceneObjectUtilsTest = EngineTest;

// Each overload is run on the same original, which stays at the root throughout, so a row fails if
// an earlier copy moved or reparented it.
TEST_F(SceneObjectUtilsTest, InstantiateTemplateCopiesTheObjectWithItsChildrenWhereAsked) {
  GameObject& holder = GameObject::Create("Holder");
  holder.transform().position(Vector3(10.0f, 0.0f, 0.0f));
  GameObject& original = GameObject::Create("Sticker");
  original.transform().localPosition(Vector3(1.0f, 2.0f, 3.0f));
  original.AddComponent<engine::Text>().text = "Cat";
  GameObject::Create("Frame", original.transform());
  const engine::Quaternion turned = engine::EulerToQuaternion(Vector3(0.0f, 0.0f, 90.0f));

  struct Case {
    const char* name;
    // The lambdas below spell out their GameObject& return type, because a deduced one would drop
    // the reference and try to return the object by value.
    std::function<GameObject&()> copy;
    const engine::Transform* parent;
    Vector3 position;             // world
    engine::Quaternion rotation;  // world
  };
  const Case cases[] = {
      {"at the root", [&]() -> GameObject& { return SceneObjectUtils::InstantiateTemplate(original); }, nullptr,
       Vector3(1.0f, 2.0f, 3.0f), engine::kIdentityRotation},
      {"under a parent, keeping its local place",
       [&]() -> GameObject& { return SceneObjectUtils::InstantiateTemplate(original, holder.transform()); },
       &holder.transform(), Vector3(11.0f, 2.0f, 3.0f), engine::kIdentityRotation},
      {"under a parent, at a world place",
       [&]() -> GameObject& {
         // The holder stands at x = 10, so reading this position as local would put the copy at
         // (15, 6, 7) and fail the distance check.
         return SceneObjectUtils::InstantiateTemplate(original, Vector3(5.0f, 6.0f, 7.0f), turned, &holder.transform());
       },
       &holder.transform(), Vector3(5.0f, 6.0f, 7.0f), turned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& copy = c.copy();
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.name(), "Sticker");
    EXPECT_EQ(copy.transform().parent(), c.parent);
    EXPECT_LT(glm::distance(copy.transform().position(), c.position), 1e-5f);
    // A quaternion and its negation are the same rotation, hence the absolute value. A copy that
    // missed the 90 degree turn would score about 0.707 here.
    EXPECT_GT(std::abs(glm::dot(copy.transform().rotation(), c.rotation)), 1.0f - 1e-6f);
    // Asserted rather than expected, because the next line dereferences the pointer; the child
    // count is asserted for the same reason before GetChild(0).
    ASSERT_NE(copy.GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(copy.GetComponent<engine::Text>()->text, "Cat");
    ASSERT_EQ(copy.transform().childCount(), 1u);
    EXPECT_EQ(copy.transform().GetChild(0).gameObject().name(), "Frame");
  }
}

// ---- Content that fades with its panel ------------------------------------------------

using NonUIElmtInUITest = EngineTest;

// The component sits on the holder and switches the holder's child, so the holder stays active and
// can bring the model back after hiding it. The alphas go down, up and down again to cover both
// directions, and 0.01 shows that anything above zero counts as visible.
TEST_F(NonUIElmtInUITest, NonInterfaceContentIsShownExactlyWhileItsPanelIsVisible) {
  GameObject& panel = GameObject::Create("Panel");
  engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
  GameObject& holder = GameObject::Create("Model holder", panel.transform());
  GameObject& model = GameObject::Create("Model", holder.transform());
  holder.AddComponent<NonUIElmtInUI>();

  const struct {
    float alpha;
    bool shown;
  } steps[] = {{1.0f, true}, {0.0f, false}, {0.01f, true}, {0.0f, false}};
  for (const auto& step : steps) {
    SCOPED_TRACE("alpha " + std::to_string(step.alpha));
    group.alpha(step.alpha);
    Step();
    EXPECT_EQ(model.activeSelf(), step.shown);
  }
}

// The two rows are given different names and problems, so an error logged for the first cannot
// satisfy the check of the second, although both holders stay in the scene.
TEST_F(NonUIElmtInUITest, NonInterfaceContentWithoutItsPanelOrItsContainerIsReported) {
  struct Case {
    const char* name;
    bool withGroup;
    bool withChild;
    const char* problem;
  };
  const Case cases[] = {
      {"no canvas group", false, true, "no canvas group on it or above it"},
      {"no container", true, false, "it has no child to show and hide"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& holder = GameObject::Create(c.name);
    // An alpha of 0 makes the panel invisible, the state in which the content would have to be
    // hidden, while this holder has no child to hide.
    if (c.withGroup) holder.AddComponent<engine::CanvasGroup>().alpha(0.0f);
    if (c.withChild) GameObject::Create("Model", holder.transform());
    holder.AddComponent<NonUIElmtInUI>();
    Step();  // and nothing breaks in its frames
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, std::string("NonUIElmtInUI '") + c.name + "': " + c.problem));
    if (c.withChild) {
      EXPECT_TRUE(holder.transform().GetChild(0).gameObject().activeSelf()) << "left as it was";
    }
  }
}

}  // namespace
}  // namespace game::testing
