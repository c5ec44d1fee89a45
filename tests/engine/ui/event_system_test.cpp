// The hit test and touches on buttons: what lies on top is hit first, what
// cannot be hit is passed over, and a click needs a press and a release on
// the same button.
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using testing::UiTest;

// Collects the graphics under a point, topmost first, so that tests can compare whole hit lists at
// once. The first group of tests lays out overlapping images and canvases and checks that order
// before and after a change. The button tests send presses, moves and releases through the input,
// step frames so they are handled, and count clicks through a subscription made in SetUp. Hit
// lists run from top to bottom, while draw order lists run from bottom to top.
std::vector<Graphic*> GraphicsHit(const Vector2& point) {
  std::vector<Graphic*> graphics;
  for (const RaycastResult& hit : EventSystem::RaycastAll(point)) graphics.push_back(hit.graphic);
  return graphics;
}

using HitTestTest = UiTest;

TEST_F(HitTestTest, TheTopmostTargetComesFirstBySiblingOrder) {
  Image& back = ImageAt("Back", {0, 0, 300, 300});
  Image& badge = ImageAt("Badge", {100, 100, 50, 50}, &back.transform());  // drawn over its parent
  Image& front = ImageAt("Front", {50, 50, 200, 200});
  // Lies inside all three rectangles: Back covers 0 to 300, Badge 100 to 150 and Front 50 to 250
  // on both axes.
  const Vector2 overlap{120, 120};

  EXPECT_EQ(GraphicsHit(overlap), (std::vector<Graphic*>{&front, &badge, &back}));
  EXPECT_EQ(canvas->GraphicsInDrawOrder(), (std::vector<Graphic*>{&back, &badge, &front}));

  // Front now draws before Back and its child, so it drops to the end of the hit list. Badge stays
  // ahead of Back because a child is drawn after its parent.
  front.transform().SetAsFirstSibling();
  EXPECT_EQ(GraphicsHit(overlap), (std::vector<Graphic*>{&badge, &back, &front}));
  // This point is in Back and Front but short of Badge, which begins at 100.
  EXPECT_EQ(GraphicsHit({60, 60}), (std::vector<Graphic*>{&back, &front}));
  EXPECT_TRUE(GraphicsHit({400, 400}).empty());
}

