// The reward of a finished subject in the real game: the polaroid pops up
// over the finish with the subject's picture and its new star, the pack bar
// fades in with the finish screen and fills to the next pack, lighting its
// marker, and the card leaves after the claim.
#include <gtest/gtest.h>

#include <vector>

#include "engine/settings/stored_settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/content/shadow_figure.h"
#include "game/scenes/autoplay_bot.h"
#include "game/screens/finish_screen.h"
#include "game/stickerbook/pack_progression_bar.h"
#include "game/stickerbook/pack_progression_level.h"
#include "game/stickerbook/polaroid.h"
#include "game/stickerbook/sticker_star.h"
#include "tests/game/scenes/real_scene_fixture.h"

namespace game::scenes::testing {
namespace {

class RewardCardTest : public RealSceneTest {
 protected:
  void SetUp() override {
    addToGameScene = [] { AutoplayBot::Create(1); };
    RealSceneTest::SetUp();
    // Nine levels played: the next finish opens the second pack (10 stars).
    engine::StoredSettings::SetInt(GameManager::CURRENT_LEVEL_KEY, 9);
  }
};

TEST_F(RewardCardTest, TheCardShowsTheNewStarAndTheBarFillsToTheNextPackAndLightsIt) {
  ASSERT_TRUE(StepHearingUntil([] { return Element("Polaroid/Card") != nullptr; }));
  engine::GameObject& card = *Element("Polaroid/Card");
  const Polaroid& polaroid = *Element("Polaroid")->GetComponent<Polaroid>();
  const PackProgressionBar& bar = *Element("Finish/Pack Bar")->GetComponent<PackProgressionBar>();
  EXPECT_FALSE(card.activeInHierarchy()) << "hidden until a subject is finished";

  ASSERT_TRUE(StepHearingUntil([&] { return card.activeInHierarchy(); })) << "the card never came up";
  const ShadowFigure& figure = *GameManager::instance()->currentFigure;
  EXPECT_EQ(polaroid.picture->sprite, figure.picture);
  ASSERT_TRUE(StepHearingUntil([&] { return polaroid.stars[0]->unlocked->activeSelf(); }))
      << "the first star of a new subject never lit";
  EXPECT_FALSE(polaroid.stars[1]->unlocked->activeSelf());

  ASSERT_TRUE(StepHearingUntil([] { return FinishScreen::instance()->IsClaimable(); }));
  EXPECT_EQ(bar.canvasGroup->alpha(), 1.0f) << "the bar fades in with the panel";
  std::vector<PackProgressionLevel*> markers;
  for (PackProgressionLevel* marker : bar.gameObject().GetComponentsInChildren<PackProgressionLevel>())
    if (marker != bar.packTemplate) markers.push_back(marker);
  ASSERT_EQ(markers.size(), GameManager::instance()->packs.size()) << "one marker per pack";
  ASSERT_TRUE(StepHearingUntil([&] { return markers[1]->validated; })) << "the second pack's marker never lit";
  EXPECT_FLOAT_EQ(bar.GetValue(), 1.0f);

  ASSERT_TRUE(StepHearingUntil([&] { return !card.activeInHierarchy(); })) << "the card stayed after the claim";
  for (const engine::log::Line& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
}

}  // namespace
}  // namespace game::scenes::testing
