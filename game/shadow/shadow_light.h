// ShadowLight: marks the light that casts the hands' shadow on the wall, so
// other parts of the scene can find it.
#pragma once

#include "engine/core/component.h"

namespace game {

class ShadowLight : public engine::Component {
 public:
  ShadowLight() = default;
  ~ShadowLight() override;
};

}  // namespace game