TEST_F(HitTestTest, WhatCannotBeHitIsPassedOver) {
  struct Case {
    const char* name;
    std::function<void(Image& front)> spoil;
  };
  // Front hangs under a holder of its own, so the parent cases can switch the holder off without
  // touching Back.
  const Case cases[] = {
      {"raycast target off", [](Image& front) { front.raycastTarget = false; }},
      {"object inactive", [](Image& front) { front.gameObject().SetActive(false); }},
      {"parent inactive", [](Image& front) { front.transform().parent()->gameObject().SetActive(false); }},
      {"graphic disabled", [](Image& front) { front.enabled(false); }},
      {"nested canvas disabled",
       [](Image& front) { front.transform().parent()->gameObject().AddComponent<Canvas>().enabled(false); }},
      {"moved away", [](Image& front) { UiTest::Place(front.gameObject(), {300, 300, 10, 10}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image& back = ImageAt("Back", {0, 0, 100, 100});
    GameObject& holder = Element("Holder");
    Place(holder, {0, 0, 540, 960});
    Image& front = ImageAt("Front", {0, 0, 100, 100}, &holder.transform());
    // Makes sure Front is hit before it is spoiled; otherwise a case could pass because Front was
    // never in reach.
    ASSERT_EQ(GraphicsHit({50, 50}).front(), &front);

    c.spoil(front);
    EXPECT_EQ(GraphicsHit({50, 50}), std::vector<Graphic*>{&back});

    // Both trees are removed and a frame is stepped to carry that out, so the next case meets only
    // its own objects.
    Destroy(back.gameObject());
    Destroy(holder);
    Step();
  }
}

TEST_F(HitTestTest, CanvasesStackBySortOrderAndScreenSpaceLiesAboveWorldSpace) {
  Image& onFirst = ImageAt("OnFirst", {0, 0, 100, 100});
  canvas->sortingOrder = 1;
  Canvas& second = GameObject::Create("Second").AddComponent<Canvas>();
  GameObject& onSecondObject = GameObject::Create("OnSecond", second.transform());
  UiTest::Place(onSecondObject, {0, 0, 100, 100});
  Image& onSecond = onSecondObject.AddComponent<Image>();

  EXPECT_EQ(GraphicsHit({50, 50}), (std::vector<Graphic*>{&onFirst, &onSecond}));
  second.sortingOrder = 2;
  EXPECT_EQ(GraphicsHit({50, 50}), (std::vector<Graphic*>{&onSecond, &onFirst}));
  // Equal orders: the later canvas in the hierarchy is on top.
  second.sortingOrder = 1;
  EXPECT_EQ(GraphicsHit({50, 50}), (std::vector<Graphic*>{&onSecond, &onFirst}));
  // The last canvas in this list is the topmost, the reverse of the hit results above.
  EXPECT_EQ(Canvas::RootCanvasesInDrawOrder(), (std::vector<Canvas*>{canvas, &second}));

  // A world-space canvas draws under every screen-space one, whatever its order.
  Canvas& board = GameObject::Create("Board").AddComponent<Canvas>(Canvas::RenderMode::WorldSpace);
  // The high order would put the board on top if it were compared with the screen-space canvases;
  // it still comes first, at the bottom.
  board.sortingOrder = 100;
  EXPECT_EQ(Canvas::RootCanvasesInDrawOrder(), (std::vector<Canvas*>{&board, canvas, &second}));

  canvas->enabled(false);
  EXPECT_EQ(Canvas::RootCanvasesInDrawOrder(), (std::vector<Canvas*>{&board, &second}));
}

// ---- Buttons ---------------------------------------------------------------

class ButtonTest : public UiTest {
 protected:
  // The base SetUp has to come first, since the elements are built on what it prepares. The group
  // sits on Screen, above the button, so the group case can lock it from outside.
  void SetUp() override {
    UiTest::SetUp();
    GameObject& screen = Element("Screen");
    Place(screen, {0, 0, 540, 960});
    group = &screen.AddComponent<CanvasGroup>();
    image = &ImageAt("Button", {100, 100, 200, 100}, &screen.transform());
    button = &image->gameObject().AddComponent<Button>();
    GameObject& labelObject = Element("Label", &image->transform());
    // The rectangle is relative to the button's corner at (100, 100), so the label spans 120 to
    // 220 in x and 120 to 160 in y, and kOnLabel falls inside it.
    Place(labelObject, {20, 20, 100, 40});
    label = &labelObject.AddComponent<Text>();
    button->onClick.Subscribe([this] { ++clicks; });
  }

  static constexpr Vector2 kOnButton{150, 150};
  static constexpr Vector2 kOnLabel{130, 130};  // the label's own rectangle, inside the button
  static constexpr Vector2 kOffButton{400, 600};

  CanvasGroup* group = nullptr;
  Image* image = nullptr;
  Button* button = nullptr;
  Text* label = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyForAPressAndReleaseOnAnInteractableButton) {
  struct Case {
    const char* name;
    // Left empty when the button is used as it stands.
    std::function<void()> setUp;
    std::vector<Vector2> path;  // where the finger goes down, then each move
    bool cancelled;
    int expectedClicks;
  };
  const Case cases[] = {
      {"press and release on it", {}, {kOnButton}, false, 1},
      {"press on its label", {}, {kOnLabel, kOnButton}, false, 1},
      {"press elsewhere, release on it", {}, {kOffButton, kOnButton}, false, 0},
      {"press on it, release elsewhere", {}, {kOnButton, kOffButton}, false, 0},
      {"slide off and back before release", {}, {kOnButton, kOffButton, kOnButton}, false, 1},
      {"touch cancelled", {}, {kOnButton}, true, 0},
      {"button not interactable", [this] { button->interactable = false; }, {kOnButton}, false, 0},
      {"group above not interactable", [this] { group->interactable = false; }, {kOnButton}, false, 0},
      {"button disabled", [this] { button->enabled(false); }, {kOnButton}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    // The same button serves all the cases, so whatever an earlier one switched off is turned on
    // again before the next change is made.
    button->interactable = true;
    button->enabled(true);
    group->interactable = true;
    // An empty std::function tests as false, and calling it would throw.
    if (c.setUp) c.setUp();

    Press(0, c.path.front());
    // A frame passes after the press and after each move, so the positions are handled one by one
    // and not merged into the last.
    StepFrames();
    for (std::size_t i = 1; i < c.path.size(); ++i) {
      Move(0, c.path[i]);
      StepFrames();
    }
    // The touch ends at the last point of the path. Cancelling ends it without a release, so no
    // click may follow even on the button.
    if (c.cancelled) {
      Input::CancelTouch(0);
    } else {
      Release(0);
    }
    StepFrames(2);
    EXPECT_EQ(clicks, c.expectedClicks);
  }
}

TEST_F(ButtonTest, LockedWhileHeldItDoesNotClick) {
  Press(0, kOnButton);
  StepFrames();
  // The press was valid, so this shows that being interactable counts at the release as well.
  button->interactable = false;
  Release(0);
  StepFrames();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, APressedButtonTintsItsImage) {
  button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
  image->color = {1.0f, 0.8f, 0.6f, 1.0f};

  Press(0, kOnButton);
  StepFrames();
  EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
  // The tint multiplies the image's own colour: 0.8 * 0.5 = 0.4 in green. The image's color field
  // itself is not changed, which the last check depends on.
  EXPECT_FLOAT_EQ(image->drawColor().g, 0.4f);
  // The label has no selectable of its own: it keeps its colour.
  EXPECT_EQ(label->drawColor(), Color::white);

  Release(0);
  StepFrames();
  EXPECT_EQ(button->currentState(), Selectable::State::Normal);
  EXPECT_EQ(image->drawColor(), image->color);
}

}  // namespace
}  // namespace engine
