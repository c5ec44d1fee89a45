// The autoplay results file: what kagee --autoplay-results writes for each
// figure the bot played reads back as the same figure, and a line or a file
// that is not what it writes is refused with a message naming what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/autoplay_results.h"

namespace app {
namespace {

using Result = game::scenes::AutoplayBot::FigureResult;

// Writes each figure as a line, parses it back and compares the fields. Coins are left out of the
// comparison because the line has no field for them.
TEST(AutoplayResultsTest, ALineReadsBackAsTheFigureItWasWrittenFor) {
  const Result figures[] = {
      {.level = 0, .subject = "bird", .figure = "bird_1", .rate = 1.0f, .seconds = 2.25, .coins = 440, .solved = true},
      {.level = 17, .subject = "wolf", .figure = "wolf_3", .rate = 0.8124f, .seconds = 61.5, .coins = 0,
       .solved = false},
  };
  for (const Result& figure : figures) {
    const std::string line = AutoplayResultLine(figure);
    // The writer ends its line with a newline, while the parser is given the line without one,
    // hence the cut of the last character below.
    ASSERT_TRUE(line.ends_with('\n')) << line;
    std::string error;
    const std::optional<Result> read = ParseAutoplayResultLine(line.substr(0, line.size() - 1), error);
    ASSERT_TRUE(read) << line << error;
    EXPECT_EQ(read->level, figure.level);
    EXPECT_EQ(read->subject, figure.subject);
    EXPECT_EQ(read->figure, figure.figure);
    // The rate is written with three decimals, so it may be off by half of the last one: 0.8124
    // comes back as 0.812.
    EXPECT_NEAR(read->rate, figure.rate, 0.0005f);
    EXPECT_NEAR(read->seconds, figure.seconds, 0.005);
    EXPECT_EQ(read->solved, figure.solved);
  }
  // Pins the exact text, which the round trip alone would not: the seconds are padded to two
  // decimals and an unsolved figure ends in 0.
  EXPECT_EQ(AutoplayResultLine(figures[1]), "17\twolf\twolf_3\t0.812\t61.50\t0\n");
}

TEST(AutoplayResultsTest, ALineThatIsNotAResultIsRefusedSayingWhy) {
  // The first two lines fail on the number of fields, the second because spaces do not separate
  // them. The others have six fields with one of them wrong, so the message must name that field.
  // "2.25s" checks that text after a number is not ignored.
  const struct {
    std::string line;
    std::string error;
  } cases[] = {
      {"0\tbird\tbird_1\t1.000\t2.25",
       "expected 6 fields separated by tabs (level, subject, figure, rate, seconds, solved), found 5"},
      {"0 bird bird_1 1.000 2.25 1",
       "expected 6 fields separated by tabs (level, subject, figure, rate, seconds, solved), found 1"},
      {"first\tbird\tbird_1\t1.000\t2.25\t1", "expected a level, a whole number from 0, found \"first\""},
      {"0\tbird\t\t1.000\t2.25\t1", "expected the names of the subject and the figure, found an empty one"},
      {"0\tbird\tbird_1\t1.5\t2.25\t1", "expected a rate from 0 to 1, found \"1.5\""},
      {"0\tbird\tbird_1\t1.000\t2.25s\t1", "expected the seconds, a number from 0, found \"2.25s\""},
      {"0\tbird\tbird_1\t1.000\t2.25\tyes", "expected solved as 1 or 0, found \"yes\""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseAutoplayResultLine(c.line, error)) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
}

TEST(AutoplayResultsTest, AFileIsReadInOrderAndItsBadLinesAreNamedByNumber) {
  // The process id keeps test processes running at the same time from sharing one file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kagee_autoplay_results_" + std::to_string(::getpid()) + ".tsv");
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // it is read. The middle line has two fields instead of six.
  std::ofstream(file) << AutoplayResultLine({0, "bird", "bird_1", 1.0f, 2.25, 0, true}) << "0\tdog\n"
                      << AutoplayResultLine({1, "dog", "dog_1", 0.5f, 30.0, 0, false});
  std::vector<engine::DataError> errors;
  const std::vector<Result> results = ReadAutoplayResults(file, errors);
  // Removed before the checks, so a failed one leaves no file behind; the last part of the test
  // also needs it gone.
  std::filesystem::remove(file);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].figure, "bird_1");
  EXPECT_EQ(results[1].figure, "dog_1");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, file.string());
  // Lines are counted from 1, and the bad one does not stop the reading of the one after it.
  EXPECT_EQ(errors[0].field, "line 2");

  errors.clear();
  EXPECT_TRUE(ReadAutoplayResults(file, errors).empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message, "cannot open the autoplay results");
}

}  // namespace
}  // namespace app
