// AnimationEvent: a moment in a clip at which an operation is called by name
// on the components of the animator's object, with optional parameters.
#pragma once

#include <string>

namespace engine {

struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip
  std::string operation;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};

}  // namespace engine
