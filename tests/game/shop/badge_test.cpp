// The shop's badges: the coin badge shows while the player can pay for a
// random unlock, the VIP badge flags a VIP skin newly earned with stars until
// the VIP tab is tapped, and the bag's badge shows while either does.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "game/persistence/stats_manager.h"
#include "game/shop/badge_composite.h"
#include "game/shop/badge_shop_vip.h"
#include "game/shop/gacha_badge.h"
#include "game/shop/shop.h"
#include "game/shop/unlock_random_skin_for_coins_button.h"
#include "game/skins/skin_manager.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::testing {
namespace {

class BadgeTest : public ShopTest {
 protected:
  GachaBadge& Coins() const { return *shop->GetComponentsInChildren<GachaBadge>().front(); }
  BadgeShopVIP& NewVip() const { return *shop->GetComponentsInChildren<BadgeShopVIP>().front(); }
  BadgeComposite& Bag() const { return *shop->GetComponentsInChildren<BadgeComposite>().front(); }
  // A sticker's level raised by the game, as at the end of a subject.
  void EarnStars(int subject, int level) {
    book->SetLevel(subjects.at(static_cast<std::size_t>(subject))->picture, level);
  }
};

TEST_F(BadgeTest, TheCoinBadgeFollowsTheBalanceAgainstThePrice) {
  Start(2, 299);
  EXPECT_FALSE(Coins().isDisplayed());
  EXPECT_FALSE(Bag().isDisplayed());
  stats->AddCurrency(1, true);
  EXPECT_TRUE(Coins().isDisplayed()) << "300 coins pay for the first unlock";
  EXPECT_TRUE(Bag().isDisplayed()) << "the bag's badge follows the badges inside";
  stats->AddCurrency(-50, true);
  EXPECT_FALSE(Coins().isDisplayed());
  EXPECT_FALSE(Bag().isDisplayed());
}

TEST_F(BadgeTest, TheCoinBadgeGoesWithTheLastSkinToUnlock) {
  Start(1, 5000);
  EXPECT_TRUE(Coins().isDisplayed());
  OpenShop();
  Tap(CoinButton().gameObject());
  Step(2);
  EXPECT_FALSE(Coins().isDisplayed()) << "rich, but with nothing left to buy";
}

TEST_F(BadgeTest, RightAfterAPurchaseTheCoinBadgeWeighsTheNewBalanceAgainstTheOldPriceUntilItLooksAgain) {
  Start(3, 800);  // 300, then 500
  OpenShop();
  Tap(CoinButton().gameObject());
  EXPECT_TRUE(Coins().isDisplayed()) << "500 coins left against the old price";
  StepSeconds(2.0);  // the lottery's unlock makes it look again
  EXPECT_TRUE(Coins().isDisplayed()) << "500 coins pay for the second unlock";
  stats->AddCurrency(-1, true);
  EXPECT_FALSE(Coins().isDisplayed());
}

TEST_F(BadgeTest, TheVipBadgeIgnoresTheStoredUnlocksAndFlagsANewOneUntilTheVipTabIsTapped) {
  StoreStars(3);  // vip3 unlocked at an earlier start
  engine::StoredSettings::SetInt("SkinUnlocked_vip3", 1);
  Start(1);
  EXPECT_FALSE(NewVip().isDisplayed()) << "the stored state is no news";
  EXPECT_FALSE(Bag().isDisplayed());

  EarnStars(1, 3);
  EarnStars(2, 3);  // nine stars: vip9 is earned
  ASSERT_TRUE(SkinManager::IsUnlocked(*vips[1]));
  EXPECT_TRUE(NewVip().isDisplayed()) << "flagged while the shop was never opened";
  EXPECT_TRUE(Bag().isDisplayed());

  OpenShop();
  Tap(Find("Tabs/Classic"));
  EXPECT_TRUE(NewVip().isDisplayed()) << "another tab does not clear it";
  Tap(Find("Tabs/VIP"));
  EXPECT_FALSE(NewVip().isDisplayed());
  EXPECT_FALSE(Bag().isDisplayed());
}

TEST_F(BadgeTest, TheVipBadgeLeavesClassicUnlocksAlone) {
  Start(1, 1000);
  OpenShop();
  Tap(CoinButton().gameObject());
  Step(2);
  ASSERT_TRUE(SkinManager::IsUnlocked(*classics[0]));
  EXPECT_FALSE(NewVip().isDisplayed());
}

}  // namespace
}  // namespace game::testing
