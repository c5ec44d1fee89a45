// The shop as the player sees it, drawn by the real renderer into an
// offscreen window: its bag at the right edge as a subject begins, then the
// shop open over the whole screen on its classic page, a random unlock for
// coins (the lottery under way, then the skin won), the VIP page, and the
// game again with the hands in the skin won.
// Each picture is judged by where the shop's colours lie, and kept as a PNG
// under the build's tests/artifacts folder to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find_objects.h"
#include "engine/graphics/texture2d.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_pack.h"
#include "game/scenes/splash_screen.h"
#include "game/shop/shop.h"
#include "game/shop/skin_item.h"
#include "game/shop/skin_item_list.h"
#include "game/shop/tab_bar.h"
#include "game/shop/unlock_random_skin_for_coins_button.h"
#include "game/skins/skin.h"
#include "game/ui/sliding_button.h"
#include "tests/game/scenes/game_screenshot_fixture.h"

namespace game::scenes {
namespace {

using testing::kScreenshotArtifacts;
using testing::ShareOfColor;

constexpr double kSlide = 0.4;  // any slide, and a little more

class ShopScreenshotTest : public testing::GameScreenshotTest {
 protected:
  ShopScreenshotTest() : GameScreenshotTest(2) {}

  void SetUp() override {
    GameScreenshotTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A player with one star: the bag comes in with the first subject.
    const ShadowAnimal& first = *assets->content.packs().front()->animals.front();
    engine::StoredSettings::SetInt("StickerLevel_" + first.picture->name(), 1);
    StartGame();
  }

  // The pixel rectangle of an interface object, shrunk by `inset` pixels.
  struct Box {
    int left, bottom, right, top;
  };
  static Box BoxOf(engine::GameObject& object, int inset) {
    const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
    return {static_cast<int>(corners[0].x) + inset, static_cast<int>(corners[0].y) + inset,
            static_cast<int>(corners[2].x) - inset, static_cast<int>(corners[2].y) - inset};
  }
  static float Share(const engine::Texture2D& picture, const Box& box, const engine::Color& color) {
    return ShareOfColor(picture, box.left, box.bottom, box.right, box.top, color);
  }
  // The middle of an item's frame along its top, between the item's edge and its well.
  static Box FrameBand(const SkinItem& item) {
    const Box box = BoxOf(item.gameObject(), 0);
    const int third = (box.right - box.left) / 3;
    return {box.left + third, box.top - 4, box.right - third, box.top - 1};
  }
};

TEST_F(ShopScreenshotTest, TheBagAtTheRightEdgeThenTheShopOverTheWholeScreen) {
  for (int frame = 0; frame < 600 && Shop::instance() == nullptr; ++frame) Step();
  Shop* shop = Shop::instance();
  ASSERT_NE(shop, nullptr) << "the game never came in";
  StepSeconds(kSlide);
  SplashScreen* splash = engine::FindObjectOfType<SplashScreen>();
  if (splash != nullptr) splash->gameObject().SetActive(false);  // the game beneath it is judged
  engine::GameObject& bag = shop->slidingButton->gameObject();
  const engine::Color cloth = bag.GetComponent<engine::Image>()->color;
  SCOPED_TRACE("the pictures are in " + kScreenshotArtifacts.string());

  const engine::Texture2D closed = Shoot("shop_bag");
  const Box tab = BoxOf(bag, 3);
  EXPECT_GT(Share(closed, {closed.width() - 4, tab.bottom, closed.width(), tab.top}, cloth), 0.9f)
      << "the bag's edge, right of its icon, at the screen's edge";
  EXPECT_LT(Share(closed, {0, 0, closed.width(), closed.height()}, cloth), 0.05f) << "the shop is closed";

  shop->Open();
  StepSeconds(kSlide);
  const engine::Texture2D open = Shoot("shop_open");
  const int titleBottom = open.height() - open.height() / 16;
  EXPECT_GT(Share(open, {0, titleBottom, open.width() / 3, open.height()}, cloth), 0.5f)
      << "the shop's cloth fills the top of the screen";
  const SkinItemList* classic = nullptr;
  for (const SkinItemList* list : shop->GetComponentsInChildren<SkinItemList>())
    if (list->pool == "Classic") classic = list;
  ASSERT_NE(classic, nullptr);
  ASSERT_FALSE(classic->skinItems.empty()) << "the game has classic skins";
  for (const SkinItem* item : classic->skinItems) {
    const SkinItem::StateDependantColor& frame = item->stateDependantColors.front();
    EXPECT_GT(Share(open, FrameBand(*item), frame.GetColor(item->IsUnlocked(), item->IsSelected(), false)), 0.8f)
        << item->skin()->id << ": its frame in its state's colour";
  }

  // A random unlock for coins: the lottery's highlight on one frame, then the skin won worn.
  UnlockRandomSkinForCoinsButton* coins = shop->gameObject().GetComponentInChildren<UnlockRandomSkinForCoinsButton>();
  ASSERT_NE(coins, nullptr);
  coins->OnClick();
  StepSeconds(0.3);
  const engine::Texture2D lottery = Shoot("shop_lottery");
  int highlighted = 0;
  for (const SkinItem* item : classic->skinItems)
    if (Share(lottery, FrameBand(*item), item->stateDependantColors.front().colorHilighted) > 0.8f) ++highlighted;
  EXPECT_EQ(highlighted, 1) << "the highlight on one frame";
  StepSeconds(2.2);
  const engine::Texture2D won = Shoot("shop_won");
  const SkinItem* worn = nullptr;
  for (const SkinItem* item : classic->skinItems)
    if (item->IsSelected()) worn = item;
  ASSERT_NE(worn, nullptr);
  EXPECT_NE(worn, classic->skinItems.front()) << "the skin won is worn";
  EXPECT_GT(Share(won, FrameBand(*worn), worn->stateDependantColors.front().colorSelected), 0.8f);

  TabBar* tabs = shop->gameObject().GetComponentInChildren<TabBar>();
  ASSERT_NE(tabs, nullptr);
  tabs->OnTabClicked(tabs->tabs.back());
  StepSeconds(kSlide);
  Shoot("shop_vip");

  // Back in the game, the hands in the skin won.
  shop->Close();
  StepSeconds(kSlide);
  const engine::Texture2D back = Shoot("shop_closed");
  EXPECT_LT(Share(back, {0, 0, back.width(), back.height() * 3 / 4}, cloth), 0.05f) << "the shop is closed";
}

}  // namespace
}  // namespace game::scenes
