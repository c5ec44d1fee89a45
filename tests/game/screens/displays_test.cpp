// The level and star labels: the level counted from the display's offset,
// refreshed 1.5 s into each restart, and the sticker book's star count
// followed frame by frame.
#include <string>

#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/text.h"
#include "game/content/shadow_animal.h"
#include "game/screens/level_display.h"
#include "game/screens/stars_display.h"
#include "tests/game/screens/screens_fixture.h"

namespace game::testing {
namespace {

// Puts a level label and a star label into the shared game scene and reads their text after
// stepping frames. Build has to come first in a test, because it creates the scene and fills the
// pointers that the checks read. After that the tests drive the manager and the sticker book and
// leave the labels alone, so a changed text shows that the display picked up the new value by
// itself.
class DisplaysTest : public ScreensTest {
 protected:
  void Build(const std::string& prefix, int offset, int storedLevel = 0) {
    // Stored before the scene is built, so the manager finds the level when it starts. A 0 writes
    // nothing and stands for a new player.
    if (storedLevel != 0) engine::StoredSettings::SetInt(GameManager::CURRENT_LEVEL_KEY, storedLevel);
    BuildScene([&](GameManager&) {
      engine::GameObject& levelObject = engine::GameObject::Create("Level");
      levelLabel = &levelObject.AddComponent<engine::Text>();
      levelDisplay = &levelObject.AddComponent<LevelDisplay>();
      levelDisplay->prefix = prefix;
      levelDisplay->offset = offset;
      engine::GameObject& starsObject = engine::GameObject::Create("Stars");
      starsLabel = &starsObject.AddComponent<engine::Text>();
      starsObject.AddComponent<StarsDisplay>();
    });
  }

  engine::Text* levelLabel = nullptr;
  LevelDisplay* levelDisplay = nullptr;
  engine::Text* starsLabel = nullptr;
};

struct LevelCase {
  const char* name;
  std::string prefix;
  int offset;
  int storedLevel;
  std::string shown;
};

class LevelDisplayTextTest : public DisplaysTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelDisplayTextTest, ShowsThePrefixAndTheLevelPlusTheOffsetWhenItStarts) {
  const LevelCase& c = GetParam();
  Build(c.prefix, c.offset, c.storedLevel);
  Step();
  EXPECT_EQ(levelLabel->text, c.shown);
  // The display keeps the bare level and adds the offset just for the text: "LaterLevel" holds 41
  // and shows 42.
  EXPECT_EQ(levelDisplay->currentLevel, c.storedLevel);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelDisplayTextTest,
                         ::testing::Values(LevelCase{"CountedFromOne", "Level ", 1, 0, "Level 1"},
                                           LevelCase{"Plain", "", 0, 0, "0"},
                                           LevelCase{"LaterLevel", "Lv.", 1, 41, "Lv.42"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(DisplaysTest, TheLevelChangesOneAndAHalfSecondsIntoARestart) {
  Build("Level ", 1);
  PlayUntilInGame();
  EXPECT_EQ(levelLabel->text, "Level 1");

  manager->RestartGame();
  EXPECT_EQ(manager->currentLevel(), 1);
  // The two steps end 0.05 s before and 0.05 s after the delay, at 1.45 s and 1.55 s, so frame
  // rounding cannot decide the result.
  StepSeconds(LevelDisplay::RESTART_DELAY - 0.05);
  EXPECT_EQ(levelLabel->text, "Level 1") << "the old level stays while the restart begins";
  StepSeconds(0.1);
  EXPECT_EQ(levelLabel->text, "Level 2");
}

TEST_F(DisplaysTest, TheStarsFollowTheStickerBook) {
  Build("Level ", 1);
  Step();
  EXPECT_EQ(starsLabel->text, "0") << "a new player has no star";

  const Stickerbook::StickerRef fox = forest->animals[0]->picture;
  book->LevelUp(fox);
  Step();
  EXPECT_EQ(starsLabel->text, "1");
  // The label sums over the stickers: the second one is at 3 and the fox rises from 1 to 2, which
  // gives 5.
  book->SetLevel(forest->animals[1]->picture, 3);
  book->LevelUp(fox);
  Step();
  EXPECT_EQ(starsLabel->text, "5");
}

}  // namespace
}  // namespace game::testing
