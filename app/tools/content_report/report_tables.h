// The content report's table, one row per figure in the order of play: as
// Markdown to read and as CSV to chart, with the circles' travel in pixels
// of the game's screen and the bot's time in game seconds.
#pragma once

#include <string>
#include <vector>

#include "app/tools/content_report/report_row.h"

namespace tools {

// The screen the travel is measured on, for the table's heading.
struct ScreenSize {
  int width = 0;
  int height = 0;
};

std::string MarkdownReport(const std::vector<ReportRow>& rows, ScreenSize screen, int packCount);

// A header line, then one line per figure; a column per finger of both
// hands (left.thumb … right.pinkie), empty where the finger is not
// controllable; the seconds empty for a figure the bot did not play.
std::string CsvReport(const std::vector<ReportRow>& rows);

}  // namespace tools
