// The sticker book on its sliding panel: opening and closing the panel with
// its pages, its edge button, and the A/B test that decides whether packs
// show a play button.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ab_test_manager.h"
#include "game/stickerbook/stickerbook.h"
#include "game/ui/sliding_button.h"
#include "game/ui/sliding_menu.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::StoredSettings;

// The book as the scene lays it out: on its panel, the pages among the
// contents the panel hides, the edge button among its children; beside it
// the A/B test manager.
class StickerbookPanelTest : public engine::testing::EngineTest {
 protected:
  void Build(bool playButtonsBefore = false) {
    LoadTestScene([&](engine::Scene&) {
      GameObject::Create("ABTestManager").AddComponent<ABTestManager>();
      GameObject& panel = GameObject::Create("Stickerbook");
      menu = &panel.AddComponent<SlidingMenu>();
      book = &panel.AddComponent<Stickerbook>();
      book->displayPlayPackButtons = playButtonsBefore;
      pages = &GameObject::Create("Pages", panel.transform());
      menu->contentsToHide = {pages};
      GameObject& tab = GameObject::Create("Button", panel.transform());
      tab.AddComponent<engine::Button>();
      button = &tab.AddComponent<SlidingButton>();
    });
    Step();
  }

  SlidingMenu* menu = nullptr;
  Stickerbook* book = nullptr;
  GameObject* pages = nullptr;
  SlidingButton* button = nullptr;
};

TEST_F(StickerbookPanelTest, OpensAndClosesThroughItsPanelWithItsPages) {
  Build();
  EXPECT_FLOAT_EQ(menu->GetPosition(), -1.0f) << "off the left edge";
  EXPECT_FALSE(pages->activeSelf());
  book->Open();
  StepSeconds(SlidingMenu::TRANSITION_DURATION);
  EXPECT_FLOAT_EQ(menu->GetPosition(), 0.0f);
  EXPECT_TRUE(pages->activeSelf());
  book->Close();
  StepSeconds(SlidingMenu::TRANSITION_DURATION);
  EXPECT_FLOAT_EQ(menu->GetPosition(), -1.0f);
  EXPECT_FALSE(pages->activeSelf());
}

TEST_F(StickerbookPanelTest, ShowsAndHidesTheButtonAmongItsChildren) {
  Build();
  ASSERT_EQ(book->SlidingButton(), button);
  const auto pivot = [&] { return engine::RectTransform::Of(button->gameObject()).pivot().x; };
  int shows = 0;
  button->OnShow.Subscribe([&] { ++shows; });
  book->ShowButton(false);
  StepSeconds(SlidingButton::TRANSITION_OPEN_DURATION);
  EXPECT_FLOAT_EQ(pivot(), button->shownPos());
  EXPECT_EQ(shows, 0) << "shown only to be seen";
  book->HideButton();
  StepSeconds(SlidingButton::TRANSITION_CLOSE_DURATION);
  EXPECT_FLOAT_EQ(pivot(), button->hiddenPos());
}

TEST_F(StickerbookPanelTest, ABookWithoutItsPanelSaysSoWhenAskedToOpen) {
  LoadTestScene([&](engine::Scene&) { book = &GameObject::Create("Loose book").AddComponent<Stickerbook>(); });
  book->Open();
  EXPECT_TRUE(log.Contains(engine::log::Level::Error,
                           "Stickerbook 'Loose book': no SlidingMenu on its object, so the book cannot open"));
  book->Close();  // nothing to close, nothing said
  book->ShowButton(true);
  EXPECT_EQ(log.Count("Loose book"), 2) << "the open, and the missing A/B test manager";
}

// The play buttons' test: each player's variant decides, and a player from
// before the test gets none of them and no play buttons. The book's value
// before the test is the other one, so a test that left it alone shows.
struct PlayPackCase {
  std::string name;
  bool newPlayer;
  int storedVariant;  // −1: none yet
  bool playButtons;
};

class PlayPackTest : public StickerbookPanelTest, public ::testing::WithParamInterface<PlayPackCase> {};

TEST_P(PlayPackTest, SetsWhetherPacksShowAPlayButton) {
  const PlayPackCase& c = GetParam();
  if (!c.newPlayer) StoredSettings::SetInt(ABTestManager::NEW_PLAYER_COUNTED_KEY, 1);
  if (c.storedVariant >= 0) StoredSettings::SetInt("AB_PlayPack", c.storedVariant);
  Build(!c.playButtons);
  EXPECT_EQ(book->displayPlayPackButtons, c.playButtons);
}

INSTANTIATE_TEST_SUITE_P(EveryOutcome, PlayPackTest,
                         ::testing::Values(PlayPackCase{"PlayButtonON", true, 0, true},
                                           PlayPackCase{"PlayButtonOFF", true, 1, false},
                                           PlayPackCase{"ExistingPlayer", false, -1, false}),
                         [](const ::testing::TestParamInfo<PlayPackCase>& outcome) { return outcome.param.name; });

TEST_F(StickerbookPanelTest, ANewPlayersDrawIsKeptAndApplied) {
  Build();
  const int drawn = StoredSettings::GetInt("AB_PlayPack", -1);
  ASSERT_TRUE(drawn == 0 || drawn == 1) << drawn;
  EXPECT_EQ(book->displayPlayPackButtons, drawn == 0) << "variant 0 is PlayButtonON";
}

}  // namespace
}  // namespace game::testing
