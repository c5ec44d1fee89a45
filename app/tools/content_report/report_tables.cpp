/*
 * Builds both tables as strings from the same rows, in the order given; writing them to disk is
 * left to the caller. The Markdown table joins a figure's fingers into one cell for reading, while
 * the CSV gives each finger a fixed column, so its rows line up whichever fingers a figure uses.
 */
#include "app/tools/content_report/report_tables.h"

#include <optional>

#include <fmt/format.h>

#include "app/tools/figure_baker/figure_recipe.h"

namespace tools {

namespace {

// Leaves the rate out, unlike BotOutcome, because the CSV has a column for it.
std::string Outcome(const ReportRow& row) {
  if (!row.result) return "not played";
  return row.result->solved ? "solved" : "not solved";
}

// Nothing found is kept apart from a travel of 0: the first leaves the CSV field empty, the second
// prints 0.0.
std::optional<float> TravelOf(const ReportRow& row, game::HandSide hand, int finger) {
  for (const FingerTravel& travel : row.travel)
    if (travel.hand == hand && static_cast<int>(travel.finger) == finger) return travel.pixels;
  return std::nullopt;
}

}  // namespace

std::string MarkdownReport(const std::vector<ReportRow>& rows, ScreenSize screen, int packCount) {
  std::string out = fmt::format(
      "# The content's difficulty curve\n\n"
      "{0} figures in {1} packs, in the order the game plays them (the bot's run). A circle's travel is in pixels "
      "of the game's {2} × {3} screen, from where the circle starts to its fingertip's target; the bot's time is in "
      "game seconds, from the figure coming in to its finish. The contact sheet `contact_sheet.png` shows each "
      "figure's target (left) and start (right) under the same number.\n\n"
      "| # | pack | subject | figure | fingers | travel per finger (px) | travel (px) | bot |\n"
      "|---:|---|---|---|---:|---|---:|---|\n",
      rows.size(), packCount, screen.width, screen.height);
  for (const ReportRow& row : rows) {
    // Grows to a list such as "left.thumb 12, left.index 30"; the comma is put before each entry
    // but the first.
    std::string perFinger;
    for (const FingerTravel& finger : row.travel)
      perFinger += fmt::format("{0}{1} {2:.0f}", perFinger.empty() ? "" : ", ", FingerName(finger), finger.pixels);
    // Printed in bold below unless the bot solved the figure, so trouble stands out in a long
    // table.
    const std::string outcome = BotOutcome(row);
    out += fmt::format("| {0} | {1} | {2} | {3} | {4} | {5} | {6:.0f} | {7} |\n", row.number, row.pack, row.subject,
                       row.figure, row.travel.size(), perFinger, TotalTravel(row.travel),
                       row.result && row.result->solved ? outcome : fmt::format("**{0}**", outcome));
  }
  return out;
}

std::string CsvReport(const std::vector<ReportRow>& rows) {
  // The header and the rows are built by separate loops. Both must go left hand first and through
  // the fingers in the same order, or values land under the wrong names.
  std::string out = "number,pack,subject,figure,fingers";
  for (const char* hand : {"left", "right"})
    for (const std::string_view finger : kFingerKeys) out += fmt::format(",{0}.{1}", hand, finger);
  out += ",travel,bot_seconds,bot_rate,outcome\n";
  for (const ReportRow& row : rows) {
    out += fmt::format("{0},{1},{2},{3},{4}", row.number, row.pack, row.subject, row.figure, row.travel.size());
    for (const game::HandSide hand : {game::HandSide::Left, game::HandSide::Right}) {
      for (int finger = 0; finger < game::kFingerCount; ++finger) {
        const std::optional<float> travel = TravelOf(row, hand, finger);
        // The comma is written even without a value, to hold the column's place.
        out += travel ? fmt::format(",{0:.1f}", *travel) : std::string(",");
      }
    }
    out += fmt::format(",{0:.1f}", TotalTravel(row.travel));
    // An unsolved play still gives its seconds and rate. An unplayed figure gets two bare commas,
    // one for each of those columns, so the outcome stays in the last.
    out += row.result ? fmt::format(",{0:.2f},{1:.3f}", row.result->seconds, row.result->rate) : std::string(",,");
    out += fmt::format(",{0}\n", Outcome(row));
  }
  return out;
}

}  // namespace tools
