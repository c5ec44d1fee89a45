// The start time read from a /proc stat line, whatever the program's name
// holds, and nothing from a line that is cut short or malformed.
#include "engine/platform/linux/proc_stat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// The fields after the name up to the start time (3 to 21), then the start
// time, then a few that follow it.
std::string StatLine(const std::string& name, const std::string& startTime = "4242") {
  return "1234 (" + name + ") S 1 1234 1234 0 -1 4194560 100 0 0 0 5 2 0 0 20 0 1 0 " + startTime +
         " 12345678 300 18446744073709551615\n";
}

TEST(ProcStatTest, FindsTheStartTimeWhateverTheNameHolds) {
  const char* names[] = {"kagee", "my game", "a) b (c", "))", "", "kagee 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"};
  for (const char* name : names) EXPECT_EQ(ProcessStartTicks(StatLine(name)), 4242ULL) << "name '" << name << "'";
}

TEST(ProcStatTest, RefusesALineWithoutAStartTime) {
  const std::string full = StatLine("kagee");
  const std::string lines[] = {
      "",
      "1234 kagee S 1",                            // no brackets round the name
      full.substr(0, full.find(" 4242")),          // cut before the start time
      "1234 (kagee) S 1 2 3",                      // cut early
      StatLine("kagee", "soon"),                   // not a number
      StatLine("kagee", "-1"),                     // not a tick count
      StatLine("kagee", "99999999999999999999999"),  // beyond any tick count
  };
  for (const std::string& line : lines) EXPECT_EQ(ProcessStartTicks(line), std::nullopt) << "line '" << line << "'";
}

}  // namespace
}  // namespace engine
