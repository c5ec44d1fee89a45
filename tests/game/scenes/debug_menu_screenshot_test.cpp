// The debug panel as a tester sees it, drawn by the real renderer into an
// offscreen window: nothing of it over the game until its hidden button has
// been clicked ten times, then the panel over the whole screen on its first
// page, the figures' buttons in a grid under their title; its other pages,
// and the slider at its last step. Kept as PNGs under
// the build's tests/artifacts folder to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find_objects.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/debug/bs_slider.h"
#include "game/debug/debug_figure_button.h"
#include "game/debug/debug_menu.h"
#include "game/scenes/splash_screen.h"
#include "tests/game/scenes/game_screenshot_fixture.h"

namespace game::scenes {
namespace {

using testing::kScreenshotArtifacts;
using testing::ShareOfColor;

class DebugMenuScreenshotTest : public testing::GameScreenshotTest {
 protected:
  DebugMenuScreenshotTest() : GameScreenshotTest(2) {}

  // The share of an interface object's pixels, a few pixels in from its edges, near `color`.
  static float ShareOn(const engine::Texture2D& picture, engine::GameObject& object, const engine::Color& color) {
    const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
    constexpr int kInset = 2;
    return ShareOfColor(picture, static_cast<int>(corners[0].x) + kInset, static_cast<int>(corners[0].y) + kInset,
                        static_cast<int>(corners[2].x) - kInset, static_cast<int>(corners[2].y) - kInset, color);
  }
};

TEST_F(DebugMenuScreenshotTest, TenClicksOnTheHiddenButtonShowTheFiguresPage) {
  StartGame();
  // The first button the list made: the template it copied lasts one frame.
  const auto firstFigureButton = []() -> DebugFigureButton* {
    DebugFigureButton* button = engine::FindObjectOfType<DebugFigureButton>();
    return button != nullptr && button->figure != nullptr ? button : nullptr;
  };
  for (int frame = 0; frame < 600 && firstFigureButton() == nullptr; ++frame) Step();
  ASSERT_NE(firstFigureButton(), nullptr) << "the game never came in";
  StepSeconds(1.0);
  DebugFigureButton* first = firstFigureButton();
  if (SplashScreen* splash = engine::FindObjectOfType<SplashScreen>()) splash->gameObject().SetActive(false);
  DebugMenu& menu = *DebugMenu::instance();
  const engine::Color buttonColor = first->GetComponent<engine::Image>()->color;
  SCOPED_TRACE("the pictures are in " + kScreenshotArtifacts.string());

  const engine::Texture2D hidden = Shoot("debug_menu_hidden");
  EXPECT_LT(ShareOn(hidden, first->gameObject(), buttonColor), 0.05f) << "nothing of the panel shows";

  for (int click = 0; click < 10; ++click) menu.debugButton->onClick.Raise();
  Step();
  const engine::Texture2D open = Shoot("debug_menu_open");
  EXPECT_TRUE(menu.isActive);
  EXPECT_GT(ShareOn(open, first->gameObject(), buttonColor), 0.5f) << "the first figure's button, its label on it";

  // The other pages, to look at.
  engine::ScrollRect* pages = menu.gameObject().GetComponentInChildren<engine::ScrollRect>();
  ASSERT_NE(pages, nullptr);
  for (int page = 1; page < pages->pageCount(); ++page) {
    pages->GoToPage(page, false);
    Step();
    Shoot("debug_menu_page_" + std::to_string(page));
  }
  // The slider at its last step, the thumbs-up lit.
  BSSlider* slider = BSSlider::instance();
  ASSERT_NE(slider, nullptr);
  for (int step = 0; step < BSSlider::NB_STEPS; ++step) slider->IncreaseIndex();
  StepSeconds(BSSlider::THUMBS_PUNCH_DURATION + BSSlider::THUMBS_SHAKE_DURATION);
  Shoot("debug_menu_slider_last");
}

}  // namespace
}  // namespace game::scenes
