// VIP skins: their progress between star thresholds and their unlocking by
// the sticker book's stars.
#include "game/skins/skin_hand_vip.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "game/skins/skin_hand_classic.h"
#include "game/skins/skin_manager.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using engine::StoredSettings;
using ::testing::ElementsAre;

// Runs VIP skins in a built game scene against star counts written to the stored settings
// beforehand. A test calls StoreStars first and Start second, because the stored levels are taken
// up when the sticker book loads. Start hands the skin manager the default skin and the VIP skins
// and steps the scene once. After that the tests read a skin's previous threshold and progress,
// ask SkinManager whether it is unlocked, and add stars through the book's LevelUp.
class SkinHandVIPTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    ShadowPack& pack = content.AddPack("farm", 0);
    // Ten subjects at three stars each hold 30 stars, the largest count a test here stores.
    for (int i = 0; i < 10; ++i) subjects.push_back(&content.AddSubject(pack, "S" + std::to_string(i), 1));
    plain.id = "plain";
  }

  // `stars` stored on the stickers, three a sticker.
  void StoreStars(int stars) {
    for (ShadowAnimal* subject : subjects) {
      // Fills the stickers from the front: 9 stars become 3, 3, 3 and then zeros. A negative count
      // is not clamped: -5 goes whole onto the first sticker, which brings `stars` to 0 for the
      // rest.
      const int level = std::min(stars, Stickerbook::MAX_STARS);
      StoredSettings::SetInt(Stickerbook::GetStickerLevelKey(subject->picture.get()), level);
      stars -= level;
    }
  }

  // One VIP skin per threshold, in that order, after the default skin. The
  // skin manager is made before the sticker book, so it starts first.
  void Start(const std::vector<int>& thresholds) {
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
      // The id comes from the threshold, so the thresholds passed must differ, and there may be no
      // more than the three skins `vips` holds.
      vips[i].id = "vip" + std::to_string(thresholds[i]);
      vips[i].starsToUnlock = thresholds[i];
    }
    BuildScene([&](GameManager&) {
      skins = &engine::GameObject::Create("Skins").AddComponent<SkinManager>();
      std::vector<Skin*> listed{&plain};
      for (std::size_t i = 0; i < thresholds.size(); ++i) listed.push_back(&vips[i]);
      skins->skins(listed);
      skins->defaultSkin = &plain;
      skins->OnSkinUnlocked.Subscribe([this](const Skin* skin) {
        // The manager raises this event during its own start as well; without the filter those
        // announcements would mix with the unlocks a test causes.
        if (!skins->isInitializing()) unlocked.push_back(skin->id);
      });
    });
    Step();
  }

  std::vector<ShadowAnimal*> subjects;
  SkinHandClassic plain;
  std::array<SkinHandVIP, 3> vips;
  SkinManager* skins = nullptr;
  std::vector<std::string> unlocked;  // after the initial sequence
};

TEST_F(SkinHandVIPTest, ProgressRunsFromThePreviousThresholdToItsOwn) {
  StoreStars(30);
  // The array keeps this order, so vips[0] is 50, vips[1] is 10 and vips[2] is 25. Sorted they run
  // 10, 25, 50, which makes the previous thresholds 25, 0 and 10.
  Start({50, 10, 25});  // authored in any order
  ASSERT_EQ(book->StarCount(), 30);
  EXPECT_EQ(vips[0].previousSkinIndex(), 25);
  EXPECT_EQ(vips[1].previousSkinIndex(), 0);
  EXPECT_EQ(vips[2].previousSkinIndex(), 10);
  // Progress is (stars - previous) / (threshold - previous). With 30 stars that is 30 / 10 = 3
  // here, 20 / 15 = 4/3 for the skin at 25, and 5 / 25 = 0.2 for the one at 50.
  EXPECT_FLOAT_EQ(vips[1].GetUnlockProgress(), 3.0f) << "not clamped past the threshold";
  EXPECT_FLOAT_EQ(vips[2].GetUnlockProgress(), 4.0f / 3.0f);
  EXPECT_FLOAT_EQ(vips[0].GetUnlockProgress(), 0.2f);
  EXPECT_EQ(vips[0].order(), 50);
}

TEST_F(SkinHandVIPTest, StoredStarsUnlockTheThresholdsTheyReachWhenTheBookLoads) {
  StoreStars(30);
  Start({50, 10, 25});
  EXPECT_FALSE(SkinManager::IsUnlocked(vips[0]));
  EXPECT_TRUE(SkinManager::IsUnlocked(vips[1]));
  EXPECT_TRUE(SkinManager::IsUnlocked(vips[2]));
}

TEST_F(SkinHandVIPTest, TheStarThatReachesTheThresholdUnlocksTheSkin) {
  StoreStars(9);
  Start({10});
  EXPECT_FALSE(SkinManager::IsUnlocked(vips[0]));
  EXPECT_FLOAT_EQ(vips[0].GetUnlockProgress(), 0.9f);

  // The nine stars fill subjects 0 to 2, so subject 3 is still at level 0 and can rise. This takes
  // the count from 9 to 10; the next call makes it 11, past the threshold, and must announce
  // nothing.
  book->LevelUp(subjects[3]->picture);
  EXPECT_EQ(book->StarCount(), 10);
  EXPECT_FLOAT_EQ(vips[0].GetUnlockProgress(), 1.0f);
  EXPECT_THAT(unlocked, ElementsAre("vip10"));
  book->LevelUp(subjects[4]->picture);
  EXPECT_THAT(unlocked, ElementsAre("vip10")) << "unlocked once";
}

struct ThresholdCase {
  const char* name;
  int threshold;
  int stars;  // stored on the stickers
  float progress;
  bool unlocked;
};

class SkinHandVIPThresholdTest : public SkinHandVIPTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(SkinHandVIPThresholdTest, AThresholdNotAboveThePreviousOneIsReachedOrNot) {
  const ThresholdCase& c = GetParam();
  StoreStars(c.stars);
  Start({c.threshold});
  EXPECT_EQ(vips[0].previousSkinIndex(), 0);
  // A lone skin has 0 before it, so a threshold of 0 would make the divisor 0. The result is then
  // 1 if the stars reach the threshold and 0 if not. An exact comparison also fails on NaN.
  EXPECT_EQ(vips[0].GetUnlockProgress(), c.progress) << "no division by zero";
  EXPECT_EQ(SkinManager::IsUnlocked(vips[0]), c.unlocked);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error,
                           "starsToUnlock is " + std::to_string(c.threshold) + "; expected a positive star count"));
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SkinHandVIPThresholdTest,
                         ::testing::Values(ThresholdCase{"Zero", 0, 0, 1.0f, true},
                                           ThresholdCase{"Negative", -3, 0, 1.0f, true},
                                           ThresholdCase{"ZeroAboveADamagedStarCount", 0, -5, 0.0f, false}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game::testing
