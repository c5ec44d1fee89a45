// Branches that no one can see or touch: a canvas leaves a branch whose
// groups bring the alpha to 0 and let touches through out of its drawing, its
// hit test and its layout, and lays it out right the moment it shows again;
// an invisible group that blocks touches is still hit.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

bool Contains(const std::vector<Graphic*>& graphics, const Graphic* graphic) {
  for (const Graphic* g : graphics)
    if (g == graphic) return true;
  return false;
}

// A full-screen picture behind a panel whose button sits in its top-right
// corner, pinned there by its anchors so that it follows the panel's size.
class UnseenBranchTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    clicks = 0;
    behind = &ImageAt("Behind", {0, 0, 540, 960});
    holder = &Place(Element("Holder"), {0, 0, 400, 400});
    GameObject& panelObject = Element("Panel", &holder->transform());
    RectTransform& panel = RectTransform::Of(panelObject);
    panel.anchorMin({0.0f, 0.0f});
    panel.anchorMax({1.0f, 1.0f});
    panel.sizeDelta({0.0f, 0.0f});
    group = &panelObject.AddComponent<CanvasGroup>();
    GameObject& corner = Element("Corner", &panelObject.transform());
    RectTransform& pinned = RectTransform::Of(corner);
    pinned.anchorMin({1.0f, 1.0f});
    pinned.anchorMax({1.0f, 1.0f});
    pinned.pivot({1.0f, 1.0f});
    pinned.sizeDelta({100.0f, 100.0f});
    button = &corner.AddComponent<Image>();
    corner.AddComponent<Button>().onClick.Subscribe([this] { ++clicks; });
  }

  void Hide() {
    group->alpha(0.0f);
    group->blocksRaycasts = false;
  }

  Graphic* Topmost(const Vector2& point) const {
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().graphic;
  }

  void Tap(const Vector2& point) {
    Press(0, point);
    StepFrames();
    Release(0);
    StepFrames();
  }

  Image* behind = nullptr;
  RectTransform* holder = nullptr;
  CanvasGroup* group = nullptr;
  Image* button = nullptr;
  int clicks = 0;
};

TEST_F(UnseenBranchTest, OnlyABranchAtAlphaZeroThatLetsTouchesThroughIsLeftOut) {
  struct Case {
    const char* name;
    std::function<void()> set;
    bool drawn;  // among the canvas's graphics to draw and hit
    bool hit;    // the topmost hit target on the button
  };
  const Case cases[] = {
      {"shown", {}, true, true},
      {"alpha 0, letting touches through", [this] { Hide(); }, false, false},
      {"alpha 0, blocking touches", [this] { group->alpha(0.0f); }, true, true},
      {"faint, letting touches through",
       [this] {
         group->alpha(0.01f);
         group->blocksRaycasts = false;
       },
       true, false},
      {"alpha 0 from a blocking group above, touches let through below",
       [this] {
         holder->gameObject().AddComponent<CanvasGroup>().alpha(0.0f);
         group->blocksRaycasts = false;
       },
       false, false},
      {"hidden, with a group of its own that ignores the hidden one",
       [this] {
         Hide();
         button->gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       true, true},
      {"hidden by a group that is disabled",
       [this] {
         Hide();
         group->enabled(false);
       },
       true, true},
  };
  const Vector2 onButton{350, 350};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh engine and panel for each case
    if (c.set) c.set();
    StepFrames();

    EXPECT_EQ(Contains(canvas->GraphicsInDrawOrder(), button), c.drawn);
    EXPECT_EQ(Topmost(onButton), c.hit ? static_cast<Graphic*>(button) : behind);
    Tap(onButton);
    EXPECT_EQ(clicks, c.hit ? 1 : 0);
  }
}

TEST_F(UnseenBranchTest, AResizeWhileHiddenHoldsTheFrameItShowsAgain) {
  struct Case {
    const char* name;
    std::function<void()> show;
  };
  const Case cases[] = {
      {"alpha set back",
       [this] {
         group->alpha(1.0f);
         group->blocksRaycasts = true;
       }},
      {"first frame of a fade-in",
       [this] {
         Tweens::Fade(*group, 1.0f, 1.0f);
         Step();
         ASSERT_GT(group->alpha(), 0.0f);
         ASSERT_LT(group->alpha(), 1.0f);
         group->blocksRaycasts = true;
       }},
      {"blocking again at alpha 0", [this] { group->blocksRaycasts = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh engine and panel for each case
    StepFrames();
    Hide();
    StepFrames();
    Place(holder->gameObject(), {0, 0, 200, 200});
    StepFrames();
    // Read while hidden, the layout is already the new one.
    EXPECT_EQ(button->rectTransform().GetWorldCorners()[2], Vector3(200, 200, 0));

    c.show();
    // Drawn and hit where the resized panel puts it, before any frame lays it out.
    EXPECT_TRUE(Contains(canvas->GraphicsInDrawOrder(), button));
    EXPECT_EQ(button->rectTransform().GetWorldCorners()[0], Vector3(100, 100, 0));
    EXPECT_EQ(Topmost({150, 150}), button);
    EXPECT_EQ(Topmost({350, 350}), behind);
    // Its Transform is right once the branch has been laid out again: at once
    // when its alpha rises from 0, else by the next frame.
    if (group->alpha() <= 0.0f) StepFrames();
    EXPECT_EQ(button->transform().position(), Vector3(200, 200, 0));
    EXPECT_EQ(button->rectTransform().GetWorldCorners()[2], Vector3(200, 200, 0));
  }
}

}  // namespace
}  // namespace engine
