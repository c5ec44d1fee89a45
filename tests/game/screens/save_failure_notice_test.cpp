// The notice that progress cannot be saved: hidden while saves land, shown
// from the frame a save fails, hidden again from the frame one lands.
#include "game/screens/save_failure_notice.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/settings/stored_settings.h"
#include "tests/engine/settings/sqlite_file.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

class SaveFailureNoticeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::StoredSettings::Open(file);
    LoadTestScene([&](engine::Scene&) {
      engine::GameObject& object = engine::GameObject::Create("Save Failure");
      notice = &engine::GameObject::Create("Notice", object.transform());
      object.AddComponent<SaveFailureNotice>().notice = notice;
    });
  }

  // Steps frames (each one ends with a commit) until the notice shows as
  // asked; false when it does not within about two seconds.
  bool StepUntilShown(bool shown) {
    for (int frame = 0; frame < 120; ++frame) {
      if (notice->activeSelf() == shown) return true;
      Step();
    }
    return notice->activeSelf() == shown;
  }

  const engine::testing::TemporaryFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  engine::GameObject* notice = nullptr;
};

TEST_F(SaveFailureNoticeTest, ShowsWhileSavingFailsAndHidesOnceASaveLands) {
  Step();
  EXPECT_FALSE(notice->activeSelf()) << "saving works";

  // Another copy of the game holds the file, so this one cannot save.
  engine::testing::SqliteFile other(file);
  other.Execute("BEGIN IMMEDIATE");
  engine::StoredSettings::SetInt("level", 2);
  Step(2);
  EXPECT_TRUE(notice->activeSelf());
  Step(30);
  EXPECT_TRUE(notice->activeSelf()) << "it stays up for as long as saving fails";

  other.Execute("ROLLBACK");
  EXPECT_TRUE(StepUntilShown(false));
  EXPECT_EQ(engine::StoredSettings::ReadBackIntFromDisk("level"), 2);
}

TEST_F(SaveFailureNoticeTest, ShowsFromTheStartWhenTheFileCannotBeUsed) {
  engine::testing::SqliteFile(file).Execute("PRAGMA user_version = 99");  // a newer game's save
  engine::StoredSettings::Open(file);
  Step();
  EXPECT_TRUE(notice->activeSelf());
}

}  // namespace
}  // namespace game::testing
