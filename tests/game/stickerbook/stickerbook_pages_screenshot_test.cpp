// The sticker book's pages as the player sees them, drawn by the real
// renderer into an offscreen window: a player with three stars opens the
// book over the game and looks at the open first pack, pages on to the locked second one, then
// completes the first and turns back to see it gold. Each picture is judged
// by where the page's colours lie, and kept as a PNG under the build's
// tests/artifacts folder to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find_objects.h"
#include "engine/graphics/texture2d.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/scroll_rect.h"
#include "game/services/orvell_sdk_manager.h"
#include "game/stickerbook/stickerbook.h"
#include "game/stickerbook/stickerbook_pack.h"
#include "tests/game/scenes/game_screenshot_fixture.h"

namespace game {
namespace {

using scenes::testing::kScreenshotArtifacts;

// Long enough for the book's panel to slide in.
constexpr double kOpenSeconds = 1.5;

// The share of the picture's pixels drawn in `color`.
float Share(const engine::Texture2D& picture, const engine::Color& color) {
  return scenes::testing::ShareOfColor(picture, 0, 0, picture.width(), picture.height(), color);
}

class StickerbookPagesScreenshotTest : public scenes::testing::GameScreenshotTest {
 protected:
  // Twice the usual test window, so that a person sees the stars and labels.
  StickerbookPagesScreenshotTest() : GameScreenshotTest(2) {}

  void SetUp() override {
    GameScreenshotTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    engine::StoredSettings::SetInt("StickerLevel_bird", 2);
    engine::StoredSettings::SetInt("StickerLevel_dog", 1);
    StartGame();
    // The promotion plug-in lets the game in once it has answered from its
    // thread; ten seconds of frames leave it time on a busy machine.
    for (int frame = 0; frame < 600 && Stickerbook::instance() == nullptr; ++frame) Step();
    StepSeconds(1.2 + orvell::OrvellSDKManager::SPLASHSCREN_FADE_OUT_DURATION);
    ASSERT_NE(Stickerbook::instance(), nullptr);
    Stickerbook::instance()->displayPlayPackButtons = true;
    Stickerbook::instance()->Open();
    StepSeconds(kOpenSeconds);
    scroll = engine::FindObjectOfType<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr) << "the open book shows no pages";
  }

  void TurnTo(int page) {
    scroll->GoToPage(page);
    StepSeconds(scroll->snapDuration + 0.1);
  }

  engine::ScrollRect* scroll = nullptr;
};

TEST_F(StickerbookPagesScreenshotTest, TheOpenPageTheLockedPageAndTheGoldPageShowTheirColours) {
  SCOPED_TRACE("the pictures are in " + kScreenshotArtifacts.string());
  ASSERT_EQ(scroll->pageCount(), static_cast<int>(assets->content.packs().size())) << "one page per pack";
  const engine::Texture2D open = Shoot("stickerbook_page_open");
  EXPECT_GT(Share(open, StickerbookPack::BG_COLOR_UNLOCKED), 0.2f) << "the first pack's page is open";
  EXPECT_LT(Share(open, StickerbookPack::BG_COLOR_LOCKED), 0.01f) << "the locked page stays out of sight";

  TurnTo(1);
  const engine::Texture2D locked = Shoot("stickerbook_page_locked");
  EXPECT_GT(Share(locked, StickerbookPack::BG_COLOR_LOCKED), 0.2f) << "the second pack needs ten stars";
  EXPECT_LT(Share(locked, StickerbookPack::BG_COLOR_UNLOCKED), 0.01f);

  Stickerbook& book = *Stickerbook::instance();
  for (const ShadowAnimal* subject : assets->content.packs()[0]->animals)
    for (int star = 0; star < Stickerbook::MAX_STARS; ++star) book.LevelUp(subject->picture);
  TurnTo(0);
  const engine::Texture2D gold = Shoot("stickerbook_page_complete");
  EXPECT_GT(Share(gold, StickerbookPack::COLOR_COMPLETE), Share(open, StickerbookPack::COLOR_COMPLETE) + 0.001f)
      << "a complete page shows its gold";
}

}  // namespace
}  // namespace game
