// AnimationClipParser: an AnimationClip from the JSON of a clip file (the
// format is described in assets/animations/README.md), or nothing, with
// every fault recorded in the reader's errors.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/data/json_reader.h"

namespace engine {

class AnimationClipParser {
 public:
  // `defaultName` names the clip when the file gives no "name".
  static std::shared_ptr<const AnimationClip> Parse(const JsonReader& json, std::string defaultName);
};

}  // namespace engine
