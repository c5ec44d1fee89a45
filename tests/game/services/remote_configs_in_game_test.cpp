// The remote configs in the real game: remote-configs.txt beside the player's
// settings arrives once the scene's delay has passed, and again when the file
// changes; without the file they never arrive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/settings/stored_settings.h"
#include "game/services/ab_test_manager.h"
#include "game/services/remote_configs_manager.h"
#include "game/services/sim/remote_configs_file.h"
#include "tests/game/scenes/real_scene_fixture.h"

namespace game::scenes::testing {
namespace {

// Plays the real game scene with a remote configs file that the test writes next to the stored
// settings. SetUp waits until the scene has made its RemoteConfigsManager and counts its
// OnInitialized events from then on. The tests move time forward and check when the file is read,
// that a changed file is read again, and that a missing one leaves the manager uninitialised. The
// last test restarts the game to check who counts as a new player.
class RemoteConfigsInGameTest : public RealSceneTest {
 protected:
  void SetUp() override {
    RealSceneTest::SetUp();
    // An ASSERT, because the next line dereferences the instance.
    ASSERT_TRUE(StepHearingUntil([] { return RemoteConfigsManager::instance() != nullptr; }));
    RemoteConfigsManager::instance()->OnInitialized.Subscribe([this] { ++initializations; });
  }

  static void WriteConfigs(const std::string& content) {
    const fs::path file = engine::StoredSettings::file().parent_path() / sim::RemoteConfigsFile::FILE_NAME;
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the next frame can read it. Truncating keeps a shorter content from leaving a tail of
    // the old one.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
  }

  int initializations = 0;
};

TEST_F(RemoteConfigsInGameTest, TheFileArrivesAfterTheDelayAndAgainWhenItChanges) {
  WriteConfigs("{AdsInterval=45; AB_BG=Textures;}");
  const RemoteConfigsManager& remote = *RemoteConfigsManager::instance();
  StepHearingSeconds(assets->services.remoteConfigsDelay * 0.5);
  EXPECT_FALSE(remote.initialized()) << "not before the delay";

  // Adds up to one and a half times the delay since the file was written.
  StepHearingSeconds(assets->services.remoteConfigsDelay);
  ASSERT_TRUE(remote.initialized());
  EXPECT_EQ(initializations, 1);
  EXPECT_EQ(remote.cachedValues,
            (std::map<std::string, std::string>{{"AdsInterval", "45"}, {"AB_BG", "Textures"}}));
  EXPECT_EQ(log.Count("stringValue = AdsInterval=45; AB_BG=Textures;"), 1);

  WriteConfigs("{AdsInterval=30;}");
  StepHearingSeconds(1.5);
  EXPECT_EQ(initializations, 2);
  EXPECT_EQ(remote.GetValueAsInt("AdsInterval"), 30);
  // The new file has no AB_BG, so its old value must be gone: an update replaces the values and
  // does not merge them.
  EXPECT_FALSE(remote.HasValue("AB_BG"));
}

TEST_F(RemoteConfigsInGameTest, WithoutTheFileTheyNeverArrive) {
  // The extra 3 s leave time for a late or repeated look for the file.
  StepHearingSeconds(assets->services.remoteConfigsDelay + 3.0);
  EXPECT_FALSE(RemoteConfigsManager::instance()->initialized());
  EXPECT_EQ(initializations, 0);
}

TEST_F(RemoteConfigsInGameTest, TheFirstLaunchIsANewPlayersAndTheNextIsNot) {
  EXPECT_TRUE(ABTestManager::IsNewPlayer());
  RestartGame();
  ASSERT_TRUE(StepHearingUntil([] { return ABTestManager::instance() != nullptr; }));
  EXPECT_FALSE(ABTestManager::IsNewPlayer());
}

}  // namespace
}  // namespace game::scenes::testing
