// The report's CSV: each finger's travel lands in its own hand's and
// finger's column, and the bot's outcome says solved, not solved or not
// played, with no seconds for a figure the run never reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tools/content_report/report_tables.h"

namespace tools {
namespace {

using game::Finger;
using game::HandSide;

// Sets just the four fields the report reads back in these tests. A row for a figure the bot never
// tried carries std::nullopt instead of a result with solved false, and that is what tells "not
// played" from "not solved".
game::scenes::AutoplayBot::FigureResult Played(const std::string& figure, float rate, double seconds, bool solved) {
  game::scenes::AutoplayBot::FigureResult result;
  result.figure = figure;
  result.rate = rate;
  result.seconds = seconds;
  result.solved = solved;
  return result;
}

TEST(ReportTablesTest, TheCsvPutsEachFingerInItsColumnAndSaysHowTheBotFared) {
  std::vector<ReportRow> rows(3);
  // 40.04 is there for the rounding: the cell shows 40.0, and the travel of 40.04 + 12.5 = 52.54
  // shows as 52.5.
  rows[0] = {1, "garden", engine::Color::green, "dog", "dog_2",
             {{HandSide::Left, Finger::Thumb, 40.04f}, {HandSide::Right, Finger::Pinkie, 12.5f}},
             Played("dog_2", 1.0f, 3.0, true)};
  rows[1] = {2, "wild", engine::Color::blue, "owl", "owl_1", {{HandSide::Right, Finger::Index, 20.0f}},
             Played("owl_1", 0.5f, 9.25, false)};
  // With no result, bot_seconds and bot_rate stay empty rather than becoming 0.
  rows[2] = {3, "wild", engine::Color::blue, "owl", "owl_2", {{HandSide::Left, Finger::Ring, 7.0f}}, std::nullopt};

  const std::string csv = CsvReport(rows);
  // The whole text is compared, so a moved column or a lost comma fails. Ten finger columns follow
  // the count: in row 2, six empty cells (five left fingers and right.thumb) come before
  // right.index.
  EXPECT_EQ(csv,
            "number,pack,subject,figure,fingers,left.thumb,left.index,left.middle,left.ring,left.pinkie,right.thumb,"
            "right.index,right.middle,right.ring,right.pinkie,travel,bot_seconds,bot_rate,outcome\n"
            "1,garden,dog,dog_2,2,40.0,,,,,,,,,12.5,52.5,3.00,1.000,solved\n"
            "2,wild,owl,owl_1,1,,,,,,,20.0,,,,20.0,9.25,0.500,not solved\n"
            "3,wild,owl,owl_2,1,,,,7.0,,,,,,,7.0,,,not played\n");
}

TEST(ReportTablesTest, TheMarkdownMarksEveryFigureTheBotDidNotSolve) {
  std::vector<ReportRow> rows(2);
  rows[0] = {1, "wild", engine::Color::blue, "owl", "owl_1", {{HandSide::Right, Finger::Index, 20.0f}},
             Played("owl_1", 0.5f, 9.25, false)};
  rows[1] = {2, "wild", engine::Color::blue, "owl", "owl_2", {{HandSide::Left, Finger::Ring, 7.0f}}, std::nullopt};
  const std::string markdown = MarkdownReport(rows, {540, 960}, 1);
  // The fragment runs to the line break, which pins the outcome as the last cell. The rest of the
  // report is free to change.
  EXPECT_NE(markdown.find("| 1 | wild | owl | owl_1 | 1 | right.index 20 | 20 | **not solved (rate 0.500)** |\n"),
            std::string::npos)
      << markdown;
  EXPECT_NE(markdown.find("| 2 | wild | owl | owl_2 | 1 | left.ring 7 | 7 | **not played** |\n"), std::string::npos)
      << markdown;
  EXPECT_NE(markdown.find("540 × 960 screen"), std::string::npos);
}

}  // namespace
}  // namespace tools
