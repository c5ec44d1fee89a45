// The shop's lists: an item per skin of the list's pool, the free ones first,
// their looks following the skin manager, a tap selecting an unlocked skin in
// every list at once, and the VIP items revealed by the stars.
#include "game/shop/skin_item_list.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shop/skin_item.h"
#include "game/skins/skin_manager.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// Keeps the list's own order, which the ElementsAre checks below depend on.
std::vector<std::string> Ids(const SkinItemList& list) {
  std::vector<std::string> ids;
  for (const SkinItem* item : list.skinItems) ids.push_back(item->skin()->id);
  return ids;
}

// ---- The colours of a state -------------------------------------------------------

struct ColorCase {
  bool unlocked, selected, hilighted;
  // A pointer to the colour field rather than a colour, so a case names the field it expects and
  // the test reads it from its own tint.
  engine::Color SkinItem::StateDependantColor::*expected;
};

class StateDependantColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(StateDependantColorTest, AHighlightShowsOverEveryStateThenLockedThenSelected) {
  const ColorCase& c = GetParam();
  SkinItem::StateDependantColor tint;
  // Four different colours, so a wrong choice cannot pass by chance. With the defaults, selected
  // and highlighted would look alike.
  tint.colorSelected = {1.0f, 0.0f, 0.0f, 1.0f};
  tint.colorUnlocked = {0.0f, 1.0f, 0.0f, 1.0f};
  tint.colorLocked = {0.0f, 0.0f, 1.0f, 1.0f};
  tint.colorHilighted = {1.0f, 1.0f, 1.0f, 1.0f};
  EXPECT_EQ(tint.GetColor(c.unlocked, c.selected, c.hilighted), tint.*c.expected);
}

using Tint = SkinItem::StateDependantColor;
// Selected but locked must give the locked colour: a skin not yet owned never looks worn. The
// highlight is tried at both ends, with neither other flag set and with both.
INSTANTIATE_TEST_SUITE_P(EveryState, StateDependantColorTest,
                         ::testing::Values(ColorCase{false, false, false, &Tint::colorLocked},
                                           ColorCase{false, true, false, &Tint::colorLocked},
                                           ColorCase{true, false, false, &Tint::colorUnlocked},
                                           ColorCase{true, true, false, &Tint::colorSelected},
                                           ColorCase{false, false, true, &Tint::colorHilighted},
                                           ColorCase{true, true, true, &Tint::colorHilighted}));

