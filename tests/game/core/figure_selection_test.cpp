// Which figure the player meets next.
#include <algorithm>

#include "engine/core/scene_manager.h"
#include "engine/random/random.h"
#include "engine/settings/stored_settings.h"
#include "game/stickerbook/stickerbook_pack.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using engine::StoredSettings;

// Tests fill the content and the stored settings first and then call Picked or BuildScene, because
// the manager makes its choice from them as the scene starts.
class FigureSelectionTest : public GameFlowTest {
 protected:
  // Ten subjects in one free pack, with the given star counts, each with
  // `figures` figures.
  void TenSubjects(const std::vector<int>& stars, int figures = 3) {
    ShadowPack& pack = content.AddPack("farm", 0);
    for (std::size_t i = 0; i < stars.size(); ++i) {
      ShadowAnimal& a = content.AddSubject(pack, "S" + std::to_string(i), figures);
      // Stars are stored under the name of the subject's picture, not under its id.
      StoredSettings::SetInt("StickerLevel_" + a.picture->name(), stars[i]);
    }
  }
  // Builds the scene and gives it two frames to choose. The result is the subject's id, or "none"
  // when no figure was chosen, so a failed pick shows up as a readable mismatch.
  std::string Picked() {
    BuildScene();
    Step(2);
    return manager->currentFigure ? manager->currentFigure->animal->id() : "none";
  }
};

TEST(ValidationRate, LastEntryServesEveryLevelFromTwoOn) {
  struct Case {
    int level;
    float rate;
  };
  // The full rate is asked for at level 0 alone; levels 1, 2 and 7 share 0.9, so a level beyond
  // the table's end must not read past it.
  for (const Case c : {Case{0, 1.0f}, Case{1, 0.9f}, Case{2, 0.9f}, Case{7, 0.9f}})
    EXPECT_FLOAT_EQ(GameManager::ValidationRateToNextStar(c.level), c.rate) << c.level;
}

TEST_F(FigureSelectionTest, TheSubjectWithoutAStarIsPlayedFirst) {
  TenSubjects({1, 1, 1, 1, 1, 1, 1, 0, 1, 1});
  EXPECT_EQ(Picked(), "S7");
  // The count is the sum over the subjects: nine with one star and S7 with none make 9.
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "PickFigure with StarCount 9 among S0,S1,S2,S3,S4,S5,S6,S7,S8,S9"));
}

TEST_F(FigureSelectionTest, WithOneStarEverywhereOnlyTheTwoPickedLongestAgoStayOpen) {
  TenSubjects(std::vector<int>(10, 1));
  // Picked from S0 (longest ago) to S9 (most recent).
  StoredSettings::SetString("PickedAnimalsRandomExhaust", "S0,S1,S2,S3,S4,S5,S6,S7,S8,S9");
  const std::string picked = Picked();
  // Ten subjects less the eight picked most recently leave S0 and S1. The draw between them is
  // random, so either one is right.
  EXPECT_TRUE(picked == "S0" || picked == "S1") << picked;
}

TEST_F(FigureSelectionTest, NeverPickedSubjectsStayOpenToo) {
  TenSubjects(std::vector<int>(10, 1));
  // S0 and S1 are missing from the history, which leaves exactly eight names to exclude. The log
  // lists them from the most recent back, the reverse of the stored order.
  StoredSettings::SetString("PickedAnimalsRandomExhaust", "S2,S3,S4,S5,S6,S7,S8,S9");
  Picked();
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "Excluding: { S9 ; S8 ; S7 ; S6 ; S5 ; S4 ; S3 ; S2 }"));
}

// The candidates of the draw, as its log line lists them.
std::string Candidates(const std::vector<std::string>& lines) {
  // rfind with position 0 can match only at the start of the line, so this finds the first line
  // that begins with the words.
  const auto pick = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Pick element:", 0) == 0; });
  return pick != lines.end() ? *pick : std::string();
}

TEST_F(FigureSelectionTest, WhenNinetyPercentHaveThreeStarsEverySubjectIsACandidate) {
  // Four figures each: three stars leave every subject a figure to play.
  TenSubjects({3, 3, 3, 3, 2, 3, 3, 3, 3, 3}, 4);
  // The picked subject is of no interest here, since the draw is random; the test reads the
  // candidates from the log.
  Picked();
  const std::string candidates = Candidates(log.messages());
  ASSERT_FALSE(candidates.empty());
  // The ids stop at S9, so a search for S1 cannot be satisfied by a longer id such as S10.
  for (int i = 0; i < 10; ++i) EXPECT_NE(candidates.find("S" + std::to_string(i)), std::string::npos) << candidates;
}

TEST_F(FigureSelectionTest, AFinishedSubjectWaitsWhileAnotherHasAFigureLeft) {
  // Three figures each: the nine with three stars are finished, and S4 was
  // played last, where the draw would keep away from it.
  TenSubjects({3, 3, 3, 3, 2, 3, 3, 3, 3, 3});
  StoredSettings::SetString("PickedAnimalsRandomExhaust", "S0,S1,S2,S3,S5,S6,S7,S8,S9,S4");
  // Two stars out of three figures make S4 the one subject with something left to play, and that
  // outweighs its being the last in the history.
  EXPECT_EQ(Picked(), "S4");
}

