// The shop's own calls: its panel slides in from the right and out again,
// and its bag slides in (to be pressed, or only seen) and out on request, as
// it also does by itself at a subject's start and at the first drag.
#include "game/shop/shop.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/sliding_button.h"
#include "game/ui/sliding_menu.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::testing {
namespace {

constexpr double kSlide = 0.4;  // any slide, and a little more

class ShopCallsTest : public ShopTest {
 protected:
  float BagPivot() const { return engine::RectTransform::Of(shop->slidingButton->gameObject()).pivot().x; }
};

TEST_F(ShopCallsTest, FindsItsPanelAndBagAndSlidesThePanelFromTheRight) {
  Start(1);
  ASSERT_NE(shop->slidingMenu, nullptr);
  ASSERT_NE(shop->slidingButton, nullptr);
  EXPECT_FLOAT_EQ(shop->slidingMenu->GetPosition(), 1.0f) << "off the right edge";
  shop->Open();
  StepSeconds(kSlide);
  EXPECT_FLOAT_EQ(shop->slidingMenu->GetPosition(), 0.0f);
  EXPECT_TRUE(Panel().activeSelf());
  shop->Close();
  StepSeconds(kSlide);
  EXPECT_FLOAT_EQ(shop->slidingMenu->GetPosition(), 1.0f);
  EXPECT_FALSE(Panel().activeSelf());
}

TEST_F(ShopCallsTest, ShowsTheBagToBePressedOrOnlySeenAndHidesIt) {
  Start(1);
  engine::Button& bag = *shop->slidingButton->GetComponent<engine::Button>();
  EXPECT_FLOAT_EQ(BagPivot(), 0.0f) << "hidden: out past the right edge";
  shop->ShowButton(false);
  StepSeconds(kSlide);
  EXPECT_FLOAT_EQ(BagPivot(), 1.0f);
  EXPECT_FALSE(bag.interactable);
  shop->ShowButton(true);
  EXPECT_TRUE(bag.interactable);
  shop->HideButton();
  StepSeconds(kSlide);
  EXPECT_FLOAT_EQ(BagPivot(), 0.0f);
}

}  // namespace
}  // namespace game::testing
