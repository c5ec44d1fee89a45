// The sticker book's pack pages as the scene builds them: the lock and its
// fill, the look of a locked page, when a page catches up with the stars, the
// completion and the gold of a complete page, which announcements a sticker
// heeds, the early unlock by a rewarded video, and the play button.
#include "game/stickerbook/stickerbook_pack.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/scenes/stickerbook_pages.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/game_analytics_adapter.h"
#include "game/services/iron_source_mediation_adapter.h"
#include "game/stickerbook/sticker.h"
#include "game/stickerbook/sticker_star.h"
#include "tests/game/core/game_flow_fixture.h"
#include "tests/game/services/recording_analytics_sdk.h"
#include "tests/game/services/scripted_ad_network_sdk.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::StoredSettings;
using Listeners = AdNetworkSdk::Listeners;

// Gives the book two packs: farm, with three stickers and no stars needed, and wild, with one
// sticker and twelve needed. A test sets stored levels and pack changes first, then calls Start,
// which builds the scene with a scripted ad network and recording analytics and lays the pages on
// a canvas. After that it drives the book, the manager or the buttons and reads the pages. Farm
// can give at most nine stars, so tests that unlock wild by stars lower its need.
class StickerbookPackTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    farm = &content.AddPack("farm", 0);
    // The order here fixes the indices used below: cat 0, dog 1, cow 2, both in `animals` and in
    // the page's `stickers`.
    for (const char* name : {"Cat", "Dog", "Cow"}) content.AddSubject(*farm, name);
    wild = &content.AddPack("wild", 12);
    content.AddSubject(*wild, "Wolf");
    // The adapters hold plain pointers to the fixture's own SDK doubles, so a test can script the
    // network and read the analytics calls directly.
    adapter->sdk = &network;
    adapter->androidAppKey = "KEY";
    analyticsAdapter->sdk = &analytics;
  }

  // The game scene with the book's pages on a canvas, past the first figure's
  // initialisation.
  void Start(bool playButtons = true) {
    // The managers are made as part of the scene and given their adapters at once, so the adapters
    // are there before the first frame runs.
    BuildScene([this](GameManager&) {
      GameObject::Create("AdsManager").AddComponent<AdsManager>().mediationAdapter = adapter;
      GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>().adapters = {analyticsAdapter};
    });
    // Set before the pages are built, because they take their play buttons' visibility from the
    // book.
    book->displayPlayPackButtons = playButtons;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    scenes::BuildStickerbookPages(canvas.transform(), content.packs());
    // The pages need frames after being built: their lock state shows from their start, not from
    // their creation.
    Step(2);
    // Collected in the order of the packs, which farmPage, wildPage and `pages.at(2)` depend on.
    for (StickerbookPack* page : canvas.GetComponentsInChildren<StickerbookPack>(true)) pages.push_back(page);
    scroll = canvas.GetComponentInChildren<engine::ScrollRect>();
  }

  // The arrow at the pages' side, `name` "Previous Page" or "Next Page".
  GameObject& Arrow(const std::string& name) const {
    engine::Transform* arrow = scroll->transform().Find(name);
    // Throwing names the arrow that was not found, where a null pointer would end the test without
    // saying which.
    if (arrow == nullptr) throw std::runtime_error("no arrow " + name);
    return arrow->gameObject();
  }

  // The stored levels of the farm's stickers, as a returning player has them.
  static void StoreFarmLevels(int cat, int dog, int cow) {
    // Call this before Start, so that the book loads these levels. The arguments add up to the
    // stars earned: 3, 3 and 1 make 7.
    StoredSettings::SetInt("StickerLevel_Cat_sticker", cat);
    StoredSettings::SetInt("StickerLevel_Dog_sticker", dog);
    StoredSettings::SetInt("StickerLevel_Cow_sticker", cow);
  }

  // The figure initialisation the game manager announces, at `subLevel`.
  void InitFigure(int subLevel) {
    // The sub-level is set before the announcement because the listeners run inside Raise and
    // consult it there.
    manager->currentSubLevel = subLevel;
    manager->OnInitFigure.Raise(manager->currentFigure);
  }

  // `at` throws when Start has not yet filled `pages`, rather than reading past the end.
  StickerbookPack& farmPage() const { return *pages.at(0); }
  StickerbookPack& wildPage() const { return *pages.at(1); }

  std::vector<std::string> DesignEvents() const {
    std::vector<std::string> design;
    // `rfind` with position 0 can match only at the start of the string, so this is a prefix test.
    // The calls keep the order in which they were made.
    for (const std::string& call : analytics.calls)
      if (call.rfind("design ", 0) == 0) design.push_back(call);
    return design;
  }

  ShadowPack* farm = nullptr;
  ShadowPack* wild = nullptr;
  std::vector<StickerbookPack*> pages;
  engine::ScrollRect* scroll = nullptr;
  ScriptedAdNetworkSdk network;
  std::shared_ptr<IronSourceMediationAdapter> adapter = std::make_shared<IronSourceMediationAdapter>();
  RecordingAnalyticsSdk analytics;
  std::shared_ptr<GameAnalyticsAdapter> analyticsAdapter = std::make_shared<GameAnalyticsAdapter>();
};

