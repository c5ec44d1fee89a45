// Layout: where anchors, pivot, anchored position and size put a rectangle
// on screens of different shapes and sizes, and how the layout and the
// object's Transform follow each other.
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/camera/camera.h"
#include "engine/screen/screen.h"
#include "engine/ui/rect_transform_utility.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using testing::UiTest;

constexpr float kPixelTolerance = 1e-3f;

// The screen rectangle spanned by the element's world corners.
Rect ScreenRectOf(const RectTransform& layout) {
  const std::array<Vector3, 4> corners = layout.GetWorldCorners();
  return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

void ExpectRectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.xMin(), expected.xMin(), kPixelTolerance);
  EXPECT_NEAR(actual.yMin(), expected.yMin(), kPixelTolerance);
  EXPECT_NEAR(actual.xMax(), expected.xMax(), kPixelTolerance);
  EXPECT_NEAR(actual.yMax(), expected.yMax(), kPixelTolerance);
}

void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = kPixelTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangleOnEveryScreen) {
  // The canvas is 960 units high on a screen of 9:16 or wider: 540 × 960 and
  // 720 × 960 show it at scale 1 (the wider one 720 units wide), 1080 × 1920
  // at scale 2. A narrower screen shows it 540 units wide: 270 × 960 at
  // scale 0.5, 1920 units high.
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect narrow, wide, doubled, tall;  // expected pixels on 540 × 960, 720 × 960, 1080 × 1920, 270 × 960
  };
  const Case cases[] = {
      {"pinned to the bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
       {10, 20, 100, 50}, {10, 20, 100, 50}, {20, 40, 200, 100}, {5, 10, 50, 25}},
      {"pinned to the top-right by its own top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
       {430, 890, 100, 50}, {610, 890, 100, 50}, {860, 1780, 200, 100}, {215, 925, 50, 25}},
      {"centred, pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {40, 80},
       {260, 420, 40, 80}, {350, 420, 40, 80}, {520, 840, 80, 160}, {130, 450, 20, 40}},
      {"stretched over the screen with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40},
       {10, 20, 520, 920}, {10, 20, 700, 920}, {20, 40, 1040, 1840}, {5, 10, 260, 940}},
      {"stretched along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-40, 30},
       {20, 5, 500, 30}, {20, 5, 680, 30}, {40, 10, 1000, 60}, {10, 2.5f, 250, 15}},
      {"stretched up the right edge, moved in", {1, 0}, {1, 1}, {1, 0.5f}, {-5, 0}, {50, 0},
       {485, 0, 50, 960}, {665, 0, 50, 960}, {970, 0, 100, 1920}, {242.5f, 0, 25, 960}},
  };
  struct ScreenSize {
    int width, height;
    Rect Case::*expected;
  };
  const ScreenSize screens[] = {
      {540, 960, &Case::narrow}, {720, 960, &Case::wide}, {1080, 1920, &Case::doubled}, {270, 960, &Case::tall}};

  for (const Case& c : cases) {
    RectTransform& layout = RectTransform::Of(Element(c.name));
    layout.anchorMin(c.anchorMin);
    layout.anchorMax(c.anchorMax);
    layout.pivot(c.pivot);
    layout.sizeDelta(c.sizeDelta);
    layout.anchoredPosition(c.anchoredPosition);
    for (const ScreenSize& screen : screens) {
      SCOPED_TRACE(::testing::Message() << c.name << " on " << screen.width << " x " << screen.height);
      Screen::SetSize(screen.width, screen.height);
      const Rect expected = c.*screen.expected;
      ExpectRectNear(ScreenRectOf(layout), expected);
      ExpectNear(layout.anchoredPosition(), c.anchoredPosition);

      // Once laid out, the Transform stands on the pivot, in pixels.
      Canvas::ForceUpdateCanvases();
      ExpectNear(Vector2(layout.transform().position()), expected.position() + expected.size() * c.pivot);
    }
  }
}

TEST_F(RectTransformTest, AChildFollowsItsStretchedParent) {
  RectTransform& panel = RectTransform::Of(Element("Panel"));
  panel.anchorMin({0, 0});
  panel.anchorMax({1, 1});
  panel.sizeDelta({-40, -40});  // 20 units in from every edge
  RectTransform& badge = RectTransform::Of(Element("Badge", &panel.transform()));
  badge.anchorMin({1, 1});
  badge.anchorMax({1, 1});
  badge.pivot({1, 1});
  badge.sizeDelta({30, 30});
  badge.anchoredPosition({0, 0});

  ExpectRectNear(ScreenRectOf(badge), {490, 910, 30, 30});
  Screen::SetSize(720, 960);
  ExpectRectNear(ScreenRectOf(badge), {670, 910, 30, 30});
}

