// AnimationAssetLoader: clips, controllers and override controllers from
// their JSON files (the formats are described in assets/animations/README.md).
//
// A file that cannot be read, is malformed, or holds anything unexpected
// gives no asset and a list of errors, each naming the file, the field and
// what was expected. Paths inside a file are relative to that file's folder.
// A loader keeps what it loaded: the same file asked for twice (directly or
// through the controllers that name it) gives the same shared asset.
//
// State behaviours and component properties are checked against their
// registries, so register the game's types before loading.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_asset_error.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_override_controller.h"

namespace engine {

class JsonReader;

class AnimationAssetLoader {
 public:
  AnimationLoadResult<AnimationClip> LoadAnimationClip(const std::filesystem::path& file);
  AnimationLoadResult<AnimatorController> LoadAnimatorController(const std::filesystem::path& file);
  AnimationLoadResult<AnimatorOverrideController> LoadAnimatorOverrideController(const std::filesystem::path& file);
  // Either kind of controller, told apart by the file: an override controller
  // names the "controller" it overrides.
  AnimationLoadResult<RuntimeAnimatorController> LoadRuntimeAnimatorController(const std::filesystem::path& file);

 private:
  using Errors = std::vector<AnimationAssetError>;

  // Each gives the asset kept from an earlier load, or loads it, recording
  // its faults (and those of the files it names) in `errors`.
  std::shared_ptr<const AnimationClip> Clip(const std::filesystem::path& file, Errors& errors);
  std::shared_ptr<const AnimatorController> Controller(const std::filesystem::path& file, Errors& errors);
  std::shared_ptr<const AnimatorOverrideController> Override(const std::filesystem::path& file, Errors& errors);
  std::shared_ptr<const AnimatorController> ControllerFrom(const JsonReader& json,
                                                           const std::filesystem::path& file, Errors& errors);
  std::shared_ptr<const AnimatorOverrideController> OverrideFrom(const JsonReader& json,
                                                                 const std::filesystem::path& file, Errors& errors);

  std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
  std::map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
  std::map<std::string, std::shared_ptr<const AnimatorOverrideController>> overrides_;
};

}  // namespace engine
