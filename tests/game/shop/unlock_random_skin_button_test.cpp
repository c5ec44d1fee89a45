// The random unlocks at the foot of the classic page: for coins, at a price
// that rises with each purchase, and for a rewarded video. Either can be
// pressed only while a skin is left to unlock (and, for coins, the player has
// the price), and a press holds the button until its lottery has ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/persistence/stats_manager.h"
#include "game/shop/skin_item.h"
#include "game/shop/skin_item_list.h"
#include "game/shop/unlock_random_skin_for_coins_button.h"
#include "game/shop/unlock_random_skin_for_rv_button.h"
#include "game/skins/skin_manager.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::testing {
namespace {

using engine::StoredSettings;
using Listeners = AdNetworkSdk::Listeners;

// The lottery, each of its waits ending on a frame, and a little more.
constexpr double kLotterySeconds = 2.2;

class UnlockButtonTest : public ShopTest {
 protected:
  // Includes the free skin, so the count is 1 before any purchase.
  int UnlockedCount() const {
    int count = 0;
    for (const SkinItem* item : ClassicList().skinItems) count += item->IsUnlocked() ? 1 : 0;
    return count;
  }
  // Read from the settings and not from the button, so it shows that the purchase was really
  // stored.
  static int ClickCount() { return StoredSettings::GetInt("UnlockRandomCoinClickCount", 0); }
};

// ---- Coins --------------------------------------------------------------------------------

TEST_F(UnlockButtonTest, EachPurchaseChargesThePriceCountsItselfAndShowsTheNextPriceAtOnce) {
  // Four locked skins leave 4, 3 and then 2 before the three purchases, so each one runs a full
  // lottery and none takes the short way for a single item.
  Start(4, 1000);
  UnlockRandomSkinForCoinsButton& button = CoinButton();
  button.prices = {100, 200};
  // The button worked out its price from the old list as the scene started; without this call it
  // would go on showing and charging that one.
  button.UpdateCurrentPrice();
  ASSERT_EQ(button.priceLbl->text, "100");
  OpenShop();

  struct Purchase {
    int charged, count;
    const char* nextPrice;
  };
  // The balance goes 1000, 900, 700, 500. The third purchase has no price of its own in the list
  // and repeats the 200.
  for (const Purchase& expected : {Purchase{100, 1, "200"}, Purchase{200, 2, "200"}, Purchase{200, 3, "200"}}) {
    // Taken anew for each purchase, so a wrong charge is reported at the purchase that made it.
    const int before = stats->currency();
    Tap(button.gameObject());
    EXPECT_EQ(before - stats->currency(), expected.charged);
    EXPECT_EQ(ClickCount(), expected.count);
    EXPECT_EQ(button.priceLbl->text, expected.nextPrice) << "past the list's end, its last price";
    // The next tap would be ignored while the lottery runs, so each round waits for its end.
    StepSeconds(kLotterySeconds);
  }
  EXPECT_EQ(UnlockedCount(), 4) << "the free skin and one a purchase";
  EXPECT_EQ(stats->currency(), 500);
}

struct PriceCase {
  const char* name;
  bool useMultiPrices;
  std::vector<int> prices;
  int purchases;
  int price;
};

class CoinPrice : public UnlockButtonTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(CoinPrice, IsTakenFromTheListByPurchasesMadeAndFromThePriceOtherwise) {
  const PriceCase& c = GetParam();
  // Stored before Start(), as the count of an earlier session would be.
  StoredSettings::SetInt("UnlockRandomCoinClickCount", c.purchases);
  Start(1);
  UnlockRandomSkinForCoinsButton& button = CoinButton();
  button.useMultiPrices = c.useMultiPrices;
  button.prices = c.prices;
  // 70 appears in none of the lists, so a price taken from the wrong place cannot match.
  button.price = 70;
  button.UpdateCurrentPrice();
  EXPECT_EQ(button.currentPrice(), c.price);
  EXPECT_EQ(button.priceLbl->text, std::to_string(c.price));
}

// The count of purchases is the index into the list, held to its ends: 2 gives the third price, 7
// is brought back to index 2 and -4 up to index 0. An empty list has no valid index at all, so the
// single price takes over even with useMultiPrices set.
INSTANTIATE_TEST_SUITE_P(
    Prices, CoinPrice,
    ::testing::Values(PriceCase{"FirstOfTheList", true, {100, 200, 300}, 0, 100},
                      PriceCase{"ByPurchasesMade", true, {100, 200, 300}, 2, 300},
                      PriceCase{"PastTheEndTheLast", true, {100, 200, 300}, 7, 300},
                      PriceCase{"ADamagedCountTheFirst", true, {100, 200, 300}, -4, 100},
                      PriceCase{"AnEmptyListThePrice", true, {}, 1, 70},
                      PriceCase{"ASinglePrice", false, {100, 200, 300}, 1, 70}),
    [](const ::testing::TestParamInfo<PriceCase>& c) { return std::string(c.param.name); });

TEST_F(UnlockButtonTest, ADoubleTapPaysOnceAndTheButtonComesBackAfterTheLottery) {
  Start(4, 1000);
  OpenShop();
  Tap(CoinButton().gameObject());
  // Comes while the first lottery is still running and must neither charge nor count.
  Tap(CoinButton().gameObject());
  EXPECT_EQ(stats->currency(), 1000 - 300);
  EXPECT_EQ(ClickCount(), 1);
  EXPECT_FALSE(CoinButton().button->interactable) << "held until its lottery ends";
  StepSeconds(kLotterySeconds);
  EXPECT_EQ(UnlockedCount(), 2) << "one lottery";
  EXPECT_TRUE(CoinButton().button->interactable);
  // Three skins are still locked and 700 coins are left, so nothing but a button that stayed held
  // could stop this tap.
  Tap(CoinButton().gameObject());
  EXPECT_EQ(ClickCount(), 2) << "a tap after the lottery buys again";
}

// ---- Whether a button can be pressed --------------------------------------------------------

struct PressableCase {
  const char* name;
  int lockedSkins;
  int coins;
  bool coinButton, videoButton;
};

class PressableButtons : public UnlockButtonTest, public ::testing::WithParamInterface<PressableCase> {};

TEST_P(PressableButtons, OnlyWhileASkinIsLeftToUnlockAndThePriceCanBePaid) {
  const PressableCase& c = GetParam();
  Start(c.lockedSkins, c.coins);
  OpenShop();
  EXPECT_EQ(CoinButton().button->interactable, c.coinButton);
  EXPECT_EQ(VideoButton().button->interactable, c.videoButton);
  // Both buttons are tapped in every case, but only the ones that should be dead are checked
  // afterwards. A live coin button starts a lottery, which holds up the video tap that follows.
  Tap(CoinButton().gameObject());
  Tap(VideoButton().gameObject());
  StepSeconds(0.5);
  if (!c.coinButton) {
    EXPECT_EQ(stats->currency(), c.coins) << "nobody pays for nothing";
  }
  if (!c.videoButton) {
    EXPECT_EQ(network.Count("show rewarded video"), 0);
  }
}

// 300 and 299 lie on either side of the first price: the exact amount is enough. In the last case
// the 1000 coins show that money alone does not free the button.
INSTANTIATE_TEST_SUITE_P(States, PressableButtons,
                         ::testing::Values(PressableCase{"SkinsLeftAndCoins", 2, 300, true, true},
                                           PressableCase{"SkinsLeftTooFewCoins", 2, 299, false, true},
                                           PressableCase{"NothingLeftToUnlock", 0, 1000, false, false}),
                         [](const ::testing::TestParamInfo<PressableCase>& c) { return std::string(c.param.name); });

// ---- Rewarded videos -------------------------------------------------------------------------

enum class Video { Unavailable, ClosedEarly, Rewarded };

class VideoUnlock : public UnlockButtonTest, public ::testing::WithParamInterface<Video> {};

TEST_P(VideoUnlock, UnlocksASkinOnlyForAVideoWatchedToItsRewardAMomentAfterItCloses) {
  const Video video = GetParam();
  network.rewardedAvailable = video != Video::Unavailable;
  // One locked skin is unlocked at once with no lottery, so the times below measure only the wait
  // after the video.
  Start(1);
  OpenShop();
  Tap(VideoButton().gameObject());
  if (video != Video::Unavailable) {
    ASSERT_EQ(network.Count("show rewarded video"), 1);
    network.Fire(&Listeners::rewardedVideoOpened);
    Step();
    // The reward is reported before the close here; leaving it out is all that sets the video
    // closed early apart from the one watched to its end.
    if (video == Video::Rewarded) network.Fire(&Listeners::rewardedVideoRewarded);
    network.Fire(&Listeners::rewardedVideoClosed);
  }
  StepSeconds(0.1);
  EXPECT_FALSE(ItemOf(ClassicList(), "c1").IsUnlocked()) << "not before the wait after the close";
  StepSeconds(AdsManager::LATE_REWARD_WAIT + 0.3);
  EXPECT_EQ(ItemOf(ClassicList(), "c1").IsUnlocked(), video == Video::Rewarded);
  // Checked for all three outcomes: a video that never showed or earned nothing must not leave the
  // button held.
  EXPECT_FALSE(VideoButton().isUnlocking()) << "the button is free again";
}

INSTANTIATE_TEST_SUITE_P(Videos, VideoUnlock,
                         ::testing::Values(Video::Unavailable, Video::ClosedEarly, Video::Rewarded),
                         [](const ::testing::TestParamInfo<Video>& c) {
                           switch (c.param) {
                             case Video::Unavailable: return std::string("Unavailable");
                             case Video::ClosedEarly: return std::string("ClosedEarly");
                             case Video::Rewarded: return std::string("Rewarded");
                           }
                           return std::string();
                         });

TEST_F(UnlockButtonTest, ARewardedVideosSkinComesTwoTenthsOfASecondAfterTheClose) {
  Start(1);
  OpenShop();
  Tap(VideoButton().gameObject());
  network.Fire(&Listeners::rewardedVideoOpened);
  Step();
  network.Fire(&Listeners::rewardedVideoRewarded);
  network.Fire(&Listeners::rewardedVideoClosed);
  // 0.15 s falls short of the 0.2 s wait and the next 0.1 s brings the total to 0.25 s, which
  // leaves 0.05 s on either side for waits that end on a frame.
  StepSeconds(0.15);
  EXPECT_FALSE(ItemOf(ClassicList(), "c1").IsUnlocked());
  StepSeconds(0.1);
  EXPECT_TRUE(ItemOf(ClassicList(), "c1").IsUnlocked());
}

}  // namespace
}  // namespace game::testing