TEST_F(RectTransformTest, SettingTheWorldPositionInPixelsMovesAScreenElement) {
  Screen::SetSize(1080, 1920);  // scale 2, so canvas units and pixels differ
  Canvas::ForceUpdateCanvases();
  RectTransform& circle = RectTransform::Of(Element("Circle"));
  circle.sizeDelta({96, 96});

  circle.transform().position({300, 500, 4});
  const Vector3 readBack = circle.transform().position();
  EXPECT_NEAR(readBack.x, 300, kPixelTolerance);
  EXPECT_NEAR(readBack.y, 500, kPixelTolerance);
  EXPECT_NEAR(readBack.z, 4, kPixelTolerance);
  ExpectNear(circle.anchoredPosition(), {(300 - 540) / 2.0f, (500 - 960) / 2.0f});
  ExpectRectNear(ScreenRectOf(circle), {300 - 96, 500 - 96, 192, 192});

  // Laying out again keeps the place, and moving by the anchored position
  // shows in the Transform at once.
  Canvas::ForceUpdateCanvases();
  ExpectNear(Vector2(circle.transform().position()), {300, 500});
  circle.anchoredPosition({10, -10});
  ExpectNear(Vector2(circle.transform().position()), {560, 940});
  EXPECT_NEAR(circle.transform().position().z, 4, kPixelTolerance);

  // A new anchor keeps the anchored position: the circle moves with it.
  circle.anchorMin({0, 0});
  circle.anchorMax({0, 0});
  ExpectNear(Vector2(circle.transform().position()), {20, -20});
}

TEST_F(RectTransformTest, AnElementAnchoredToACornerStaysThereWhenTheScreenChanges) {
  RectTransform& button = RectTransform::Of(Element("Button"));
  button.anchorMin({1, 0});
  button.anchorMax({1, 0});
  button.anchoredPosition({-50, 50});
  // Setting a layout value moves the Transform at once, on a canvas placed
  // as soon as it woke.
  ExpectNear(Vector2(button.transform().position()), {490, 50});

  Screen::SetSize(1080, 1920);
  Canvas::ForceUpdateCanvases();
  ExpectNear(Vector2(button.transform().position()), {980, 100});
  ExpectNear(button.anchoredPosition(), {-50, 50});
}

TEST_F(RectTransformTest, ScreenPointsAndLocalPointsConvertBothWays) {
  RectTransform& panel = Place(Element("Panel"), {100, 200, 200, 100});
  panel.transform().localScale({2, 1, 1});
  panel.transform().localEulerAngles({0, 0, 90});  // turned a quarter about its bottom-left pivot

  const Vector2 local{30, 40};
  const Vector2 screen = RectTransformUtility::LocalPointInRectangleToScreenPoint(panel, local, nullptr);
  ExpectNear(screen, {100 - 40, 200 + 60});
  const auto back = RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, screen, nullptr);
  ASSERT_TRUE(back.has_value());
  ExpectNear(*back, local);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, screen, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {150, 250}, nullptr));
}

TEST_F(RectTransformTest, AWorldSpaceCanvasIsHitThroughItsCamera) {
  GameObject& eye = GameObject::Create("Camera");
  eye.transform().localPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();

  Canvas& board = GameObject::Create("Board").AddComponent<Canvas>(Canvas::RenderMode::WorldSpace);
  board.worldCamera = &camera;
  RectTransform& layout = board.rectTransform();
  layout.sizeDelta({2, 2});
  board.transform().localEulerAngles({0, 30, 0});
  EXPECT_EQ(board.eventCamera(), &camera);

  const Vector2 centre(camera.WorldToScreenPoint(board.transform().position()));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(layout, centre, &camera));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(layout, {5, 5}, &camera));

  const Vector3 onBoard = board.transform().TransformPoint({0.5f, -0.25f, 0});
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      layout, Vector2(camera.WorldToScreenPoint(onBoard)), &camera);
  ASSERT_TRUE(local.has_value());
  ExpectNear(*local, {0.5f, -0.25f}, 1e-3f);

  // Seen edge-on, the board has no point under any screen point.
  board.transform().localEulerAngles({0, 90, 0});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(layout, centre, &camera).has_value());
}

}  // namespace
}  // namespace engine