TEST(StateDependantColorDefaultsTest, AreYellowBlueBlackAndYellow) {
  const SkinItem::StateDependantColor tint;
  // The green and blue parts are 235/255 and 4/255, so this yellow is a little warmer than pure
  // red plus green.
  const engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  EXPECT_EQ(tint.colorSelected, yellow);
  EXPECT_EQ(tint.colorUnlocked, (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
  EXPECT_EQ(tint.colorLocked, (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(tint.colorHilighted, yellow);
}

// ---- The lists ------------------------------------------------------------------------

class SkinItemListTest : public ShopTest {};

// Start() hands the manager c1, c2, c3 and then plain, so plain can come first only if the list
// moved it there, and c1 to c3 stay in order only if the sort is stable for them.
TEST_F(SkinItemListTest, ListsItsPoolsSkinsTheFreeOnesFirstInTheSkinManagersOrder) {
  Start(3);
  EXPECT_THAT(Ids(ClassicList()), ElementsAre("plain", "c1", "c2", "c3"))
      << "the free skin sorts ahead; the others keep their order";
  EXPECT_THAT(Ids(VipList()), ElementsAre("vip3", "vip9"));
  for (const SkinItem* item : ClassicList().skinItems) {
    EXPECT_EQ(item->previewImgs.front()->sprite, item->skin()->preview);
    EXPECT_EQ(&item->transform().parent()->gameObject(), &ClassicList().gameObject()) << "each copy is in the list";
  }
}

TEST_F(SkinItemListTest, ShowsTheStoredStateFromTheFirstFrame) {
  // Stored before Start(), so the items must pick the state up while the scene is built and not
  // from a later change. c2 is both unlocked and selected, which leaves plain merely unlocked and
  // c1 locked: one item for each of the three looks.
  engine::StoredSettings::SetInt("SkinUnlocked_c2", 1);
  engine::StoredSettings::SetString("SkinSelected", "c2");
  Start(3);
  EXPECT_TRUE(ItemOf(ClassicList(), "plain").IsUnlocked());
  EXPECT_FALSE(ItemOf(ClassicList(), "c1").IsUnlocked());
  EXPECT_TRUE(ItemOf(ClassicList(), "c2").IsSelected());
  EXPECT_TRUE(ShowsSelected(ItemOf(ClassicList(), "c2")));
  // Compared with the item's own colour fields, so the test holds whatever colours the menu is
  // given.
  EXPECT_EQ(FrameColor(ItemOf(ClassicList(), "c1")), ItemOf(ClassicList(), "c1").stateDependantColors[0].colorLocked);
  EXPECT_EQ(FrameColor(ItemOf(ClassicList(), "plain")),
            ItemOf(ClassicList(), "plain").stateDependantColors[0].colorUnlocked);
}

TEST_F(SkinItemListTest, ATapOnAnUnlockedItemSelectsItsSkinInEveryListThatHoldsIt) {
  engine::StoredSettings::SetInt("SkinUnlocked_c1", 1);
  // Three stars meet vip3's threshold exactly and leave vip9 locked, which gives the VIP list one
  // item that a tap can select.
  StoreStars(3);  // vip3 is earned
  Start(2);
  OpenShop();
  Tap(ItemOf(ClassicList(), "c1").gameObject());
  EXPECT_EQ(skins->selectedSkin()->id, "c1");
  for (const SkinItem* item : ClassicList().skinItems)
    EXPECT_EQ(ShowsSelected(*item), item->skin()->id == "c1") << item->skin()->id;
  // Nothing in this list may look selected, vip3 included, although it is unlocked.
  for (const SkinItem* item : VipList().skinItems) EXPECT_FALSE(ShowsSelected(*item)) << "the VIP list holds no c1";

  // The VIP page is hidden until its tab is tapped, so its items cannot be reached before this.
  Tap(Find("Tabs/VIP"));
  Tap(ItemOf(VipList(), "vip3").gameObject());
  EXPECT_EQ(skins->selectedSkin()->id, "vip3");
  // The classic list has to drop its mark on c1 although the tap was made in the other list.
  for (const SkinItem* item : ClassicList().skinItems) EXPECT_FALSE(ShowsSelected(*item)) << item->skin()->id;
  EXPECT_TRUE(ShowsSelected(ItemOf(VipList(), "vip3")));
}

TEST_F(SkinItemListTest, ATapOnALockedItemDoesNothing) {
  Start(2);
  OpenShop();
  Tap(ItemOf(ClassicList(), "c2").gameObject());
  EXPECT_EQ(skins->selectedSkin()->id, "plain");
  EXPECT_FALSE(ItemOf(ClassicList(), "c2").IsUnlocked());
  // The default skin is worn without being stored, so the key appears only once a selection is
  // made. Its absence shows that the tap did not even select plain anew.
  EXPECT_FALSE(engine::StoredSettings::HasKey("SkinSelected"));
  EXPECT_TRUE(ShowsSelected(ItemOf(ClassicList(), "plain")));
}

// ---- The reveal of a VIP skin ---------------------------------------------------------------

struct RevealCase {
  const char* name;
  int stars;
  float vip3, vip9;  // the fill of each VIP item's reveal
};

class VipReveal : public ShopTest, public ::testing::WithParamInterface<RevealCase> {};

// The fill is the share of the way from the threshold below to the skin's own, held between 0 and
// 1. With 6 stars vip9 shows (6 - 3) / (9 - 3) = 0.5; with 2 stars vip3, which starts from 0,
// shows 2 / 3.
TEST_P(VipReveal, FillsWithTheStarsEarnedBetweenTheThresholdBelowAndTheSkinsOwn) {
  const RevealCase& c = GetParam();
  StoreStars(c.stars);
  Start(1);
  OpenShop();
  Tap(Find("Tabs/VIP"));  // the page wakes its items, which look at the stars again
  EXPECT_FLOAT_EQ(ItemOf(VipList(), "vip3").revealMask->fillAmount(), c.vip3);
  EXPECT_FLOAT_EQ(ItemOf(VipList(), "vip9").revealMask->fillAmount(), c.vip9);
}

// The ends need the limits: at 2 stars vip9 would come to (2 - 3) / 6, below zero, and at 12 to
// (12 - 3) / 6 = 1.5. Twelve is also the most that StoreStars can place on its four stickers.
INSTANTIATE_TEST_SUITE_P(Stars, VipReveal,
                         ::testing::Values(RevealCase{"None", 0, 0.0f, 0.0f},
                                           RevealCase{"BelowTheFirst", 2, 2.0f / 3.0f, 0.0f},
                                           RevealCase{"AtTheFirst", 3, 1.0f, 0.0f},
                                           RevealCase{"HalfWayToTheSecond", 6, 1.0f, 0.5f},
                                           RevealCase{"PastBoth", 12, 1.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<RevealCase>& c) { return std::string(c.param.name); });

TEST_F(SkinItemListTest, ALockedVipItemSaysHowManyStarsItAsksFor) {
  // Three stars put the two VIP items on either side of their thresholds, so one scene shows both
  // a label in use and a label switched off.
  StoreStars(3);
  Start(1);
  OpenShop();
  Tap(Find("Tabs/VIP"));
  const SkinItem& ahead = ItemOf(VipList(), "vip9");
  const SkinItem& reached = ItemOf(VipList(), "vip3");
  ASSERT_NE(ahead.starsLabel, nullptr);
  EXPECT_EQ(ahead.starsLabel->text, "9 stars");
  EXPECT_TRUE(ahead.starsLabel->enabled());
  ASSERT_TRUE(reached.IsUnlocked());
  // The label still exists on an unlocked item and is only disabled, unlike on a classic item,
  // which has none.
  EXPECT_FALSE(reached.starsLabel->enabled()) << "a skin the stars have unlocked needs no count";
  for (const SkinItem* item : ClassicList().skinItems)
    EXPECT_EQ(item->starsLabel, nullptr) << "a classic skin comes from the lottery, not from stars";
}

TEST_F(SkinItemListTest, PlaceholdersLeftInTheListGoAsItIsBuilt) {
  Start(1);
  // A list built over children of its own: they go, the items stay.
  LoadTestScene([this](engine::Scene&) {
    // The pool and the template are set after the component is added, so the list must not build
    // itself before then; the Step() below gives it the frame to do so. The template is taken from
    // the shop that Start() made, which must still exist when this runs.
    engine::GameObject& object = engine::GameObject::Create("List");
    engine::GameObject::Create("Placeholder", object.transform());
    SkinItemList& list = object.AddComponent<SkinItemList>();
    list.category = SkinHand::CATEGORY;
    list.pool = SkinHand::POOL_VIP;
    list.skinItemTemplate = &ItemOf(VipList(), "vip3");
  });
  Step();
  const SkinItemList* built = nullptr;
  // The list was created without a parent, so it is found among the scene's root objects.
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (root->name() == "List") built = root->GetComponent<SkinItemList>();
  ASSERT_NE(built, nullptr);
  EXPECT_THAT(Ids(*built), ElementsAre("vip3", "vip9"));
  // A placeholder left behind would make this 3. The ids alone would not show it, since they come
  // from skinItems and not from the children.
  EXPECT_EQ(built->transform().childCount(), 2u);
}

}  // namespace
}  // namespace game::testing
