// ScrollRect: the pages lie side by side, each as big as the viewport; a drag
// moves them with the touch and, once lifted, they glide to a page chosen by
// how far the drag went; pages outside the viewport neither show nor take
// touches; GoToPage turns pages by code, on real time.
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

constexpr float kWidth = 400.0f;
constexpr Rect kViewport{70, 200, kWidth, 500};
constexpr int kPages = 3;
// Places from world corners carry the rounding of a few matrix products.
constexpr float kPlace = 0.01f;

class ScrollRectTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Image& viewport = ImageAt("Viewport", kViewport);  // its picture takes the drags
    scroll = &viewport.gameObject().AddComponent<ScrollRect>();
    scroll->onPageChanged.Subscribe([this](int page) { announced.push_back(page); });
    GameObject& strip = Element("Strip", &viewport.transform());
    for (int i = 0; i < kPages; ++i) pages.push_back(&RectTransform::Of(Element("Page", &strip.transform())));
    scroll->content(&RectTransform::Of(strip));
    StepFrames();
  }

  // The left edge of page `index`, from the viewport's left edge, in canvas units.
  float PageLeft(int index) const { return pages[index]->GetWorldCorners()[0].x - kViewport.x; }
  float Alpha(int index) const { return pages[index]->gameObject().GetComponent<CanvasGroup>()->alpha(); }

  // A drag across the middle of the viewport, `distance` to the right, over a few frames.
  void Drag(float distance) {
    const Vector2 from = kViewport.center();
    Press(0, from);
    StepFrames();
    for (int step = 1; step <= 4; ++step) {
      Move(0, from + Vector2(distance * static_cast<float>(step) / 4.0f, 0.0f));
      StepFrames();
    }
  }
  void Lift() {
    Release(0);
    StepFrames();
  }
  void Settle() { StepSeconds(scroll->snapDuration + 0.1); }

  ScrollRect* scroll = nullptr;
  std::vector<RectTransform*> pages;
  std::vector<int> announced;
};

TEST_F(ScrollRectTest, LaysThePagesSideBySideEachAsBigAsTheViewport) {
  for (int i = 0; i < kPages; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(pages[i]->size().x, kWidth);
    EXPECT_FLOAT_EQ(pages[i]->size().y, kViewport.height);
    EXPECT_NEAR(PageLeft(i), static_cast<float>(i) * kWidth, kPlace);
  }
  EXPECT_EQ(scroll->pageCount(), kPages);
  EXPECT_EQ(scroll->currentPage(), 0);
}

TEST_F(ScrollRectTest, TheContentFollowsTheTouchAndAThirdAsFastPastTheEnds) {
  Drag(-100.0f);
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_NEAR(PageLeft(1), kWidth - 100.0f, kPlace);
  EXPECT_FLOAT_EQ(Alpha(0), 0.75f) << "a page shows as much as lies inside";
  EXPECT_FLOAT_EQ(Alpha(1), 0.25f);
  Move(0, kViewport.center() + Vector2(90.0f, 0.0f));  // back, and 90 past the first page
  StepFrames();
  EXPECT_NEAR(PageLeft(0), 30.0f, kPlace);
  Lift();
  Settle();
  EXPECT_NEAR(PageLeft(0), 0.0f, kPlace) << "it glides back to the first page";
  EXPECT_FALSE(scroll->isDragging());
  EXPECT_TRUE(announced.empty());
}

TEST_F(ScrollRectTest, ALiftedDragGlidesToThePageItWentTowards) {
  struct Case {
    const char* what;
    float pagesDragged;  // positive: toward later pages (the touch goes left)
    int expected;
  };
  const Case cases[] = {
      {"a nudge stays", 0.1f, 1},
      {"a short flick turns one page on", 0.25f, 2},
      {"and one page back", -0.25f, 0},
      {"most of a page turns one", 0.7f, 2},
      {"a long drag turns as many pages as it went", -1.6f, 0},
      {"and stops at the last page", 1.6f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scroll->GoToPage(1, false);
    StepFrames();
    announced.clear();
    Drag(-c.pagesDragged * kWidth);
    Lift();
    EXPECT_EQ(scroll->currentPage(), c.expected);
    Settle();
    EXPECT_NEAR(PageLeft(c.expected), 0.0f, kPlace);
    EXPECT_EQ(announced, c.expected == 1 ? std::vector<int>{} : std::vector<int>{c.expected});
  }
}

TEST_F(ScrollRectTest, PagesOutsideTheViewportNeitherShowNorTakeTouches) {
  Button& button = ImageAt("Button", {100, 100, 100, 100}, &pages[1]->transform()).gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.Subscribe([&] { ++clicks; });
  StepFrames();
  EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
  EXPECT_FALSE(CanvasGroup::EffectOn(button.gameObject()).blocksRaycasts);
  EXPECT_FALSE(button.IsInteractable());

  scroll->GoToPage(1, false);
  StepFrames();
  EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
  Press(0, {kViewport.x + 150, kViewport.y + 150});
  StepFrames();
  Lift();
  EXPECT_EQ(clicks, 1) << "the page in the viewport is pressed as usual";
}

TEST_F(ScrollRectTest, GoToPageKeepsToThePagesAndGlidesWhileTimeStandsStill) {
  Time::timeScale(0.0f);
  scroll->GoToPage(7);
  EXPECT_EQ(scroll->currentPage(), kPages - 1);
  StepFrames();
  EXPECT_GT(PageLeft(2), 0.0f) << "it glides rather than jumps";
  Settle();
  EXPECT_NEAR(PageLeft(2), 0.0f, kPlace);
  scroll->GoToPage(-1, false);
  EXPECT_NEAR(PageLeft(0), 0.0f, kPlace);
  scroll->GoToPage(0);
  EXPECT_EQ(announced, (std::vector<int>{2, 0})) << "each change of page once";
}

TEST_F(ScrollRectTest, AResizedViewportStaysOnItsPage) {
  scroll->GoToPage(2, false);
  RectTransform::Of(scroll->gameObject()).sizeDelta({300, 500});
  StepFrames();
  EXPECT_NEAR(pages[2]->GetWorldCorners()[0].x, kViewport.x, kPlace);
  EXPECT_FLOAT_EQ(pages[2]->size().x, 300.0f);
}

}  // namespace
}  // namespace engine
