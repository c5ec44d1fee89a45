// The debug panel's own behaviours on a bare scene: the panel opens and closes
// on every nbClicksToDisplay-th click of its button (every click when the
// count is zero or less, rather than dividing by zero), a list without its
// template button says so and makes nothing, and ObjectsDisabler's buttons
// follow and switch their objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/debug/debug_menu.h"
#include "game/debug/debug_object_activation_list.h"
#include "game/debug/objects_disabler.h"
#include "game/ui/interface_building.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Drives the debug panel and its helpers on scenes built in code, with clicks raised by hand on
// the buttons' onClick events. Each scene is made inside a LoadTestScene callback that leaves raw
// pointers behind for the test body, so those pointers are valid only once the callback has run. A
// test then raises clicks, calls Step to let frames pass where a result needs them, and reads the
// state back. The panel is read through its own fields and canvas group, ObjectsDisabler through
// the texts and buttons found among its children.
class DebugMenuTest : public engine::testing::EngineTest {
 protected:
  // The panel and its button, the button outside the panel.
  DebugMenu& BuildMenu(int nbClicksToDisplay) {
    DebugMenu* menu = nullptr;
    LoadTestScene([&](engine::Scene&) {
      engine::Button& button = engine::GameObject::Create("Debug Button").AddComponent<engine::Button>();
      menu = &engine::GameObject::Create("Debug Menu").AddComponent<DebugMenu>();
      // Set after AddComponent has returned, so DebugMenu's constructor can't see the button or
      // the count. The clicks test raises onClick with no Step first, so the link has to be in
      // place by the time LoadTestScene returns.
      menu->debugButton = &button;
      menu->nbClicksToDisplay = nbClicksToDisplay;
    });
    return *menu;
  }
};

// The panel ends open when clicks divided by the count, rounded down, is odd: with a count of 10,
// 19 clicks give 1 (open), 20 give 2 (closed) and 30 give 3 (open).
struct ClickCase {
  int nbClicksToDisplay;
  int clicks;
  bool shown;
};

class DebugMenuClicksTest : public DebugMenuTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(DebugMenuClicksTest, EveryNthClickShowsOrHidesThePanel) {
  const ClickCase& c = GetParam();
  DebugMenu& menu = BuildMenu(c.nbClicksToDisplay);
  // An assertion that ends the test, since the checks below dereference the group.
  ASSERT_NE(menu.canvasGroup, nullptr) << "a group added on creation";
  EXPECT_FALSE(menu.isActive);
  // The clicks come with no frame between them, so each must be counted as it is raised; a menu
  // that polled once a frame would miss some.
  for (int click = 0; click < c.clicks; ++click) menu.debugButton->onClick.Raise();
  Step();
  // The count is a running total that a toggle doesn't reset: after 20 clicks it is 20, not 0.
  EXPECT_EQ(menu.nbClicks, c.clicks);
  EXPECT_EQ(menu.isActive, c.shown);
  EXPECT_FLOAT_EQ(menu.canvasGroup->alpha(), c.shown ? 1.0f : 0.0f);
  // Alpha says nothing about input, so both input flags are checked to follow the panel as well.
  EXPECT_EQ(menu.canvasGroup->blocksRaycasts, c.shown);
  EXPECT_EQ(menu.canvasGroup->interactable, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Clicks, DebugMenuClicksTest,
                         ::testing::Values(ClickCase{10, 0, false}, ClickCase{10, 9, false}, ClickCase{10, 10, true},
                                           ClickCase{10, 19, true}, ClickCase{10, 20, false},
                                           ClickCase{10, 30, true},
                                           // A count below one counts as one: every click toggles.
                                           ClickCase{0, 1, true}, ClickCase{0, 2, false}, ClickCase{-3, 3, true}));

TEST_F(DebugMenuTest, APanelWithItsOwnGroupKeepsIt) {
  DebugMenu* menu = nullptr;
  engine::CanvasGroup* group = nullptr;
  LoadTestScene([&](engine::Scene&) {
    engine::GameObject& panel = engine::GameObject::Create("Debug Menu");
    // Added before DebugMenu so that the menu can find it when it is created; the test compares
    // addresses, which a second group would fail.
    group = &panel.AddComponent<engine::CanvasGroup>();
    menu = &panel.AddComponent<DebugMenu>();
  });
  EXPECT_EQ(menu->canvasGroup, group);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "hidden from the start";
}

TEST_F(DebugMenuTest, AListWithoutItsTemplateLogsAnErrorAndMakesNothing) {
  DebugObjectActivationList* list = nullptr;
  LoadTestScene([&](engine::Scene&) {
    // Gives the scene an ordinary object, so an empty result can't be put down to having nothing
    // to list.
    engine::GameObject::Create("Some Object");
    list = &engine::GameObject::Create("Objects").AddComponent<DebugObjectActivationList>();
    // A child that is no button of the list's.
    engine::GameObject::Create("Label").transform().SetParent(&list->transform());
  });
  Step(2);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error,
                           "DebugObjectActivationList 'Objects': no DebugObjectActivationButton among its children"));
  // The one child is the label, still there after two frames.
  EXPECT_EQ(list->transform().children().size(), 1u) << "nothing made, nothing destroyed";
}

