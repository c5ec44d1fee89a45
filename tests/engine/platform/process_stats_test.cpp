// What the running process says of itself: a start in the past, a peak
// memory that counts what it has touched, and the executable it runs from.
#include "engine/platform/process_stats.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

namespace engine {
namespace {

TEST(ProcessStatsTest, TheProcessStartedInThePast) {
  const std::optional<double> first = MillisecondsSinceProcessStart();
  ASSERT_TRUE(first.has_value());
  EXPECT_GE(*first, 0.0);
  const std::optional<double> second = MillisecondsSinceProcessStart();
  ASSERT_TRUE(second.has_value());
  EXPECT_GE(*second, *first);
}

TEST(ProcessStatsTest, ThePeakCountsMemoryTouched) {
  constexpr std::size_t kTouched = 64 * 1000 * 1000;
  {
    const auto block = std::make_unique<char[]>(kTouched);
    std::memset(block.get(), 1, kTouched);
    EXPECT_NE(block[kTouched - 1], 0);  // keeps the writes
  }
  const std::optional<double> peak = PeakResidentMegabytes();
  ASSERT_TRUE(peak.has_value());
  EXPECT_GE(*peak, 64.0);
}

TEST(ProcessStatsTest, TheExecutableIsThisTestProgram) {
  const std::optional<std::filesystem::path> executable = ExecutablePath();
  ASSERT_TRUE(executable.has_value());
  EXPECT_TRUE(executable->is_absolute());
  EXPECT_EQ(executable->filename(), "engine_tests");
}

}  // namespace
}  // namespace engine
