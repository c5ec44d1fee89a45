// RandomExhaustString: a RandomExhaust of strings, each its own id.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/random_exhaust.h"

namespace game {

// Adds no state or behaviour to RandomExhaust<std::string>: the constructors only forward to the
// base. Lists and keys are taken by value and moved on, so a caller that moves its own list in
// copies no string here.
class RandomExhaustString : public RandomExhaust<std::string> {
 public:
  RandomExhaustString() = default;
  RandomExhaustString(std::vector<std::string> elements, int exclusionCount, std::string key, int maxSaved)
      : RandomExhaust(std::move(elements), exclusionCount, std::move(key), maxSaved) {}
  RandomExhaustString(std::vector<std::string> elements, ExclusionMode mode, int exclusionCount, std::string key,
                      int maxSaved)
      : RandomExhaust(std::move(elements), mode, exclusionCount, std::move(key), maxSaved) {}
};

}  // namespace game
