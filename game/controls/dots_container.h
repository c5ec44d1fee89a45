// DotsContainer: the row of dots above the play area, one per sub-level of
// the current level. Passed sub-levels show the active colour, the others
// the inactive one, and the sub-level being played carries a highlight.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace game {

class Dot;
class ShadowFigure;

class DotsContainer : public engine::Behaviour {
 public:
  // ---- Settings (set by the scene) --------------------------------------------
  std::vector<Dot*> dots;  // one per sub-level, in order
  // The dots below copy these when they are created.
  engine::Color colorActive{0.25f, 0.9f, 0.1f, 1.0f};  // a passed sub-level
  engine::Color colorInactive = engine::Color::white;  // a sub-level not yet passed

  // The game manager's figure listener: lights the dots for its current sub-level.
  void OnInitFigure(ShadowFigure* figure);

 protected:
  void Awake() override;
};

}  // namespace game
