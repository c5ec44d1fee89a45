// The shop's tabs: the first page shows as the shop first opens, a tab's tap
// shows its page alone, and the selected tab swells while the others keep
// their separator. A bar without tabs does nothing.
#include "game/shop/tab_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/shop/mirel_shop_tab_button.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::testing {
namespace {

class TabBarTest : public ShopTest {
 protected:
  // Find() throws for an unknown name, but an object without the tab component would give a null
  // pointer here.
  MirelShopTabButton& Tab(const char* name) const {
    return *Find(std::string("Tabs/") + name).GetComponent<MirelShopTabButton>();
  }
  // The x axis stands for the whole scale.
  float Scale(const char* name) const { return Tab(name).transform().localScale().x; }
  bool SeparatorShown(const char* name) const { return Tab(name).separator->activeSelf(); }
};

TEST_F(TabBarTest, TheClassicPageShowsFirstAndEachTabShowsItsOwnPage) {
  Start(2);
  OpenShop();
  EXPECT_TRUE(Find("Pages/Classic").activeSelf());
  EXPECT_FALSE(Find("Pages/VIP").activeSelf());
  EXPECT_FLOAT_EQ(Scale("Classic"), MirelShopTabButton::SELECTED_SCALE);
  EXPECT_FALSE(SeparatorShown("Classic"));
  EXPECT_TRUE(SeparatorShown("VIP"));

  Tap(Find("Tabs/VIP"));
  EXPECT_FALSE(Find("Pages/Classic").activeSelf());
  EXPECT_TRUE(Find("Pages/VIP").activeSelf());
  EXPECT_TRUE(SeparatorShown("Classic"));
  EXPECT_FALSE(SeparatorShown("VIP"));
  // Both tabs are animated within the same stretch of time: VIP grows while Classic shrinks back.
  StepSeconds(MirelShopTabButton::SCALE_DURATION);
  EXPECT_FLOAT_EQ(Scale("VIP"), MirelShopTabButton::SELECTED_SCALE);
  EXPECT_FLOAT_EQ(Scale("Classic"), MirelShopTabButton::UNSELECTED_SCALE);
}

TEST_F(TabBarTest, ATabSwellsLinearlyOverAFiftiethOfASecond) {
  Start(2);
  OpenShop();
  // Called on the tab itself and not through a tap, whose two frames would use up part of the
  // animation before it could be measured.
  Tab("VIP").SetSelected(true);
  // One frame of exactly half the duration: from 1.0 towards 1.1 a linear swell stands at 1.05.
  // The second half must then land on the end value itself.
  Step(1, MirelShopTabButton::SCALE_DURATION / 2.0);
  EXPECT_NEAR(Scale("VIP"), 1.05f, 1e-4f) << "half way, half the swell";
  Step(1, MirelShopTabButton::SCALE_DURATION / 2.0);
  EXPECT_FLOAT_EQ(Scale("VIP"), 1.1f);
}

// Needs no shop, so it stands on the engine's fixture alone.
class EmptyTabBarTest : public engine::testing::EngineTest {};

TEST_F(EmptyTabBarTest, StartsAndRunsWithoutShowingAnything) {
  // The bar gets neither tabs nor pages, so anything that reaches for a first tab without checking
  // would show up in these two frames.
  LoadTestScene([](engine::Scene&) { engine::GameObject::Create("Empty Tabs").AddComponent<TabBar>(); });
  Step(2);
  for (const engine::log::Line& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
}

}  // namespace
}  // namespace game::testing