// ---- ObjectsDisabler ----------------------------------------------------------------------

class ObjectsDisablerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([&](engine::Scene&) {
      engine::GameObject& canvas = engine::GameObject::Create("Canvas");
      canvas.AddComponent<engine::Canvas>();
      shown = &engine::GameObject::Create("Shown");
      hidden = &engine::GameObject::Create("Hidden");
      hidden->SetActive(false);
      engine::GameObject::Create("Found");
      engine::GameObject::Create("Asleep").SetActive(false);
      engine::GameObject& object = CreateElement("ObjectsDisabler", canvas.transform());
      disabler = &object.AddComponent<ObjectsDisabler>();
      // The order matters to the tests: buttons for these objects come first, then those for the
      // names, so index 0 is Shown, 1 is Hidden and 2 is Found.
      disabler->gameObjects = {shown, hidden};
      disabler->additionalNames = {"Found", "Asleep", "Missing"};
    });
    Step();
  }

  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    // Read afresh from the children at each call, because the set of buttons changes when an
    // object is destroyed.
    for (const engine::Text* text : disabler->GetComponentsInChildren<engine::Text>()) labels.push_back(text->text);
    return labels;
  }
  engine::Button& ButtonAt(std::size_t index) const {
    // at() throws on an index past the last button instead of reading out of bounds.
    return *disabler->GetComponentsInChildren<engine::Button>().at(index);
  }

  engine::GameObject* shown = nullptr;
  engine::GameObject* hidden = nullptr;
  ObjectsDisabler* disabler = nullptr;
};

TEST_F(ObjectsDisablerTest, OneButtonPerObjectNamedAfterWhatAClickDoes) {
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Disable Shown", "Enable Hidden", "Disable Found"}))
      << "names of inactive or missing objects add no button";
  for (const engine::Text* text : disabler->GetComponentsInChildren<engine::Text>())
    EXPECT_EQ(text->fontSize(), ObjectsDisabler::FONT_SIZE);
}

TEST_F(ObjectsDisablerTest, AClickSwitchesItsObjectAndTheLabelFollows) {
  ButtonAt(0).onClick.Raise();
  ButtonAt(1).onClick.Raise();
  Step();
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
  // Found was not clicked, so its label must stay as it was.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Enable Shown", "Disable Hidden", "Disable Found"}));
  ButtonAt(0).onClick.Raise();
  Step();
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_EQ(Labels().front(), "Disable Shown");
}

TEST_F(ObjectsDisablerTest, ADestroyedObjectLeavesTheListAndItsButton) {
  engine::Destroy(*shown);
  // From here on shown points to a destroyed object and must not be used.
  Step(2);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Enable Hidden", "Disable Found"}));
  // Index 0 was Shown's button and is now Hidden's, as the list has closed up. The object is
  // checked with no Step after the click, so the switch itself must happen within Raise.
  ButtonAt(0).onClick.Raise();
  EXPECT_TRUE(hidden->activeSelf()) << "the first button now switches the first object left";
}

}  // namespace
}  // namespace game
