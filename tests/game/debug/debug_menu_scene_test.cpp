// The debug panel in the real game: hidden until the clear strip at the top
// centre has been tapped ten times, a strip that covers no control of the
// game; then a list of every figure, hand skin, background and root object,
// each button doing what it says. A list built without its template button
// says so and makes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/sprite.h"
#include "engine/render/wall_surface.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"
#include "game/debug/debug_bg_skin_button.h"
#include "game/debug/debug_bg_skin_list.h"
#include "game/debug/debug_figure_button.h"
#include "game/debug/debug_figure_list.h"
#include "game/debug/debug_hand_skin_button.h"
#include "game/debug/debug_hand_skin_list.h"
#include "game/debug/debug_menu.h"
#include "game/debug/debug_object_activation_button.h"
#include "game/debug/debug_object_activation_list.h"
#include "game/skins/skin.h"
#include "game/skins/skin_manager.h"
#include "game/skins/wall_background.h"
#include "tests/game/scenes/real_scene_fixture.h"

namespace game::scenes::testing {
namespace {

// Runs the real game through RealSceneTest and works its debug panel by taps on the hidden strip
// and by raising the buttons' click events. Each test starts with WaitForTheGame, because the
// managers and lists it looks up exist only once the game scene is in. Buttons and Labels then
// find a page's list by its path, and the effect of a click is read from the managers, the walls,
// the store or the object switched. The parameterized tests put a childless list into the same
// scene.
constexpr const char* kDebugButton = "Debug Button";
// The trailing slash matters: a page's name and "/Body/List" are added straight after it.
constexpr const char* kPages = "Debug Menu/Pages/Strip/";

class DebugMenuSceneTest : public RealSceneTest {
 protected:
  // Frames until the game scene is up and its lists made, 600 at most.
  void WaitForTheGame() {
    // Stops as soon as the game is ready; the limit keeps a game that never loads from hanging the
    // run.
    for (int frame = 0; frame < 600 && !Ready(); ++frame) StepHearing();
    ASSERT_TRUE(Ready()) << "the game never came in";
    StepHearing();  // the templates are destroyed at the end of their frame
  }

  static bool Ready() {
    // The figures page stands for the lists as a whole. It is asked last, once both instances
    // exist, and counts as not ready while it is missing or empty.
    return GameManager::instance() != nullptr && DebugMenu::instance() != nullptr &&
           !Buttons<DebugFigureButton>("Figures").empty();
  }

  template <typename Button>
  static std::vector<Button*> Buttons(const std::string& page) {
    engine::GameObject* list = Element(kPages + page + "/Body/List");
    // Passing true includes inactive objects, which is needed because the lists are read while the
    // panel is still hidden. A page that does not exist yet gives an empty vector, so Ready can
    // ask early.
    return list != nullptr ? list->GetComponentsInChildren<Button>(true) : std::vector<Button*>{};
  }
  template <typename Button>
  static std::vector<std::string> Labels(const std::string& page) {
    // Keeps the order of Buttons, which the list test compares. Each button needs a text somewhere
    // under it.
    std::vector<std::string> labels;
    for (Button* button : Buttons<Button>(page))
      labels.push_back(button->gameObject().template GetComponentInChildren<engine::Text>(true)->text);
    return labels;
  }
  struct ScreenRect {
    float left, bottom, right, top;
    bool Overlaps(const ScreenRect& o) const {
      // The comparisons are strict, so rectangles that only share an edge do not overlap: one
      // ending at x = 10 and one starting there are apart.
      return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
  };
  static ScreenRect RectOf(engine::GameObject& object) {
    const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right, which is enough for a rectangle that
    // is not rotated.
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  }

