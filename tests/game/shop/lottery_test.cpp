// The lottery that a paid random unlock runs over a list's locked items:
// the highlight hops fifteen times, slowing, never twice on one item in a
// row, then lands on one more, which is unlocked and selected; a single
// locked item is unlocked at once; with none, nothing happens. The shop
// takes no tap meanwhile.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"
#include "engine/random/random.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/canvas_group.h"
#include "game/persistence/stats_manager.h"
#include "game/shop/shop.h"
#include "game/shop/skin_item.h"
#include "game/shop/skin_item_list.h"
#include "game/shop/unlock_random_skin_for_coins_button.h"
#include "game/skins/skin_manager.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::testing {
namespace {

constexpr int kPrice = 300;  // the first purchase's
// The fifteen hops (0.05 s, then 0.0075 s longer each) and the pause before the landing.
constexpr double kLotterySeconds = 15 * 0.05 + 0.0075 * (14 * 15 / 2) + 0.15;

class LotteryTest : public ShopTest {
 protected:
  // Pays for an unlock with coins and follows the lottery to its end.
  void BuyAndWatch() {
    OpenShop();
    engine::Haptics::Reset();
    Tap(CoinButton().gameObject());
    StepSecondsNotingHops(kLotterySeconds + 0.5);  // each wait ends on a frame
  }
  std::vector<std::string> Unlocked() const {
    std::vector<std::string> ids;
    for (const SkinItem* item : ClassicList().skinItems)
      if (item->IsUnlocked()) ids.push_back(item->skin()->id);
    return ids;
  }
  bool ShopTakesTaps() const { return Panel().GetComponent<engine::CanvasGroup>()->interactable; }
};

// Under several seeds: a landing drawn among both items would match the rule
// by chance under one.
class LotteryOverTwo : public LotteryTest, public ::testing::WithParamInterface<int> {};

TEST_P(LotteryOverTwo, AlternatesTheHighlightAndLandsOnTheItemNotHighlightedLast) {
  Start(2, 1000);
  engine::Random::InitState(GetParam());
  BuyAndWatch();
  ASSERT_EQ(hops.size(), 15u) << "one hop, with its tap of the haptics, per step";
  EXPECT_EQ(hopsHeard, 15) << "and its tick";
  for (std::size_t i = 1; i < hops.size(); ++i) EXPECT_NE(hops[i], hops[i - 1]) << "hop " << i;
  const std::string winner = hops.back() == "c1" ? "c2" : "c1";
  EXPECT_THAT(Unlocked(), ::testing::UnorderedElementsAre("plain", winner));
  EXPECT_EQ(skins->selectedSkin()->id, winner) << "the skin won is worn";
  EXPECT_TRUE(ShowsSelected(ItemOf(ClassicList(), winner)));
  EXPECT_EQ(Hilighted(ClassicList()), nullptr) << "the highlight is gone";
  EXPECT_TRUE(ShopTakesTaps());
  EXPECT_EQ(stats->currency(), 1000 - kPrice);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LotteryOverTwo, ::testing::Range(1, 9));

class LotteryOverMany : public LotteryTest, public ::testing::WithParamInterface<int> {};

TEST_P(LotteryOverMany, NeverHighlightsAnItemTwiceInARowAndUnlocksExactlyOne) {
  Start(GetParam(), 1000);
  BuyAndWatch();
  ASSERT_EQ(hops.size(), 15u);
  for (std::size_t i = 1; i < hops.size(); ++i) EXPECT_NE(hops[i], hops[i - 1]) << "hop " << i;
  EXPECT_EQ(std::set<std::string>(hops.begin(), hops.end()).count("plain"), 0u) << "only locked items take part";
  const std::vector<std::string> unlocked = Unlocked();
  ASSERT_EQ(unlocked.size(), 2u);
  EXPECT_NE(unlocked[1], hops.back()) << "it lands on an item other than the last hop's";
  EXPECT_EQ(skins->selectedSkin()->id, unlocked[1]);
}

INSTANTIATE_TEST_SUITE_P(LockedItems, LotteryOverMany, ::testing::Values(3, 6));

TEST_F(LotteryTest, TheShopTakesNoTapWhileItRuns) {
  Start(3, 1000);
  OpenShop();
  Tap(CoinButton().gameObject());
  StepSeconds(0.5);
  EXPECT_FALSE(ShopTakesTaps());
  Tap(Find("Close"));
  StepSeconds(0.4);
  EXPECT_TRUE(Panel().activeSelf()) << "the back button waits for the lottery";
  StepSeconds(kLotterySeconds);
  EXPECT_TRUE(ShopTakesTaps());
}

TEST_F(LotteryTest, ASingleLockedItemIsUnlockedAtOnceWithItsBurstAndTheSelectionStays) {
  Start(1, 1000);
  OpenShop();
  engine::Haptics::Reset();
  Tap(CoinButton().gameObject());
  Step(2);  // the payment's frame
  EXPECT_THAT(Unlocked(), ::testing::ElementsAre("plain", "c1"));
  EXPECT_TRUE(ItemOf(ClassicList(), "c1").unlockParticles->isPlaying());
  EXPECT_TRUE(engine::Haptics::recorded().empty()) << "no lottery for one item";
  EXPECT_EQ(skins->selectedSkin()->id, "plain");
  EXPECT_TRUE(ShopTakesTaps());
}

TEST_F(LotteryTest, WithNothingLockedItSaysSoAndChangesNothing) {
  Start(0, 1000);
  OpenShop();
  SkinItemList& list = ClassicList();
  // The buttons cannot be pressed with nothing to unlock, so the lottery is asked for directly.
  shop->StartCoroutine(list.ShowUnlockAnim());
  Step();
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "Trying to unlock random but all skins have been unlocked"));
  EXPECT_TRUE(ShopTakesTaps());
  EXPECT_EQ(skins->selectedSkin()->id, "plain");
  EXPECT_EQ(stats->currency(), 1000) << "no charge";
}

}  // namespace
}  // namespace game::testing