// Asks for the part's own active flag, so the answer does not change when something above it is
// hidden.
bool Shown(const engine::Component* part) { return part->gameObject().activeSelf(); }

// ---- The lock ------------------------------------------------------------------

struct LockCase {
  // One need set against the farm's three levels, with the label, fill and lock expected from
  // them. The label keeps the raw numbers while the fill stops at 1.
  const char* name;
  int needed;
  int catLevel, dogLevel, cowLevel;
  const char* label;
  float fill;
  bool unlocked;
};

class LockOfAPack : public StickerbookPackTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockOfAPack, ReadsTheStarsEarnedOverThoseNeededAndFillsWithTheirShare) {
  const LockCase& c = GetParam();
  // The need is replaced before Start, since the pages work out their lock as they start.
  wild->starsToUnlock = c.needed;
  StoreFarmLevels(c.catLevel, c.dogLevel, c.cowLevel);
  Start();
  EXPECT_EQ(wildPage().lockLbl->text, c.label);
  EXPECT_FLOAT_EQ(wildPage().lockFillImg->fillAmount(), c.fill);
  EXPECT_EQ(wildPage().isUnlocked, c.unlocked);
  // The rows that need no stars would divide by zero if the share were taken plainly, so the test
  // also requires that nothing was logged as an error.
  for (const engine::log::Line& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
}

// A pack is unlocked when the stars earned reach the need: 7 of 12 is locked with a fill of 7/12,
// about 0.583, while 0 of 0 and 7 of 5 are unlocked. Plain division would give 1.4 for the last.
INSTANTIATE_TEST_SUITE_P(
    StarsAgainstNeeds, LockOfAPack,
    ::testing::Values(LockCase{"SevenOfTwelve", 12, 3, 3, 1, "7/12", 0.5833333f, false},
                      // a pack free from the start has a full lock
                      LockCase{"NoneNeeded", 0, 3, 3, 1, "7/0", 1.0f, true},
                      LockCase{"NoneNeededNorEarned", 0, 0, 0, 0, "0/0", 1.0f, true},
                      LockCase{"MoreThanNeeded", 5, 3, 3, 1, "7/5", 1.0f, true}),  // never past full
    [](const ::testing::TestParamInfo<LockCase>& param) { return param.param.name; });

TEST_F(StickerbookPackTest, ALockedPageShowsTheVideoButtonAndFadedStickersWithoutStars) {
  // Seven stars fall short of the twelve wild needs, while farm needs none, so one scene holds a
  // locked page and an open one to compare.
  StoreFarmLevels(3, 3, 1);
  Start();
  const StickerbookPack& locked = wildPage();
  EXPECT_TRUE(Shown(locked.lockImg));
  EXPECT_TRUE(Shown(locked.rewardedIcon));
  EXPECT_FALSE(Shown(locked.playIcon));
  EXPECT_FALSE(Shown(locked.progressionSlider));
  EXPECT_EQ(locked.bgImg->color, StickerbookPack::BG_COLOR_LOCKED);
  EXPECT_EQ(locked.nameLbl->color, StickerbookPack::ICON_COLOR_LOCKED);
  EXPECT_EQ(locked.iconImg->color, StickerbookPack::ICON_COLOR_LOCKED);
  const Sticker& wolf = *locked.stickers.at(0);
  EXPECT_FLOAT_EQ(wolf.lockedImg->color.a, 0.25f);
  EXPECT_FALSE(wolf.lockedImg->gameObject().GetComponent<engine::Outline>()->enabled());
  // On a locked page the star objects themselves are hidden, not just their filled halves.
  for (const StickerStar* star : wolf.stars) EXPECT_FALSE(star->gameObject().activeSelf());

  const StickerbookPack& open = farmPage();
  EXPECT_FALSE(Shown(open.lockImg));
  EXPECT_FALSE(Shown(open.rewardedIcon));
  EXPECT_TRUE(Shown(open.playIcon));
  EXPECT_TRUE(Shown(open.progressionSlider));
  EXPECT_EQ(open.bgImg->color, StickerbookPack::BG_COLOR_UNLOCKED);
  EXPECT_EQ(open.nameLbl->color, StickerbookPack::ICON_COLOR_UNLOCKED);
  const Sticker& cow = *open.stickers.at(2);
  EXPECT_FLOAT_EQ(cow.lockedImg->color.a, 1.0f);
  EXPECT_TRUE(cow.lockedImg->gameObject().GetComponent<engine::Outline>()->enabled());
  // The two pictures take turns through their components' `enabled` flags: from the first star on,
  // the unlocked one is drawn and the locked one is not.
  EXPECT_TRUE(cow.unlockedImg->enabled()) << "one star earned";
  EXPECT_FALSE(cow.lockedImg->enabled());
  // Level 1 fills star 0 alone; stars 1 and 2 keep their empty half, checked below for star 1.
  const std::vector<bool> filled = {cow.stars[0]->unlocked->activeSelf(), cow.stars[1]->unlocked->activeSelf(),
                                    cow.stars[2]->unlocked->activeSelf()};
  EXPECT_EQ(filled, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(cow.stars[1]->locked->activeSelf());
}

TEST_F(StickerbookPackTest, EnoughStarsUnlockAPackOnlyAtTheNextSubjectsFirstFigure) {
  // With 3 + 3 + 1 = 7 stars against 8, a single further star is enough.
  wild->starsToUnlock = 8;
  StoreFarmLevels(3, 3, 1);
  Start();
  ASSERT_FALSE(wildPage().isUnlocked);
  // The cow goes from 1 to 2, which brings the total to 8. The page still reads 7/8 until a figure
  // at sub-level 0 is announced.
  book->LevelUp(content.packs()[0]->animals[2]->picture);  // the eighth star
  EXPECT_FALSE(wildPage().isUnlocked) << "not as the star is earned";
  InitFigure(1);
  EXPECT_FALSE(wildPage().isUnlocked) << "nor at a figure within a subject";
  EXPECT_EQ(wildPage().lockLbl->text, "7/8");
  InitFigure(0);
  EXPECT_TRUE(wildPage().isUnlocked);
  EXPECT_EQ(wildPage().lockLbl->text, "8/8");
  EXPECT_TRUE(Shown(wildPage().playIcon));
}

TEST_F(StickerbookPackTest, PagesWokenAfterTheBookHasLoadedShowTheStoredLevels) {
  StoreFarmLevels(3, 0, 2);
  Start();
  // As the game's pages wake when the book first opens, long after it loaded.
  GameObject& later = GameObject::Create("Later Canvas");
  later.AddComponent<engine::Canvas>();
  // These pages are built after the book has loaded, so they cannot rely on an announcement made
  // while it did. The levels are checked before any further frame has run.
  scenes::BuildStickerbookPages(later.transform(), content.packs());
  const StickerbookPack& page = *later.GetComponentInChildren<StickerbookPack>();
  EXPECT_EQ(page.stickers.at(0)->level(), 3);
  EXPECT_EQ(page.stickers.at(1)->level(), 0);
  EXPECT_TRUE(page.stickers.at(2)->unlockedImg->enabled());
  // 3 + 0 + 2 stars out of three stickers times three stars.
  EXPECT_FLOAT_EQ(page.GetCompletionRate(), 5.0f / 9.0f);
  Step();
  EXPECT_TRUE(page.isUnlocked) << "its unlock state shows from its start";
  EXPECT_EQ(page.lockLbl->text, "5/0");
}

TEST_F(StickerbookPackTest, PagesPutAwayLeaveNoListenerBehind) {
  Start();
  // Counted after Start, so the first set of pages is already included and the second set must
  // bring the numbers back to exactly this.
  const std::size_t bookListeners = book->OnLevelChanged.size();
  const std::size_t managerListeners = manager->OnInitFigure.size();
  GameObject& again = GameObject::Create("Canvas Again");
  again.AddComponent<engine::Canvas>();
  scenes::BuildStickerbookPages(again.transform(), content.packs());
  // Without this check the test would also pass if the second set had never subscribed to
  // anything.
  ASSERT_GT(book->OnLevelChanged.size(), bookListeners);
  engine::Destroy(again);
  // Gives the destruction a frame to finish before the listeners are counted again.
  Step();
  EXPECT_EQ(book->OnLevelChanged.size(), bookListeners);
  EXPECT_EQ(manager->OnInitFigure.size(), managerListeners);
}

// ---- Completion -------------------------------------------------------------------

TEST_F(StickerbookPackTest, APageWithEveryStarTurnsGold) {
  // Eight of nine stars, one short of complete, so one LevelUp below shows the change from one
  // colour to the other.
  StoreFarmLevels(3, 3, 2);
  Start();
  StickerbookPack& page = farmPage();
  EXPECT_FLOAT_EQ(page.GetCompletionRate(), 8.0f / 9.0f);
  EXPECT_FLOAT_EQ(page.progressionSlider->value(), 8.0f / 9.0f);
  EXPECT_FALSE(page.IsPackComplete());
  // An empty list would let the colour loops pass without looking at anything.
  ASSERT_FALSE(page.completionImgs.empty());
  for (const engine::Graphic* graphic : page.completionImgs)
    EXPECT_EQ(graphic->color, StickerbookPack::COLOR_INCOMPLETE);

  // No frame is stepped after this: the page hears the book's announcement and updates its slider
  // and colours within the call.
  book->LevelUp(farm->animals[2]->picture);
  EXPECT_TRUE(page.IsPackComplete());
  EXPECT_FLOAT_EQ(page.progressionSlider->value(), 1.0f);
  for (const engine::Graphic* graphic : page.completionImgs) EXPECT_EQ(graphic->color, StickerbookPack::COLOR_COMPLETE);
  for (const engine::Graphic* graphic : wildPage().completionImgs)
    EXPECT_EQ(graphic->color, StickerbookPack::COLOR_INCOMPLETE) << "the other page keeps its colour";
}

TEST_F(StickerbookPackTest, APageWithoutStickersHasNothingLeftToEarn) {
  // Added before Start and after farm and wild, so its page is at index 2. With no stickers the
  // rate would be 0 over 0; the page has to answer 1 instead.
  content.AddPack("empty", 0);
  Start();
  const StickerbookPack& empty = *pages.at(2);
  EXPECT_TRUE(empty.stickers.empty());
  EXPECT_FLOAT_EQ(empty.GetCompletionRate(), 1.0f);
  EXPECT_TRUE(empty.IsPackComplete());
}

TEST_F(StickerbookPackTest, AStickerHeedsOnlyTheAnnouncementsOfItsOwnSprite) {
  Start();
  const Sticker& cat = *farmPage().stickers.at(0);
  // Raising the event directly leaves the book's own levels alone and tests just how a sticker
  // chooses which announcements to take.
  book->OnLevelChanged.Raise(farm->animals[1]->picture, 3);  // the dog's
  book->OnLevelChanged.Raise(nullptr, 3);
  // Has the same name and texture as a sprite could have, yet is a different object: a sticker
  // that matched by name would take level 3 here.
  auto lookalike = std::make_shared<engine::Sprite>("Cat_sticker", content.target);  // another sprite of its name
  book->OnLevelChanged.Raise(lookalike, 3);
  EXPECT_EQ(cat.level(), 0);
  EXPECT_TRUE(cat.lockedImg->enabled());
  EXPECT_FALSE(cat.stars[0]->unlocked->activeSelf());
  // The dog did take its level, which shows that the announcements were delivered and that the cat
  // passed over them.
  EXPECT_EQ(farmPage().stickers.at(1)->level(), 3);
}

// ---- The play button ----------------------------------------------------------------

TEST_F(StickerbookPackTest, PlayingAnUnlockedPackReportsItThenSelectsIt) {
  Start();
  std::vector<std::string> heardBeforeSelection;
  ShadowPack* selected = nullptr;
  // The listener copies the events recorded so far at the moment of selection, so the comparison
  // below fails if the report comes after it.
  StickerbookPack::OnPackSelected.Subscribe([&](ShadowPack* pack) {
    selected = pack;
    heardBeforeSelection = DesignEvents();
  });
  farmPage().playBtn->onClick.Raise();
  EXPECT_EQ(selected, farm);
  EXPECT_EQ(heardBeforeSelection, (std::vector<std::string>{"design Button:PlayPack:farm 0"}));
  EXPECT_EQ(StoredSettings::GetInt("HasForcePack", 0), 1);
  // An open pack is played at once, with no video asked for.
  EXPECT_EQ(network.Count("show rewarded video"), 0);
}

// The parameter says whether the network grants the reward before the video closes.
class RewardedUnlock : public StickerbookPackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RewardedUnlock, ALockedPackUnlocksOnlyForAVideoWatchedToItsEnd) {
  const bool watched = GetParam();
  Start();
  int selections = 0;
  StickerbookPack::OnPackSelected.Subscribe([&](ShadowPack*) { ++selections; });
  // The same button that plays an open pack asks for a video on a locked one. The report and the
  // `HasForcePack` flag are both there before the video has opened.
  wildPage().playBtn->onClick.Raise();
  EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"design Button:UnlockPack:wild 0"}));
  EXPECT_EQ(StoredSettings::GetInt("HasForcePack", 0), 1) << "whatever the video's end";
  ASSERT_EQ(network.Count("show rewarded video"), 1);
  network.Fire(&Listeners::rewardedVideoOpened);
  Step();
  // This one event is the whole difference between the two cases; opening and closing happen in
  // both.
  if (watched) network.Fire(&Listeners::rewardedVideoRewarded);
  network.Fire(&Listeners::rewardedVideoClosed);
  // A reward may still arrive after the close, so the outcome is settled only once the manager's
  // waiting time has run out. The extra 0.1 seconds carries the test past that limit.
  StepSeconds(AdsManager::LATE_REWARD_WAIT + 0.1);

  // The unlock is also written to the settings under the pack's name, and only when the video was
  // watched.
  EXPECT_EQ(StoredSettings::GetInt("PackPreUnlocked-wild", 0), watched ? 1 : 0);
  EXPECT_EQ(wildPage().isUnlocked, watched);
  EXPECT_EQ(Shown(wildPage().playIcon), watched);
  EXPECT_EQ(selections, 0) << "unlocking does not play the pack";
}

