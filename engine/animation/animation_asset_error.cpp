/*
 * Renders asset errors as text, leaving out the field when it is empty.
 */
#include "engine/animation/animation_asset_error.h"

#include <fmt/format.h>

namespace engine {

std::string AnimationAssetError::ToString() const {
  if (field.empty()) return fmt::format("{0}: {1}", file, message);
  return fmt::format("{0}: {1}: {2}", file, field, message);
}

std::string JoinErrors(const std::vector<AnimationAssetError>& errors) {
  std::string joined;
  for (const AnimationAssetError& error : errors) {
    // Breaks go only between errors, so an empty list gives an empty string.
    if (!joined.empty()) joined += '\n';
    joined += error.ToString();
  }
  return joined;
}

}  // namespace engine
