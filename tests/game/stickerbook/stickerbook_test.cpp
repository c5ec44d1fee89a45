// Sticker levels and the star count.
#include "engine/settings/stored_settings.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using engine::StoredSettings;

// Start is left to each test rather than run from SetUp, so that a test can first store levels or
// change which picture a figure uses.
class StickerbookTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    ShadowPack& pack = content.AddPack("farm", 0);
    cat = &content.AddSubject(pack, "Cat");
    dog = &content.AddSubject(pack, "Dog");
  }
  void Start() {
    BuildScene();
    // Subscribed before the first Step, because the levels announced on load arrive during that
    // frame and would otherwise be missed.
    book->OnLevelChanged.Subscribe([this](Stickerbook::StickerRef sticker, int level) {
      changes.push_back(sticker->name() + "=" + std::to_string(level));
    });
    Step();
  }
  ShadowAnimal* cat = nullptr;
  ShadowAnimal* dog = nullptr;
  std::vector<std::string> changes;
};

TEST_F(StickerbookTest, ANewPlayerHasNoStarAndEveryStickerLocked) {
  Start();
  EXPECT_EQ(book->StarCount(), 0);
  EXPECT_FALSE(Stickerbook::IsUnlocked(cat->picture.get()));
  EXPECT_EQ(changes, (std::vector<std::string>{"Cat_sticker=0", "Dog_sticker=0"})) << "each level is announced on load";
}

TEST_F(StickerbookTest, LevelsStopAtThreeStars) {
  Start();
  // Drops the two "=0" entries heard on load, leaving the level-ups alone to be compared.
  changes.clear();
  for (int i = 0; i < 4; ++i) book->LevelUp(cat->picture);
  EXPECT_EQ(Stickerbook::GetLevel(cat->picture.get()), 3);
  EXPECT_EQ(book->StarCount(), 3);
  EXPECT_EQ(changes, (std::vector<std::string>{"Cat_sticker=1", "Cat_sticker=2", "Cat_sticker=3"}))
      << "the fourth level-up changes nothing and says nothing";
  book->LevelUp(nullptr);  // a figure without picture
  EXPECT_EQ(book->StarCount(), 3);
}

TEST_F(StickerbookTest, OnlyTheStickersOfTheContentCount) {
  // A level is stored under "StickerLevel_" plus the sprite's name. Counting the leftover entry
  // too would give 2 + 3 = 5 stars instead of 2.
  StoredSettings::SetInt("StickerLevel_Cat_sticker", 2);
  StoredSettings::SetInt("StickerLevel_Gone_sticker", 3);  // a sprite no figure uses any more
  Start();
  EXPECT_EQ(book->StarCount(), 2);
}

TEST_F(StickerbookTest, FiguresSharingAPictureShareOneSticker) {
  // The subject and its figures are all moved to the cat's picture before Start. Were the shared
  // sticker counted per subject, its one star would come out as 2.
  dog->picture = cat->picture;
  for (ShadowFigure* f : dog->figures) f->picture = cat->picture;
  StoredSettings::SetInt("StickerLevel_Cat_sticker", 1);
  Start();
  EXPECT_EQ(book->StarCount(), 1);
  EXPECT_EQ(manager->GetAllStickers().size(), 1u);
}

}  // namespace
}  // namespace game::testing
