// AnimatorStateInfo: where an animator stands in one state, as state
// behaviours and the game read it.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  std::string_view name;  // the controller's own string, valid while the animator keeps that controller
  std::size_t index = 0;  // in the controller's states
  // Passes of the clip played so far: 0.5 halfway through the first, 2.25 a
  // quarter into the third. It goes on growing after a clip that does not loop ends.
  float normalizedTime = 0.0f;
  float length = 1.0f;  // seconds of the clip; 1 for a state without one
  float speed = 1.0f;   // the state's own speed
  bool loop = false;

  bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
