// GridLayoutGroup: the active children in rows of equal cells, from the top
// of the rectangle, centred across it, a short last row kept to the left; a
// child shown later takes its cell before the frame is drawn.
#include "engine/ui/grid_layout_group.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Checks where a grid puts five cells by comparing their world corners with positions worked out
// by hand from one fixed area. SetUp builds the grid under the canvas, and the tests then hide a
// child, change a pivot, disturb a cell or ask for another column count. A test that reads corners
// steps a frame first, so that the grid has laid the cells out. The numbers compare directly
// because a canvas unit is one pixel on the default screen.
constexpr Rect kArea{20, 100, 500, 600};

class GridLayoutGroupTest : public testing::UiTest {
 protected:
  void SetUp() override {
    // The base goes first: it creates the canvas that Element uses as the parent of the grid.
    UiTest::SetUp();
    GameObject& area = Element("Grid");
    Place(area, kArea);
    grid = &area.AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(100.0f, 80.0f);
    grid->spacing = Vector2(20.0f, 10.0f);
    grid->columns(3);
    for (int i = 0; i < 5; ++i) cells.push_back(&RectTransform::Of(Element("Cell", &area.transform())));
  }
  // A cell's bottom-left corner on the screen.
  Vector2 Corner(int index) const {
    const auto corners = cells[static_cast<std::size_t>(index)]->GetWorldCorners();
    return Vector2(corners[0].x, corners[0].y);
  }

  GridLayoutGroup* grid = nullptr;
  std::vector<RectTransform*> cells;
};

TEST_F(GridLayoutGroupTest, FillsRowsFromTheTopCentredAcrossTheArea) {
  StepFrames();
  // Three cells and two gaps make 340 across, centred in 500: 80 in from the left.
  const float left = kArea.x + 80.0f;
  const float top = kArea.y + kArea.height;
  // The second row's bottom lies 80 + 10 + 80 = 170 below the top. Its two cells start at the same
  // left edge, 100, as the full row.
  const std::vector<Vector2> expected{{left, top - 80.0f},          {left + 120.0f, top - 80.0f},
                                      {left + 240.0f, top - 80.0f}, {left, top - 170.0f},
                                      {left + 120.0f, top - 170.0f}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(Corner(i).x, expected[static_cast<std::size_t>(i)].x, 0.01f) << "cell " << i;
    EXPECT_NEAR(Corner(i).y, expected[static_cast<std::size_t>(i)].y, 0.01f) << "cell " << i;
    EXPECT_EQ(cells[static_cast<std::size_t>(i)]->size(), Vector2(100.0f, 80.0f));
  }
}

TEST_F(GridLayoutGroupTest, LeavesHiddenChildrenOutAndPlacesAChildShownLaterInTheSameFrame) {
  cells[1]->gameObject().SetActive(false);
  StepFrames();
  EXPECT_NEAR(Corner(2).x, Corner(0).x + 120.0f, 0.01f) << "the third takes the hidden one's cell";
  // Showing the child again must give it back its place at 220 and push the third cell on to 340,
  // within one frame.
  cells[1]->gameObject().SetActive(true);
  StepFrames();
  EXPECT_NEAR(Corner(1).x, Corner(0).x + 120.0f, 0.01f);
  EXPECT_NEAR(Corner(2).x, Corner(0).x + 240.0f, 0.01f);
}

TEST_F(GridLayoutGroupTest, KeepsAChildsPivotSoItMaySwellAboutItsMiddle) {
  // With the pivot in the middle, a grid that set the pivot where the corner belongs would put
  // this 100-wide cell 50 too far left.
  cells[0]->pivot(Vector2(0.5f));
  StepFrames();
  EXPECT_NEAR(Corner(0).x, kArea.x + 80.0f, 0.01f);
  EXPECT_EQ(cells[0]->pivot(), Vector2(0.5f));
}

TEST_F(GridLayoutGroupTest, AChildPutOutOfItsCellIsPutBackTheNextFrame) {
  struct Case {
    const char* name;
    std::function<void(RectTransform& cell)> spoil;
  };
  const Case cases[] = {
      {"moved", [](RectTransform& cell) { cell.anchoredPosition(Vector2(5.0f, 5.0f)); }},
      {"moved by its Transform", [](RectTransform& cell) { cell.transform().localPosition({5.0f, 5.0f, 0.0f}); }},
      {"resized", [](RectTransform& cell) { cell.sizeDelta(Vector2(30.0f, 30.0f)); }},
      {"anchored elsewhere", [](RectTransform& cell) { cell.anchorMin(Vector2(0.0f, 0.0f)); }},
  };
  StepFrames();
  // Taken once, before the loop: the cases spoil the same cell in turn, so each relies on the one
  // before having been repaired.
  const Vector2 corner = Corner(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil(*cells[1]);
    StepFrames();
    EXPECT_NEAR(Corner(1).x, corner.x, 0.01f);
    EXPECT_NEAR(Corner(1).y, corner.y, 0.01f);
    EXPECT_EQ(cells[1]->size(), Vector2(100.0f, 80.0f));
  }
}

TEST_F(GridLayoutGroupTest, RefusesFewerThanOneColumn) {
  // A refused count leaves the 3 from SetUp in force and is not raised to 1.
  grid->columns(0);
  EXPECT_EQ(grid->columns(), 3);
  EXPECT_TRUE(log.Contains(log::Level::Error, "columns 0 refused"));
}

}  // namespace
}  // namespace engine
