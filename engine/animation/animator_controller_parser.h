// AnimatorControllerParser: an AnimatorController from the JSON of a
// controller file (the format is described in assets/animations/README.md),
// or nothing, with every fault recorded in the reader's errors. The clips the
// states name are loaded through `loadClip`, which records its own faults.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/data/json_reader.h"
#include "engine/animation/animator_controller.h"

namespace engine {

class AnimatorControllerParser {
 public:
  // Loads the clip file that field `key` of `json` names; null (with the
  // fault recorded) when it cannot.
  using ClipLoader =
      std::function<std::shared_ptr<const AnimationClip>(const JsonReader& json, std::string_view key)>;

  // `defaultName` names the controller when the file gives no "name".
  static std::shared_ptr<const AnimatorController> Parse(const JsonReader& json, std::string defaultName,
                                                         const ClipLoader& loadClip);
};

}  // namespace engine
