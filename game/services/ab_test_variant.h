// ABTestVariant: one variant of an A/B test — its name, its relative chance
// in the random draw, and what to do when the player gets it.
#pragma once

#include <functional>
#include <string>

namespace game {

struct ABTestVariant {
  std::string name;
  float weight = 1.0f;
  std::function<void()> onVariantSelected;  // may be empty
};

}  // namespace game
