// AnimationAssetError: one problem in an animation file, told the way its
// author fixes it: which file, which field, what was expected and found.
// AnimationLoadResult: a loaded asset, or every problem that kept it from loading.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimationAssetError {
  std::string file;
  std::string field;  // e.g. "states[1].transitions[0].to"; empty when the whole file is at fault
  std::string message;

  // "file: field: message", or "file: message" without a field.
  std::string ToString() const;

  friend bool operator==(const AnimationAssetError&, const AnimationAssetError&) = default;
};

// Every error on a line of its own.
std::string JoinErrors(const std::vector<AnimationAssetError>& errors);

template <typename Asset>
struct AnimationLoadResult {
  std::shared_ptr<const Asset> asset;  // null exactly when there are errors
  std::vector<AnimationAssetError> errors;

  bool ok() const { return asset != nullptr; }
};

}  // namespace engine
