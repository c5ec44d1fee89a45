// AnimationAssetError: one problem in an animation file, told the way its
// author fixes it (the engine's one DataError: file, field, what was expected).
// AnimationLoadResult: a loaded asset, or every problem that kept it from loading.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/data_error.h"

namespace engine {

using AnimationAssetError = DataError;

template <typename Asset>
struct AnimationLoadResult {
  std::shared_ptr<const Asset> asset;  // null exactly when there are errors
  std::vector<AnimationAssetError> errors;

  bool ok() const { return asset != nullptr; }
};

}  // namespace engine
