/*
 * Words a finger and the bot's result for the report's tables.
 */
#include "app/tools/content_report/report_row.h"

#include <fmt/format.h>

#include "app/tools/figure_baker/figure_recipe.h"

namespace tools {

std::string FingerName(const FingerTravel& finger) {
  // The enum's value is the index, so kFingerKeys must list the fingers in the enum's order.
  return fmt::format("{0}.{1}", finger.hand == game::HandSide::Left ? "left" : "right",
                     kFingerKeys[static_cast<std::size_t>(finger.finger)]);
}

std::string BotOutcome(const ReportRow& row) {
  if (!row.result) return "not played";
  if (!row.result->solved) return fmt::format("not solved (rate {0:.3f})", row.result->rate);
  return fmt::format("{0:.1f} s", row.result->seconds);
}

}  // namespace tools
