// ShadowProjectorComponent: the base of the parts of a projector panel (the
// shadow image, the figure outline). Parts answer for sub-level 0, the
// subject's final figure.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class ShadowProjectorComponent : public engine::Behaviour {
 public:
  ~ShadowProjectorComponent() override;

  int subLevelIndex() const { return 0; }

 protected:
  ShadowProjectorComponent() = default;
};

}  // namespace game
