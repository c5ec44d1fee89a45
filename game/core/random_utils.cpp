/*
 * Draws distinct integers by rejection: it first checks that the interval can supply enough, then
 * draws until that many new ones have turned up.
 */
#include "game/core/random_utils.h"

#include <cstdint>

#include "engine/log/log.h"

namespace game {

std::optional<std::vector<int>> RandomUtils::RandomDifferentValues(int nbValues, int min, int max) {
  // In 64 bits, so that a wide interval cannot overflow into a small one.
  if (static_cast<std::int64_t>(max) - min < nbValues) {
    engine::log::Error("Calling RandomList with an interval smaller than the number of different elements expected");
    return std::nullopt;
  }
  std::vector<int> values;
  std::unordered_set<int> seen;
  // Ends only because of the check above: for [3, 6) and nbValues 3, 6 - 3 = 3 passes, and draws
  // repeat until 3, 4 and 5 have all come up.
  while (std::ssize(values) < nbValues) {
    const int value = engine::Random::Range(min, max);
    if (seen.insert(value).second) values.push_back(value);
  }
  return values;
}

void RandomUtils::ReportListTooSmall() {
  engine::log::Error("Calling RandomList with a list smaller than the number of different elements expected");
}

}  // namespace game
