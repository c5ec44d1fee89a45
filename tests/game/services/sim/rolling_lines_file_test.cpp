// RollingLinesFile: every line is on disk as soon as it is appended, and the
// file never grows past its limit: before a line would take it over, the file
// moves to its ".1" sibling, replacing the older one.
#include "game/services/sim/rolling_lines_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/log_capture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/text_lines.h"

namespace game::sim {
namespace {

namespace fs = std::filesystem;

using engine::testing::LinesOf;

class RollingLinesFileTest : public ::testing::Test {
 protected:
  // Not made yet: the stand-in makes its own folder.
  const engine::testing::TemporaryFolder temporary_;
  const fs::path folder_ = temporary_ / "data";
  const fs::path file_ = folder_ / "deeper" / "analytics.jsonl";
};

TEST_F(RollingLinesFileTest, EachLineIsOnDiskAsSoonAsItIsAppended) {
  RollingLinesFile lines(file_, 1000);
  ASSERT_TRUE(lines.Append("one"));
  EXPECT_EQ(LinesOf(file_), std::vector<std::string>{"one"}) << "the folder is made and the line flushed";
  ASSERT_TRUE(lines.Append("two"));
  EXPECT_EQ(LinesOf(file_), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(lines.rolledFile(), folder_ / "deeper" / "analytics.1.jsonl");
}

TEST_F(RollingLinesFileTest, RollsBeforeALineWouldPassTheLimitKeepingOneOlderFile) {
  // Lines of 9 bytes with their newline: two fit into 20, a third does not.
  RollingLinesFile lines(file_, 20);
  for (const char* line : {"line-0001", "line-0002", "line-0003", "line-0004", "line-0005"})
    ASSERT_TRUE(lines.Append(line));
  EXPECT_EQ(LinesOf(file_), std::vector<std::string>{"line-0005"});
  EXPECT_EQ(LinesOf(lines.rolledFile()), (std::vector<std::string>{"line-0003", "line-0004"}));
  EXPECT_LE(fs::file_size(file_), 20u);
}

TEST_F(RollingLinesFileTest, CountsWhatAnEarlierRunLeftInTheFile) {
  fs::create_directories(file_.parent_path());
  std::ofstream(file_) << "earlier-1\n";
  RollingLinesFile lines(file_, 20);
  ASSERT_TRUE(lines.Append("later-001"));
  ASSERT_TRUE(lines.Append("later-002"));
  EXPECT_EQ(LinesOf(file_), std::vector<std::string>{"later-002"});
  EXPECT_EQ(LinesOf(lines.rolledFile()), (std::vector<std::string>{"earlier-1", "later-001"}));
}

TEST_F(RollingLinesFileTest, ALineLongerThanTheLimitStillGoesIntoAFileOfItsOwn) {
  RollingLinesFile lines(file_, 4);
  ASSERT_TRUE(lines.Append("short"));
  ASSERT_TRUE(lines.Append("much longer"));
  EXPECT_EQ(LinesOf(file_), std::vector<std::string>{"much longer"});
  EXPECT_EQ(LinesOf(lines.rolledFile()), std::vector<std::string>{"short"});
}

TEST_F(RollingLinesFileTest, AFileThatCannotBeWrittenIsReportedAndRefused) {
  fs::create_directories(file_);  // a folder where the file belongs
  const engine::LogCapture log;
  RollingLinesFile lines(file_, 1000);
  EXPECT_FALSE(lines.Append("lost"));
  EXPECT_FALSE(lines.Append("lost too"));
  EXPECT_EQ(log.Count(file_.string()), 1) << "told once, not on every line";
}

}  // namespace
}  // namespace game::sim
