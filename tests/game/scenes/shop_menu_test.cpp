// The shop in the real game: once the player has a star its bag slides in at
// the screen's right edge, clear of the HUD's buttons, as the subject begins;
// a tap on it opens the shop over the whole screen, the back button closes
// it, and the shop and the sticker book lie over each other in the order
// they were opened. A coin purchase there, or a video watched, changes the
// skin the hands wear.
#include <gtest/gtest.h>

#include <string>

#include "engine/screen/screen.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/rect_transform.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_pack.h"
#include "game/persistence/stats_manager.h"
#include "game/scenes/autoplay_overlay_answerer.h"
#include "game/shop/skin_item_list.h"
#include "game/skins/skin.h"
#include "game/skins/skin_manager.h"
#include "game/ui/sliding_menu.h"
#include "tests/game/scenes/real_scene_fixture.h"

namespace game::scenes::testing {
namespace {

constexpr const char* kShop = "Sliding Menus/Shop";
constexpr const char* kBag = "Sliding Menus/Shop/Button";
constexpr const char* kPanel = "Sliding Menus/Shop/Panel";
constexpr const char* kClose = "Sliding Menus/Shop/Panel/Close";
constexpr const char* kBuy = "Sliding Menus/Shop/Panel/Pages/Classic/Unlock For Coins";
constexpr const char* kWatch = "Sliding Menus/Shop/Panel/Pages/Classic/Unlock For Video";
constexpr const char* kBookTab = "Sliding Menus/Stickerbook/Button";
constexpr double kSlide = 0.4;  // any slide, and a little more

struct ScreenRect {
  float left, bottom, right, top;
  bool Overlaps(const ScreenRect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

class ShopMenuTest : public RealSceneTest {
 protected:
  // A player who has earned one star, at the start of the game.
  void StartWithAStar() {
    const ShadowAnimal& first = *assets->content.packs().front()->animals.front();
    engine::StoredSettings::SetInt("StickerLevel_" + first.picture->name(), 1);
    ASSERT_TRUE(StepHearingUntil([] { return Element(kBag) != nullptr; })) << "the game never came in";
    StepHearingSeconds(kSlide);
  }
  void TapElement(const std::string& path) { Tap(ScreenPointOf(*Element(path))); }
  static SlidingMenu& ShopMenu() { return *Element(kShop)->GetComponent<SlidingMenu>(); }
  static ScreenRect RectOf(const std::string& path) {
    const auto corners = engine::RectTransform::Of(*Element(path)).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  }
};

TEST_F(ShopMenuTest, TheBagComesInClearOfTheHudAndOpensTheShopThatTheBackButtonCloses) {
  ASSERT_NO_FATAL_FAILURE(StartWithAStar());
  const float screenWidth = static_cast<float>(engine::Screen::width());
  const ScreenRect bag = RectOf(kBag);
  EXPECT_NEAR(bag.right, screenWidth, 0.5f) << "on the screen's right edge";
  EXPECT_LT(bag.left, screenWidth - 32.0f);
  for (const char* hud : {"HUD/Settings", "HUD/Reset", "Target"}) EXPECT_FALSE(bag.Overlaps(RectOf(hud))) << hud;
  EXPECT_FALSE(Element(kPanel)->activeSelf()) << "the shop starts closed";

  TapElement(kBag);
  StepHearingSeconds(kSlide);
  EXPECT_FLOAT_EQ(ShopMenu().GetPosition(), 0.0f);
  ASSERT_TRUE(Element(kPanel)->activeInHierarchy());
  const ScreenRect panel = RectOf(kPanel);
  EXPECT_NEAR(panel.left, 0.0f, 0.5f);
  EXPECT_NEAR(panel.right, screenWidth, 0.5f) << "the shop covers the screen";
  EXPECT_LE(RectOf(kBag).right, 0.5f) << "the bag rides off the left edge with the shop's edge";

  TapElement(kClose);
  StepHearingSeconds(kSlide);
  EXPECT_FLOAT_EQ(ShopMenu().GetPosition(), 1.0f);
  EXPECT_FALSE(Element(kPanel)->activeSelf());
  EXPECT_NEAR(RectOf(kBag).right, screenWidth, 0.5f) << "the bag comes back with the closed shop";
}

TEST_F(ShopMenuTest, ThePanelOpenedLastLiesOnTop) {
  ASSERT_NO_FATAL_FAILURE(StartWithAStar());
  engine::Transform& menus = Element("Sliding Menus")->transform();
  const auto lastOpened = [&menus] { return menus.GetChild(menus.childCount() - 1).gameObject().name(); };
  TapElement(kBookTab);
  StepHearingSeconds(kSlide);
  EXPECT_EQ(lastOpened(), "Stickerbook");
  Element(kShop)->GetComponent<SlidingMenu>()->Open();
  StepHearingSeconds(kSlide);
  EXPECT_EQ(lastOpened(), "Shop");
}

TEST_F(ShopMenuTest, ACoinPurchaseWearsTheSkinWonAndCountsThePurchase) {
  engine::StoredSettings::SetInt("currency", 5000);
  ASSERT_NO_FATAL_FAILURE(StartWithAStar());
  const Skin* before = SkinManager::instance()->selectedSkin();
  TapElement(kBag);
  StepHearingSeconds(kSlide);
  TapElement(kBuy);
  StepHearingSeconds(2.5);  // the lottery
  const Skin* worn = SkinManager::instance()->selectedSkin();
  ASSERT_NE(worn, nullptr);
  EXPECT_NE(worn, before);
  EXPECT_EQ(worn->pool, SkinHand::POOL_CLASSIC);
  EXPECT_TRUE(SkinManager::IsUnlocked(*worn));
  EXPECT_EQ(engine::StoredSettings::GetString("SkinSelected", ""), worn->id);
  EXPECT_EQ(engine::StoredSettings::GetInt("UnlockRandomCoinClickCount", 0), 1);
  EXPECT_LT(StatsManager::instance()->currency(), 5000);
  for (const engine::log::Line& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
}

TEST_F(ShopMenuTest, AVideoWatchedToItsEndOnTheDesktopsAdNetworkWearsTheSkinWon) {
  const AutoplayOverlayAnswerer& player = AutoplayOverlayAnswerer::Create();  // closes the video once it has run
  ASSERT_NO_FATAL_FAILURE(StartWithAStar());
  const Skin* before = SkinManager::instance()->selectedSkin();
  TapElement(kBag);
  StepHearingSeconds(kSlide);
  TapElement(kWatch);
  ASSERT_TRUE(StepHearingUntil([&player] { return player.videosWatched() == 1; })) << "no video was shown";
  StepHearingSeconds(2.5);  // the wait after the close, and the lottery
  const Skin* worn = SkinManager::instance()->selectedSkin();
  ASSERT_NE(worn, nullptr);
  EXPECT_NE(worn, before);
  EXPECT_TRUE(SkinManager::IsUnlocked(*worn));
  EXPECT_EQ(engine::StoredSettings::GetInt("UnlockRandomCoinClickCount", 0), 0) << "no coins paid";
  for (const engine::log::Line& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
}

}  // namespace
}  // namespace game::scenes::testing