  template <typename Button>
  static void Click(Button& button) {
    // Raises the event directly instead of tapping the screen, so buttons on the hidden panel can
    // be worked without opening it first.
    button.gameObject().template GetComponent<engine::Button>()->onClick.Raise();
  }
};

TEST_F(DebugMenuSceneTest, TheHiddenButtonOpensThePanelOnTheTenthTapAndClosesItOnTheTwentieth) {
  WaitForTheGame();
  DebugMenu& menu = *DebugMenu::instance();
  const engine::Vector2 point = ScreenPointOf(*Element(kDebugButton));
  // Each pair is a run of taps and the state expected after it. The totals 9 and 10 lie on either
  // side of the opening, 19 and 20 on either side of the closing.
  const std::vector<std::pair<int, bool>> taps{{9, false}, {1, true}, {9, true}, {1, false}};
  int tapped = 0;
  for (const auto& [count, shown] : taps) {
    for (int tap = 0; tap < count; ++tap) Tap(point);
    tapped += count;
    EXPECT_EQ(menu.isActive, shown) << "after " << tapped << " taps";
  }
}

// The hidden button must never take a tap meant for the game: no picture
// that passes its taps to a control (a button, a toggle, a spectator) lies
// under it.
TEST_F(DebugMenuSceneTest, TheHiddenButtonCoversNoControlOfTheGame) {
  WaitForTheGame();
  PlayUntilCirclesAreIn();
  engine::GameObject& debugButton = *Element(kDebugButton);
  const ScreenRect hidden = RectOf(debugButton);
  // The panel's own pictures are left out below: only the game's controls matter here, and the
  // panel has its own.
  const engine::Transform& panel = Element("Debug Menu")->transform();
  int controls = 0;
  for (const engine::Graphic* graphic :
       debugButton.transform().parent()->gameObject().GetComponentsInChildren<engine::Graphic>()) {
    engine::GameObject& object = graphic->gameObject();
    // A picture that is no raycast target takes no taps, and the strip would of course overlap
    // itself.
    if (!graphic->raycastTarget || &object == &debugButton || object.transform().IsChildOf(panel)) continue;
    // A tap on a picture goes to the nearest control at or above it, so the search runs up through
    // the parents. A picture without one, such as plain scenery, may lie under the strip.
    const engine::Selectable* control = object.GetComponentInParent<engine::Selectable>();
    if (control == nullptr) continue;
    ++controls;
    EXPECT_FALSE(RectOf(object).Overlaps(hidden)) << control->gameObject().name() << " / " << object.name();
  }
  // Without a minimum, a search that found no controls at all would pass.
  EXPECT_GT(controls, 5) << "the game's controls were seen";
}

TEST_F(DebugMenuSceneTest, EachListHasOneButtonPerEntryInOrder) {
  WaitForTheGame();
  // The expected names come from the managers in their own order, so the comparisons below check
  // the order of the buttons as well as their number.
  std::vector<std::string> figures;
  for (const ShadowFigure* figure : GameManager::instance()->Debug_AllFigures()) figures.push_back(figure->name());
  std::vector<std::string> skins;
  for (const Skin* skin : SkinManager::instance()->skins()) skins.push_back(skin->id);
  std::vector<std::string> backgrounds;
  for (const auto& sprite : WallBackground::instance()->Debug_Backgrounds()) backgrounds.push_back(sprite->name());
  // Two empty lists would compare equal, so each source must hold something first.
  ASSERT_FALSE(figures.empty());
  ASSERT_FALSE(skins.empty());
  ASSERT_FALSE(backgrounds.empty());
  EXPECT_EQ(Labels<DebugFigureButton>("Figures"), figures);
  EXPECT_EQ(Labels<DebugHandSkinButton>("Hand skins"), skins);
  EXPECT_EQ(Labels<DebugBGSkinButton>("Backgrounds"), backgrounds);

  // The roots as the list started: the game's own, in their order.
  std::vector<engine::GameObject*> objects;
  for (const DebugObjectActivationButton* button : Buttons<DebugObjectActivationButton>("Objects"))
    objects.push_back(button->go.get());
  const std::vector<engine::GameObject*> roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
  // Roots added after the list was made come later in the scene, so the buttons have to match the
  // front of the roots: 12 buttons against 14 roots are compared with the first 12. This check
  // also keeps the range below from running past the end.
  ASSERT_LE(objects.size(), roots.size());
  EXPECT_EQ(objects, std::vector<engine::GameObject*>(roots.begin(), roots.begin() + objects.size()));
  // An empty list would match the front of any roots, so one known object has to be among them.
  EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [](const engine::GameObject* o) { return o->name() == "Canvas"; }))
      << "the canvas among them";
}

TEST_F(DebugMenuSceneTest, AFigureButtonPlaysItsFigure) {
  WaitForTheGame();
  GameManager& manager = *GameManager::instance();
  const std::vector<DebugFigureButton*> buttons = Buttons<DebugFigureButton>("Figures");
  // Ends as the last button whose figure is not being played; clicking the current figure's button
  // would show no change.
  DebugFigureButton* other = nullptr;
  for (DebugFigureButton* button : buttons)
    if (button->figure != manager.currentFigure) other = button;
  ASSERT_NE(other, nullptr);
  Click(*other);
  EXPECT_EQ(manager.currentFigure, other->figure);
  // Gives the game time to move on by itself, so a figure that was set only for a moment would be
  // noticed.
  StepHearingSeconds(3.0);
  EXPECT_EQ(manager.currentFigure, other->figure) << "still the figure played";
  EXPECT_EQ(manager.currentState, GameManager::State::InGame);
}

TEST_F(DebugMenuSceneTest, ASkinButtonPutsItsSkinOnAndStoresIt) {
  WaitForTheGame();
  const std::vector<DebugHandSkinButton*> buttons = Buttons<DebugHandSkinButton>("Hand skins");
  ASSERT_GE(buttons.size(), 2u);
  DebugHandSkinButton& last = *buttons.back();
  // If the last skin were already on, the click would prove nothing.
  ASSERT_NE(SkinManager::instance()->selectedSkin(), last.skin);
  Click(last);
  EXPECT_EQ(SkinManager::instance()->selectedSkin(), last.skin);
  // The choice is stored by the skin's id, so it is read back as text and not as a pointer.
  EXPECT_EQ(engine::StoredSettings::GetString("SkinSelected", ""), last.skin->id);
}

TEST_F(DebugMenuSceneTest, ABackgroundButtonShowsItsBackgroundOnTheWall) {
  WaitForTheGame();
  const std::vector<DebugBGSkinButton*> buttons = Buttons<DebugBGSkinButton>("Backgrounds");
  ASSERT_FALSE(buttons.empty());
  // The last background goes up before the first, so with two or more of them the second click has
  // to replace a picture just set.
  for (DebugBGSkinButton* button : {buttons.back(), buttons.front()}) {
    Click(*button);
    for (const engine::WallSurface* wall : WallBackground::instance()->walls)
      EXPECT_EQ(wall->picture, button->skin) << button->skin->name();
  }
}

TEST_F(DebugMenuSceneTest, AnObjectButtonSwitchesItsObject) {
  WaitForTheGame();
  DebugObjectActivationButton* sky = nullptr;
  for (DebugObjectActivationButton* button : Buttons<DebugObjectActivationButton>("Objects"))
    if (button->go->name() == "Sky") sky = button;
  ASSERT_NE(sky, nullptr);
  Click(*sky);
  EXPECT_FALSE(sky->go->activeSelf());
  // The second click shows that the button toggles and does not only switch off.
  Click(*sky);
  EXPECT_TRUE(sky->go->activeSelf());
}

// A list of each kind built into the game scene without a template button.
struct MissingTemplateCase {
  // Becomes the ending of the test's name, so it must be plain letters, digits or underscores.
  const char* name;
  // A function, because the type of list to add differs from row to row.
  std::function<void(engine::GameObject&)> addList;
  const char* error;
};

class DebugListWithoutTemplateTest : public DebugMenuSceneTest,
                                     public ::testing::WithParamInterface<MissingTemplateCase> {
 protected:
  void SetUp() override {
    // Set before the base SetUp so that it is in place when the game scene is built. The new
    // object has no children, which leaves the list without a template to find.
    addToGameScene = [this] {
      bare = &engine::GameObject::Create("Bare List");
      GetParam().addList(*bare);
    };
    DebugMenuSceneTest::SetUp();
  }
  // Stays null if the hook is never run, which the test checks before using it.
  engine::GameObject* bare = nullptr;
};

TEST_P(DebugListWithoutTemplateTest, LogsAnErrorAndMakesNothing) {
  WaitForTheGame();
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, GetParam().error));
  ASSERT_NE(bare, nullptr);
  // A list that made buttons in spite of the error would have put children here.
  EXPECT_TRUE(bare->transform().children().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DebugListWithoutTemplateTest,
    ::testing::Values(
        MissingTemplateCase{"Figures", [](engine::GameObject& o) { o.AddComponent<DebugFigureList>(); },
                            "DebugFigureList 'Bare List': no DebugFigureButton among its children"},
        MissingTemplateCase{"HandSkins", [](engine::GameObject& o) { o.AddComponent<DebugHandSkinList>(); },
                            "DebugHandSkinList 'Bare List': no DebugHandSkinButton among its children"},
        MissingTemplateCase{"Backgrounds", [](engine::GameObject& o) { o.AddComponent<DebugBGSkinList>(); },
                            "DebugBGSkinList 'Bare List': no DebugBGSkinButton among its children"},
        MissingTemplateCase{"Objects", [](engine::GameObject& o) { o.AddComponent<DebugObjectActivationList>(); },
                            "DebugObjectActivationList 'Bare List': no DebugObjectActivationButton among its children"}),
    [](const ::testing::TestParamInfo<MissingTemplateCase>& list) { return list.param.name; });

}  // namespace
}  // namespace game::scenes::testing