// Bool supplies false and true; the names keep the results readable.
INSTANTIATE_TEST_SUITE_P(WatchedOrNot, RewardedUnlock, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "Watched" : "ClosedEarly";
                         });

// ---- Paging ---------------------------------------------------------------------------

TEST_F(StickerbookPackTest, ADragAcrossAPageTurnsItWhereverOnThePageItBegins) {
  Start();
  // Averages two opposite corners: corners at (100, 200) and (300, 400) give (200, 300).
  const auto middleOf = [](const engine::Component& part) {
    const auto corners = engine::RectTransform::Of(part.gameObject()).GetWorldCorners();
    return engine::Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
  };
  const StickerbookPack& page = farmPage();
  // The starting points are worked out once, while the first page is in view. They hold for each
  // case because the loop returns to that page before pressing.
  const struct {
    const char* part;
    engine::Vector2 from;
  } cases[] = {
      {"a sticker", middleOf(*page.stickers.at(0)->lockedImg)},
      {"the completion slider", middleOf(*page.progressionSlider)},
      {"the page's name", middleOf(*page.nameLbl)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    // The previous case ended on page 1, so each one begins by going back to page 0.
    scroll->GoToPage(0, false);
    Step();
    Press(0, c.from);
    // Press, move and release are kept in separate frames, so the scroll view sees a drag take
    // place over time.
    Step();
    // Moving 200 to the left pulls the next page in from the right.
    Move(0, c.from + engine::Vector2(-200.0f, 0.0f));
    Step();
    Release(0);
    // Waits out the snap that follows the release before asking where it settled.
    StepSeconds(scroll->snapDuration + 0.1);
    EXPECT_EQ(scroll->currentPage(), 1);
  }
}

TEST_F(StickerbookPackTest, TheArrowsTurnThePagesAndEachShowsWhileThereIsAPageItsWay) {
  // A third pack gives a middle page, the one place where both arrows must show.
  content.AddPack("sea", 20);
  Start();
  EXPECT_FALSE(Arrow("Previous Page").activeSelf());
  Arrow("Next Page").GetComponent<engine::Button>()->onClick.Raise();
  // Read with no frame in between: the current page and the arrows change with the click, not when
  // the sliding ends.
  EXPECT_EQ(scroll->currentPage(), 1);
  EXPECT_TRUE(Arrow("Previous Page").activeSelf());
  EXPECT_TRUE(Arrow("Next Page").activeSelf());
  Arrow("Next Page").GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_EQ(scroll->currentPage(), 2);
  EXPECT_FALSE(Arrow("Next Page").activeSelf()) << "the last page";
  Arrow("Previous Page").GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_EQ(scroll->currentPage(), 1);
}

TEST_F(StickerbookPackTest, WithoutPlayButtonsNoPageHasOne) {
  Start(false);
  // Checked first because a loop over no pages would pass without testing a button.
  ASSERT_EQ(pages.size(), 2u);
  for (const StickerbookPack* page : pages) EXPECT_FALSE(Shown(page->playBtn));
}

}  // namespace
}  // namespace game::testing
