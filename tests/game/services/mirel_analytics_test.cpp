// The progression strings a figure is reported under: its level from 1 with
// at least three digits, its sub-level from 1.
#include "game/services/mirel_analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(MirelAnalyticsTest, WritesTheLevelFromOneWithAtLeastThreeDigits) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "Level-001"}, {9, "Level-010"}, {98, "Level-099"}, {99, "Level-100"}, {1233, "Level-1234"},
  };
  for (const auto& [index, text] : cases) EXPECT_EQ(MirelAnalytics::LevelString(index), text) << index;
}

TEST(MirelAnalyticsTest, WritesTheSubLevelFromOneAsAPlainNumber) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "SubLevel-1"}, {1, "SubLevel-2"}, {9, "SubLevel-10"}, {120, "SubLevel-121"},
  };
  for (const auto& [index, text] : cases) EXPECT_EQ(MirelAnalytics::SubLevelString(index), text) << index;
}

}  // namespace
}  // namespace game
