// The desktop's analytics service: one JSON object a line in analytics.jsonl,
// in the order sent, only once initialised; rolled at its size limit.
#include "game/services/sim/json_lines_analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/log_capture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/text_lines.h"

namespace game::sim {
namespace {

namespace fs = std::filesystem;
using Status = AnalyticsSdk::ProgressionStatus;

using engine::testing::LinesOf;

// Each test points the service at a folder inside a temporary one, sends events and then compares
// the raw lines of the file, so key order, number format and nulls are pinned exactly. The file is
// read while the service is still alive, so an event has to be on disk once its call returns. The
// paths build on each other: temporary_ must be declared before folder_, and folder_ before file_,
// because members are initialised in that order.
class JsonLinesAnalyticsTest : public ::testing::Test {
 protected:
  // Not made yet: the stand-in makes its own folder.
  const engine::testing::TemporaryFolder temporary_;
  const fs::path folder_ = temporary_ / "data";
  const fs::path file_ = folder_ / JsonLinesAnalytics::FILE_NAME;
};

TEST_F(JsonLinesAnalyticsTest, WritesEachEventAsOneJsonObjectInTheOrderSent) {
  JsonLinesAnalytics analytics(folder_);
  analytics.Initialize();
  analytics.Initialize();  // every user of the service initialises it
  analytics.NewDesignEvent("AB_BG:Colors", 0.0f);
  analytics.NewDesignEvent("Button:PlayPack:Say \"hi\"", 2.5f);
  analytics.NewProgressionEvent(Status::Start, "Level-001", "SubLevel-2", std::nullopt, 0);
  analytics.NewProgressionEvent(Status::Complete, "Level-001", "SubLevel-2", "third", -7);
  // An absent part keeps its key and is written as null, so a progression line has the same six
  // keys whatever was sent.
  analytics.NewProgressionEvent(Status::Undefined, std::nullopt, std::nullopt, std::nullopt, 0);
  EXPECT_EQ(LinesOf(file_),
            (std::vector<std::string>{
                R"({"event":"design","id":"AB_BG:Colors","value":0})",
                R"({"event":"design","id":"Button:PlayPack:Say \"hi\"","value":2.5})",
                R"({"event":"progression","status":"start","progression01":"Level-001","progression02":"SubLevel-2","progression03":null,"score":0})",
                R"({"event":"progression","status":"complete","progression01":"Level-001","progression02":"SubLevel-2","progression03":"third","score":-7})",
                R"({"event":"progression","status":"undefined","progression01":null,"progression02":null,"progression03":null,"score":0})",
            }));
}

TEST_F(JsonLinesAnalyticsTest, DropsWithAWarningWhatIsSentBeforeItIsInitialised) {
  const engine::LogCapture log;
  JsonLinesAnalytics analytics(folder_);
  // The early event is dropped, not queued: after Initialize the file holds the later one alone.
  analytics.NewDesignEvent("Early", 0.0f);
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "before the service was initialised"));
  analytics.Initialize();
  analytics.NewDesignEvent("Later", 0.0f);
  EXPECT_EQ(LinesOf(file_), std::vector<std::string>{R"({"event":"design","id":"Later","value":0})"});
}

TEST_F(JsonLinesAnalyticsTest, RollsTheFileAtItsLimitKeepingTheOlderOne) {
  const std::string line = R"({"event":"design","id":"E","value":0})";
  // The limit is exactly three lines with their newlines: 3 * (37 + 1) = 114 bytes. Three events
  // may fill the file to the last byte; the fourth would pass it, so the three move to the older
  // file and the fourth starts a new one.
  JsonLinesAnalytics analytics(folder_, JsonLinesAnalytics::DEFAULT_REMOTE_CONFIGS_DELAY, 3 * (line.size() + 1));
  analytics.Initialize();
  for (int i = 0; i < 4; ++i) analytics.NewDesignEvent("E", 0.0f);
  EXPECT_EQ(LinesOf(file_), std::vector<std::string>{line});
  EXPECT_EQ(LinesOf(folder_ / "analytics.1.jsonl"), (std::vector<std::string>{line, line, line}));
  EXPECT_EQ(JsonLinesAnalytics::FILE_SIZE_LIMIT, 5u * 1024u * 1024u);
}

TEST_F(JsonLinesAnalyticsTest, WithNoDataFolderKeepsNothing) {
  JsonLinesAnalytics analytics(std::nullopt);
  analytics.Initialize();
  analytics.NewDesignEvent("E", 0.0f);
  EXPECT_FALSE(fs::exists(folder_));
}

}  // namespace
}  // namespace game::sim