TEST_F(FigureSelectionTest, OnceEverySubjectIsFinishedEveryOneComesBack) {
  TenSubjects(std::vector<int>(10, 3));
  StoredSettings::SetString("PickedAnimalsRandomExhaust", "S0,S1,S2,S3,S4,S5,S6,S7,S8,S9");
  const std::string picked = Picked();
  // With three stars for three figures everywhere, nobody is held back as finished. The history
  // decides again, and the two picked longest ago stay open.
  EXPECT_TRUE(picked == "S0" || picked == "S1") << picked;
}

TEST_F(FigureSelectionTest, TheSameLevelPicksTheSameSubjectUntilClaimed) {
  TenSubjects(std::vector<int>(10, 2));
  const std::string first = Picked();
  // Changes the state of the random generator between the two picks, so the second can agree only
  // if it does not depend on that state.
  engine::Random::InitState(12345);  // whatever else drew numbers since
  // The stored settings outlive the scene, so the second pick starts from the same level with a
  // newly built manager.
  engine::SceneManager::UnloadScene(manager->gameObject().scene());  // the game is closed and opened again
  Step();
  EXPECT_EQ(Picked(), first);
}

TEST_F(FigureSelectionTest, LockedPacksAreLeftOutAndPacksGoByTheirStarPrice) {
  // The pack that costs 5 stars is added first, so taking packs simply in the order of adding
  // would meet the locked one.
  ShadowPack& expensive = content.AddPack("zoo", 5);
  ShadowPack& free = content.AddPack("farm", 0);
  content.AddSubject(expensive, "Lion");
  content.AddSubject(free, "Cat");
  EXPECT_EQ(Picked(), "Cat");
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "among Cat"));
}

TEST_F(FigureSelectionTest, AChosenPackPlaysItsLeastStarredSubjectAtOnce) {
  ShadowPack& pack = content.AddPack("farm", 0);
  // P1 and P2 share the lowest count, and the one that comes first in the pack is expected.
  const std::vector<int> stars{2, 1, 1};
  for (int i = 0; i < 3; ++i) {
    ShadowAnimal& a = content.AddSubject(pack, "P" + std::to_string(i));
    StoredSettings::SetInt("StickerLevel_" + a.picture->name(), stars[static_cast<std::size_t>(i)]);
  }
  Picked();
  book->Open();
  StickerbookPack::OnPackSelected.Raise(&pack);
  // Checked right after the event without a step, so the figure has to change while the event is
  // being raised.
  EXPECT_EQ(manager->currentFigure->name(), "P1_1");
  // The book's closing slide takes this long, so its position is compared once the slide is over.
  StepSeconds(SlidingMenu::TRANSITION_DURATION);
  EXPECT_FLOAT_EQ(bookMenu->GetPosition(), bookMenu->hiddenPos()) << "the book closes as the pack is played";
  EXPECT_EQ(events.back(), "init P1_1");
  EXPECT_EQ(StoredSettings::GetInt("CurrentLevel"), 0) << "the level counter does not move";
}

TEST_F(FigureSelectionTest, ForcedFirstLevelsServeUntilThePackButtonIsUsed) {
  ShadowPack& pack = content.AddPack("farm", 0);
  // One star each, so that no subject in the open pack is still waiting for its first star when
  // the forced level is considered.
  for (int i = 0; i < 3; ++i) StoredSettings::SetInt("StickerLevel_" + content.AddSubject(pack, "S" + std::to_string(i)).picture->name(), 1);
  // A price of 99 is far above the three stars stored, so the ordinary choice cannot reach this
  // subject; if it is played, the forced list put it there.
  ShadowAnimal& tutorial = content.AddSubject(content.AddPack("hidden", 99), "Tutorial");
  BuildScene([&](GameManager& m) { m.forcedFirstLevels = {&tutorial}; });
  Step(2);
  EXPECT_EQ(manager->currentFigure->animal, &tutorial);
}

TEST_F(FigureSelectionTest, ForcedFirstLevelsAreNeverUsedOnceThePackButtonWasPressed) {
  ShadowPack& pack = content.AddPack("farm", 0);
  for (int i = 0; i < 3; ++i) StoredSettings::SetInt("StickerLevel_" + content.AddSubject(pack, "S" + std::to_string(i)).picture->name(), 1);
  ShadowAnimal& tutorial = content.AddSubject(content.AddPack("hidden", 99), "Tutorial");
  // Stored before the scene is built, so the manager finds the mark when it makes its first
  // choice.
  StoredSettings::SetInt("HasForcePack", 1);
  BuildScene([&](GameManager& m) { m.forcedFirstLevels = {&tutorial}; });
  Step(2);
  // Any of the three subjects of the open pack would do, so the test rules out the tutorial and
  // does not name a winner.
  EXPECT_NE(manager->currentFigure->animal, &tutorial);
}

}  // namespace
}  // namespace game::testing
