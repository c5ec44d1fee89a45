// The bar toward the next skin: which skin the player is earning at a level,
// how much of it is done, and how the bar and its label show that.
#include "game/shadow/fill_bar.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/skins/skin.h"
#include "game/skins/skin_manager.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using UnlockInfo = FillBar::UnlockInfo;

// The skins belong to the fixture itself, while bar, fill and label point at components inside the
// scene, so those three stay null until BuildBar has run.
class FillBarTest : public GameFlowTest {
 protected:
  // The bar, with `skinCount` skins in the game and the level counter at `level`.
  void BuildBar(std::vector<int> unlockLevels, int skinCount, int level) {
    // The level is stored before the scene is built, so that anything reading the counter while
    // the scene comes up already finds this case's value.
    engine::StoredSettings::SetInt(GameManager::CURRENT_LEVEL_KEY, level);
    BuildScene([&](GameManager&) {
      std::vector<Skin*> listed;
      // Takes the first skinCount of the four skins in the fixture, so a case can ask for at most
      // four. Zero gives the manager an empty list.
      for (int i = 0; i < skinCount; ++i) listed.push_back(&skins[static_cast<std::size_t>(i)]);
      engine::GameObject::Create("Skins").AddComponent<SkinManager>().skins(listed);
      engine::GameObject& object = engine::GameObject::Create("FillBar");
      bar = &object.AddComponent<FillBar>();
      // The levels have to be in place before BuildScene returns, because an empty list is
      // expected to be logged as an error without a single Step.
      bar->unlockLevels = std::move(unlockLevels);
      fill = &engine::GameObject::Create("Fill", object.transform()).AddComponent<engine::Image>();
      fill->type = engine::Image::Type::Filled;
      fill->fillAmount(0.0f);
      label = &engine::GameObject::Create("Percent", object.transform()).AddComponent<engine::Text>();
      // No percentage produces this text, so a test can tell whether the bar has written to its
      // label.
      label->text = "--";
      bar->fillImg = fill;
      bar->fillPrct = label;
    });
  }

  std::array<Skin, 4> skins;
  FillBar* bar = nullptr;
  engine::Image* fill = nullptr;
  engine::Text* label = nullptr;
};

struct UnlockCase {
  const char* name;
  std::vector<int> unlockLevels;
  int skinCount;
  int level;
  // Both results pair the index of a skin with the share of its own levels done, counted from
  // where the previous skin ended. An index of -1 with a share of 0 means that no skin is being
  // earned.
  UnlockInfo played;     // the level being played not counted
  UnlockInfo completed;  // counted
};

class UnlockInfoTest : public FillBarTest, public ::testing::WithParamInterface<UnlockCase> {};

// The level counter is used up skin by skin. At level 4 with {3, 5}, the first skin takes three
// levels and leaves one of the second skin's five, which is 0.2; counting the level being played
// makes it two of five, 0.4.
TEST_P(UnlockInfoTest, NamesTheSkinBeingEarnedAndTheShareOfItsLevelsPlayed) {
  const UnlockCase& c = GetParam();
  BuildBar(c.unlockLevels, c.skinCount, c.level);
  EXPECT_EQ(bar->GetUnlockInfo(false), c.played);
  EXPECT_EQ(bar->GetUnlockInfo(true), c.completed);
}

// Three levels for the first skin, five for each later one.
const std::vector<int> kThreeThenFive{3, 5};

// The last entry repeats: at level 12, 3 + 5 = 8 levels are behind, so the third skin has 4 of 5,
// and at level 13 all three skins are used up. Counting the level being played can bring a share
// to 1 but does not move on to the next skin, as level 2 shows with {0, 1}.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnlockInfoTest,
    ::testing::Values(UnlockCase{"FirstLevel", kThreeThenFive, 3, 0, {0, 0.0f}, {0, 1.0f / 3.0f}},
                      UnlockCase{"LastLevelOfTheFirstSkin", kThreeThenFive, 3, 2, {0, 2.0f / 3.0f}, {0, 1.0f}},
                      UnlockCase{"SecondSkin", kThreeThenFive, 3, 4, {1, 0.2f}, {1, 0.4f}},
                      UnlockCase{"LastEntryServesForLaterSkins", kThreeThenFive, 3, 12, {2, 0.8f}, {2, 1.0f}},
                      UnlockCase{"EverySkinBehind", kThreeThenFive, 3, 13, {-1, 0.0f}, {-1, 0.0f}},
                      UnlockCase{"SkinOfNoLevelsIsPassedOver", {0, 2}, 2, 0, {1, 0.0f}, {1, 0.5f}},
                      UnlockCase{"NoSkins", kThreeThenFive, 0, 0, {-1, 0.0f}, {-1, 0.0f}}),
    [](const auto& c) { return std::string(c.param.name); });

struct LabelCase {
  const char* name;
  float fill;
  const char* label;
};

class FillLabelTest : public FillBarTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(FillLabelTest, FillsTheBarAndLabelsItInWholePercents) {
  BuildBar(kThreeThenFive, 3, 0);
  // The setter works at once: the bar's own value, the image and the label are all read back
  // without a Step.
  bar->fillAmount(GetParam().fill);
  EXPECT_FLOAT_EQ(bar->fillAmount(), GetParam().fill);
  EXPECT_FLOAT_EQ(bar->currentValue, GetParam().fill);
  EXPECT_FLOAT_EQ(fill->fillAmount(), GetParam().fill);
  EXPECT_EQ(label->text, GetParam().label);
}

// 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: one goes down to 12 and the
// other up to 38. Rounding halves upwards would fail the first, and cutting off the fraction would
// fail the second.
INSTANTIATE_TEST_SUITE_P(Cases, FillLabelTest,
                         ::testing::Values(LabelCase{"Half", 0.5f, "50%"}, LabelCase{"AlmostNothing", 0.004f, "0%"},
                                           LabelCase{"Full", 1.0f, "100%"},
                                           // Halves go to the even neighbour.
                                           LabelCase{"HalfDown", 0.125f, "12%"},
                                           LabelCase{"HalfUp", 0.375f, "38%"}),
                         [](const auto& c) { return std::string(c.param.name); });

// At the start the image alone gets the share, one of five levels. currentValue stays 0, so the
// two disagree until the bar's value is next set.
TEST_F(FillBarTest, StartsShowingTheLevelsPlayedWithoutTouchingTheLabel) {
  BuildBar(kThreeThenFive, 3, 4);
  Step();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.2f);
  EXPECT_EQ(bar->currentValue, 0.0f);
  EXPECT_EQ(label->text, "--");
}

TEST_F(FillBarTest, UpdateProgressAnimatesOverASecondToTheLevelBeingCompleted) {
  BuildBar(kThreeThenFive, 3, 4);
  Step();
  bar->UpdateProgress();
  // Half way, any value strictly between 0 and 0.4 will do, so the curve of the animation is left
  // open. The second wait brings the total to 1.05 s, just past the end.
  StepSeconds(0.5);
  EXPECT_GT(bar->fillAmount(), 0.0f);
  EXPECT_LT(bar->fillAmount(), 0.4f);
  StepSeconds(0.55);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.4f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
  EXPECT_EQ(label->text, "40%");
}

TEST_F(FillBarTest, WithoutUnlockLevelsItIsReportedAndCountsNothing) {
  BuildBar({}, 3, 4);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "FillBar 'FillBar': unlockLevels is empty"));
  EXPECT_EQ(bar->GetUnlockInfo(true), (UnlockInfo{-1, 0.0f}));
}

}  // namespace
}  // namespace game::testing
