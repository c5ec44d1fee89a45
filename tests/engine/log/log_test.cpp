/*
 * Exercises the log functions by writing lines while a LogCapture is alive and comparing what it
 * recorded with the expected text and level. The tables hold callables rather than finished
 * strings, so a call runs only once the capture for its row exists. An open log file outlives the
 * call that opened it, so the LogTest fixture resets the log after each test and no test writes
 * into a file left by another. The file tests go through a temporary folder and read the text back
 * from disk.
 */
#include "engine/log/log.h"

#include "engine/log/log_capture.h"
#include "tests/support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

class LogTest : public ::testing::Test {
 protected:
  // GoogleTest runs this even when an assertion has ended the test early, so the reset does not
  // depend on the test reaching its last line.
  void TearDown() override { log::Reset(); }
};

// A file that cannot be opened gives an empty string, so a check for expected text fails instead
// of crashing.
std::string ReadText(const fs::path& file) {
  std::ifstream stream(file);
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

struct FormatCase {
  std::function<void()> write;
  std::string expected;
};

TEST_F(LogTest, PositionalPlaceholdersTakeTheirArguments) {
  // 0.125 is exact in binary, so two decimals is a true tie and goes to the even digit, 0.12.
  // Doubled braces become single ones even in a call without arguments.
  const std::vector<FormatCase> cases = {
      {[] { log::Info("Differences: {0}", 12); }, "Differences: 12"},
      {[] { log::Info("{0}-{1}", "pack", 3); }, "pack-3"},
      {[] { log::Info("{1} before {0}", "second", "first"); }, "first before second"},
      {[] { log::Info("{0}{0}{0}", 'x'); }, "xxx"},
      {[] { log::Info("{0:.2f}", 0.125); }, "0.12"},
      {[] { log::Info("{{0}} is literal"); }, "{0} is literal"},
      {[] { log::Info("no placeholders"); }, "no placeholders"},
      {[] { log::Info("{0}", std::string("a string")); }, "a string"},
  };
  for (const FormatCase& c : cases) {
    // A new capture per row lets ElementsAre also prove that the call wrote exactly one line.
    const LogCapture capture;
    c.write();
    EXPECT_THAT(capture.messages(), ::testing::ElementsAre(c.expected));
  }
}

TEST_F(LogTest, EachFunctionWritesAtItsLevel) {
  const LogCapture capture;
  log::Info("told {0}", 1);
  log::Warning("told {0}", 2);
  log::Error("told {0}", 3);
  EXPECT_THAT(capture.lines(), ::testing::ElementsAre(log::Line{log::Level::Info, "told 1"},
                                                      log::Line{log::Level::Warning, "told 2"},
                                                      log::Line{log::Level::Error, "told 3"}));
}

struct MalformedCase {
  const char* format;
  std::function<void(const char* format)> write;
};

TEST_F(LogTest, MalformedFormatIsWrittenRawAtErrorLevelAndNeverThrows) {
  // The rows fail for different reasons: an unclosed brace, an index with no argument, a lone
  // closing brace, a number format given text, and automatic mixed with numbered placeholders. The
  // Warning row shows that the level becomes Error whichever function was called.
  const std::vector<MalformedCase> cases = {
      {"unclosed {0", [](const char* format) { log::Info(format, 1); }},
      {"missing {1}", [](const char* format) { log::Warning(format, 1); }},
      {"stray } brace", [](const char* format) { log::Info(format); }},
      {"{0:d} is no number", [](const char* format) { log::Info(format, "text"); }},
      {"{} mixed with {1}", [](const char* format) { log::Info(format, 1, 2); }},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.format);
    const LogCapture capture;
    EXPECT_NO_THROW(c.write(c.format));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(log::Level::Error, c.format));
  }
}

TEST_F(LogTest, CaptureRecordsOnlyWhileAlive) {
  // The inner capture must not take lines away from the outer one, which sees all three.
  const LogCapture outer;
  log::Info("before");
  {
    const LogCapture inner;
    log::Info("during");
    EXPECT_THAT(inner.messages(), ::testing::ElementsAre("during"));
  }
  log::Info("after");
  EXPECT_THAT(outer.messages(), ::testing::ElementsAre("before", "during", "after"));
}

TEST_F(LogTest, CaptureFindsLinesByLevelAndText) {
  const LogCapture capture;
  log::Warning("figure {0} has no pose", "crane");
  log::Error("figure {0} has no pose", "fox");
  log::Info("loaded");

  EXPECT_TRUE(capture.Contains(log::Level::Warning, "crane"));
  EXPECT_FALSE(capture.Contains(log::Level::Error, "crane"));
  EXPECT_TRUE(capture.Contains(log::Level::Error, "fox"));
  EXPECT_EQ(capture.Count("has no pose"), 2);
  EXPECT_EQ(capture.Count("loaded"), 1);
  EXPECT_EQ(capture.Count("missing"), 0);
}

TEST_F(LogTest, FileGetsEveryLineUntilReset) {
  const testing::TemporaryFolder folder;
  // The test does not create the logs folder itself, so OpenFile has to.
  const fs::path file = folder / "logs" / "kagee.log";
  const LogCapture quiet;

  log::OpenFile(file);
  log::Info("started {0}", 1);
  log::Warning("low on {0}", "memory");
  // Resetting before the read closes the file, so its buffered text has reached the disk.
  log::Reset();
  log::Error("after the file closed");

  const std::string text = ReadText(file);
  EXPECT_THAT(text, ::testing::HasSubstr("[info] started 1"));
  EXPECT_THAT(text, ::testing::HasSubstr("[warning] low on memory"));
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("after the file closed")));
}

TEST_F(LogTest, FileThatCannotBeOpenedIsReportedAndLoggingGoesOn) {
  const testing::TemporaryFolder folder;
  const LogCapture capture;

  log::OpenFile(folder.path());  // a folder, not a file

  EXPECT_TRUE(capture.Contains(log::Level::Error, folder.path().string()));
  log::Info("still logging");
  EXPECT_TRUE(capture.Contains(log::Level::Info, "still logging"));
}

}  // namespace
}  // namespace engine
