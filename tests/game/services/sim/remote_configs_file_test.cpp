// The desktop's remote configs: remote-configs.txt is first read once the
// delay has passed, then looked at once a second and read again only when it
// changed; without the file the configs are never ready.
#include "game/services/sim/remote_configs_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace game::sim {
namespace {

namespace fs = std::filesystem;

class RemoteConfigsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder_); }

  void Write(const std::string& content) const {
    std::ofstream(folder_ / RemoteConfigsFile::FILE_NAME, std::ios::binary | std::ios::trunc) << content;
  }

  const engine::testing::TemporaryFolder temporary_;
  const fs::path folder_ = temporary_ / "data";
};

TEST_F(RemoteConfigsFileTest, IsReadOnceTheDelayHasPassedFromTheFirstPoll) {
  Write("{AdsInterval=45;}");
  RemoteConfigsFile configs(folder_, 2.0);
  EXPECT_FALSE(configs.Poll(10.0));
  EXPECT_FALSE(configs.Poll(11.99));
  EXPECT_FALSE(configs.ready());
  EXPECT_TRUE(configs.Poll(12.0));
  EXPECT_TRUE(configs.ready());
  EXPECT_EQ(configs.content(), "{AdsInterval=45;}");
}

TEST_F(RemoteConfigsFileTest, TheContentIsTheBracketedStringWithoutTheLineEndsAroundIt) {
  // As an editor saves it: the brackets must stay the content's first and
  // last characters, or the closing one is read as a piece of the configs.
  Write("\r\n{AdsInterval=45; AB_BG=Textures;}\n\n");
  RemoteConfigsFile configs(folder_, 0.0);
  ASSERT_TRUE(configs.Poll(0.0));
  EXPECT_EQ(configs.content(), "{AdsInterval=45; AB_BG=Textures;}");
}

TEST_F(RemoteConfigsFileTest, IsReadAgainOnlyWhenItChangedLookingOnceASecond) {
  Write("{a=1;}");
  RemoteConfigsFile configs(folder_, 0.0);
  ASSERT_TRUE(configs.Poll(0.0));
  EXPECT_FALSE(configs.Poll(1.0)) << "unchanged";
  Write("{a=22;}");
  EXPECT_FALSE(configs.Poll(1.5)) << "not a second since the last look";
  EXPECT_TRUE(configs.Poll(2.0));
  EXPECT_EQ(configs.content(), "{a=22;}");
  EXPECT_FALSE(configs.Poll(3.0));
}

TEST_F(RemoteConfigsFileTest, WithoutTheFileIsNeverReadyAndBecomesReadyWhenItAppears) {
  RemoteConfigsFile configs(folder_, 0.0);
  for (double now = 0.0; now < 5.0; now += 0.5) EXPECT_FALSE(configs.Poll(now));
  EXPECT_FALSE(configs.ready());
  Write("{}");
  EXPECT_TRUE(configs.Poll(5.0));
  EXPECT_TRUE(configs.ready());
}

TEST_F(RemoteConfigsFileTest, KeepsWhatItReadWhenTheFileGoesAway) {
  Write("{a=1;}");
  RemoteConfigsFile configs(folder_, 0.0);
  ASSERT_TRUE(configs.Poll(0.0));
  fs::remove(folder_ / RemoteConfigsFile::FILE_NAME);
  EXPECT_FALSE(configs.Poll(1.0));
  EXPECT_TRUE(configs.ready());
  EXPECT_EQ(configs.content(), "{a=1;}");
}

TEST_F(RemoteConfigsFileTest, AFolderInThePlaceOfTheFileIsReportedOnceAndNeverReady) {
  const engine::LogCapture log;
  fs::create_directories(folder_ / RemoteConfigsFile::FILE_NAME);
  RemoteConfigsFile configs(folder_, 0.0);
  for (double now = 0.0; now < 3.0; now += 1.0) EXPECT_FALSE(configs.Poll(now));
  EXPECT_FALSE(configs.ready());
  EXPECT_EQ(log.Count(RemoteConfigsFile::FILE_NAME), 1);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "folder"));
}

TEST_F(RemoteConfigsFileTest, WithNoDataFolderIsNeverReady) {
  RemoteConfigsFile configs(std::nullopt, 0.0);
  EXPECT_FALSE(configs.Poll(100.0));
  EXPECT_FALSE(configs.ready());
}

}  // namespace
}  // namespace game::sim
