// The sticker book in the real game: once the player has a star its tab
// slides in at the screen's left edge, clear of the HUD's buttons, as the
// subject begins; a tap on it opens the book over the whole screen (the tab,
// on the book's edge, rides off with it), the back button closes it, and
// the first drag of a circle sends the tab away.
#include <gtest/gtest.h>

#include <string>

#include "engine/screen/screen.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_pack.h"
#include "game/ui/sliding_menu.h"
#include "tests/game/scenes/real_scene_fixture.h"

namespace game::scenes::testing {
namespace {

constexpr const char* kBook = "Sliding Menus/Stickerbook";
constexpr const char* kTab = "Sliding Menus/Stickerbook/Button";
constexpr const char* kPanel = "Sliding Menus/Stickerbook/Panel";
constexpr const char* kClose = "Sliding Menus/Stickerbook/Panel/Close";
constexpr double kSlide = 0.4;  // any slide, and a little more

struct ScreenRect {
  float left, bottom, right, top;
  bool Overlaps(const ScreenRect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

class StickerbookMenuTest : public RealSceneTest {
 protected:
  // A player who has earned one star, at the start of the game.
  void StartWithAStar() {
    const ShadowAnimal& first = *assets->content.packs().front()->animals.front();
    engine::StoredSettings::SetInt("StickerLevel_" + first.picture->name(), 1);
    ASSERT_TRUE(StepHearingUntil([] { return Element(kTab) != nullptr; })) << "the game never came in";
    StepHearingSeconds(kSlide);
  }
  void TapElement(const std::string& path) { Tap(ScreenPointOf(*Element(path))); }
  static SlidingMenu& Book() { return *Element(kBook)->GetComponent<SlidingMenu>(); }
  // Where an element lies on the screen, in pixels.
  static ScreenRect RectOf(const std::string& path) {
    const auto corners = engine::RectTransform::Of(*Element(path)).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  }
};

TEST_F(StickerbookMenuTest, TheTabComesInClearOfTheHudAndOpensTheBookThatTheBackButtonCloses) {
  ASSERT_NO_FATAL_FAILURE(StartWithAStar());
  const ScreenRect tab = RectOf(kTab);
  EXPECT_NEAR(tab.left, 0.0f, 0.5f) << "on the screen's left edge";
  EXPECT_GT(tab.right, 32.0f);
  for (const char* hud : {"Target", "HUD/Reset", "HUD/Settings"}) EXPECT_FALSE(tab.Overlaps(RectOf(hud))) << hud;
  EXPECT_FALSE(Element(kPanel)->activeSelf()) << "the book starts closed";

  TapElement(kTab);
  StepHearingSeconds(kSlide);
  EXPECT_FLOAT_EQ(Book().GetPosition(), 0.0f);
  ASSERT_TRUE(Element(kPanel)->activeInHierarchy());
  const ScreenRect panel = RectOf(kPanel);
  const float screenWidth = static_cast<float>(engine::Screen::width());
  EXPECT_NEAR(panel.left, 0.0f, 0.5f);
  EXPECT_NEAR(panel.right, screenWidth, 0.5f) << "the book covers the screen";
  for (const engine::Image* picture : Element(kTab)->GetComponentsInChildren<engine::Image>()) {
    const auto corners = engine::RectTransform::Of(picture->gameObject()).GetWorldCorners();
    EXPECT_GE(corners[0].x, screenWidth - 0.5f) << "the tab rides off the right edge with the book's edge, whole";
  }

  TapElement(kClose);
  StepHearingSeconds(kSlide);
  EXPECT_FLOAT_EQ(Book().GetPosition(), -1.0f);
  EXPECT_FALSE(Element(kPanel)->activeSelf());
  EXPECT_NEAR(RectOf(kTab).left, 0.0f, 0.5f) << "the tab comes back with the closed book";
}

TEST_F(StickerbookMenuTest, TheFirstDragOfACircleSendsTheTabAway) {
  ASSERT_NO_FATAL_FAILURE(StartWithAStar());
  ASSERT_NO_FATAL_FAILURE(PlayUntilCirclesAreIn());
  const engine::Vector2 circle = ScreenPointOf(CirclesShown().front()->gameObject());
  Press(0, circle);
  StepHearing();
  Move(0, circle + engine::Vector2(10.0f, 10.0f));
  StepHearingSeconds(kSlide);
  Release(0);
  StepHearing();
  EXPECT_LE(RectOf(kTab).right, 0.5f) << "the tab is off the screen";
}

}  // namespace
}  // namespace game::scenes::testing
