// RandomExhaustInt: a RandomExhaust of integers, known by their decimal form.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/core/random_exhaust.h"

namespace game {

class RandomExhaustInt : public RandomExhaust<int> {
 public:
  RandomExhaustInt() = default;
  RandomExhaustInt(std::vector<int> elements, int exclusionCount, std::string key, int maxSaved)
      : RandomExhaust(std::move(elements), exclusionCount, std::move(key), maxSaved) {}
  RandomExhaustInt(std::vector<int> elements, ExclusionMode mode, int exclusionCount, std::string key, int maxSaved)
      : RandomExhaust(std::move(elements), mode, exclusionCount, std::move(key), maxSaved) {}
  // The integers rangeStart..rangeEnd, both included.
  RandomExhaustInt(int rangeStart, int rangeEnd, ExclusionMode mode, int exclusionCount, std::string key,
                   int maxSaved)
      : RandomExhaust(Range(rangeStart, rangeEnd), mode, exclusionCount, std::move(key), maxSaved) {}

 private:
  static std::vector<int> Range(int first, int last) {
    if (last < first) {
      engine::log::Error("RandomExhaustInt range {0}..{1} ends before it starts; the list is empty", first, last);
      return {};
    }
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(static_cast<std::int64_t>(last) - first + 1));
    // Counted in 64 bits so that a range ending at INT_MAX stops.
    for (std::int64_t value = first; value <= last; ++value) values.push_back(static_cast<int>(value));
    return values;
  }
};

}  // namespace game
