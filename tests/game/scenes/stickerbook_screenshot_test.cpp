// The sticker book as the player sees it, drawn by the real renderer into an
// offscreen window: its tab at the left edge as a subject begins, then the
// book open over the whole screen. Each picture is judged by where the
// book's cover colour lies, and kept as a PNG under the build's
// tests/artifacts folder to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find_objects.h"
#include "engine/graphics/texture2d.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_pack.h"
#include "game/core/game_manager.h"
#include "game/scenes/splash_screen.h"
#include "game/stickerbook/stickerbook.h"
#include "game/ui/sliding_button.h"
#include "tests/game/scenes/game_screenshot_fixture.h"

namespace game::scenes {
namespace {

using testing::kScreenshotArtifacts;
using testing::ShareOfColor;

constexpr double kSlide = 0.4;  // any slide, and a little more

// The share of the pixels of [left, right) × [bottom, top) drawn in `color`.
float Share(const engine::Texture2D& picture, int left, int bottom, int right, int top, const engine::Color& color) {
  return ShareOfColor(picture, left, bottom, right, top, color);
}

class StickerbookScreenshotTest : public testing::GameScreenshotTest {
 protected:
  void SetUp() override {
    GameScreenshotTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A player with one star: the book's tab comes in with the first subject.
    const ShadowAnimal& first = *assets->content.packs().front()->animals.front();
    engine::StoredSettings::SetInt("StickerLevel_" + first.picture->name(), 1);
    StartGame();
  }
};

TEST_F(StickerbookScreenshotTest, TheTabAtTheLeftEdgeThenTheBookOverTheWholeScreen) {
  // The game comes in once the start scene's promotion plug-in has answered
  // from its thread; ten seconds of frames leave it time on a busy machine.
  for (int frame = 0; frame < 600 && Stickerbook::instance() == nullptr; ++frame) Step();
  Stickerbook* book = Stickerbook::instance();
  ASSERT_NE(book, nullptr) << "the game never came in";
  StepSeconds(kSlide);
  SplashScreen* splash = engine::FindObjectOfType<SplashScreen>();
  if (splash != nullptr) splash->gameObject().SetActive(false);  // the game beneath it is judged
  engine::GameObject& tabObject = book->SlidingButton()->gameObject();
  const engine::Color cover = tabObject.GetComponent<engine::Image>()->color;
  SCOPED_TRACE("the pictures are in " + kScreenshotArtifacts.string());

  const engine::Texture2D closed = Shoot("stickerbook_tab");
  const auto tab = engine::RectTransform::Of(tabObject).GetWorldCorners();
  // Inside its rows, clear of their blended edges.
  const int tabTop = static_cast<int>(tab[1].y) - 2;
  const int tabBottom = static_cast<int>(tab[0].y) + 2;
  EXPECT_GT(Share(closed, 0, tabBottom, 3, tabTop, cover), 0.9f) << "the tab's edge, left of its icon, at the screen's edge";
  EXPECT_LT(Share(closed, 0, 0, closed.width(), closed.height(), cover), 0.05f) << "the book is closed";

  book->Open();
  StepSeconds(kSlide);
  const engine::Texture2D open = Shoot("stickerbook_open");
  // The title bar, across the top of the screen.
  const int titleBottom = open.height() - open.height() / 16;
  EXPECT_GT(Share(open, open.width() / 3, titleBottom, open.width(), open.height(), cover), 0.5f)
      << "the book's cover fills the top of the screen";
}

}  // namespace
}  // namespace game::scenes
