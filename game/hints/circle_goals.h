// CircleGoals: the circles in play and where each one belongs: the screen
// point of its fingertip's place in the current figure's target pose, and
// how far the fingertip still is from it (the hand's own pose distance, the
// one the snap tests). The autoplay bot drags circles to these goals; the
// hint ladder points at the farthest one and moves it there.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace game {

class CircleController;
class HandCharacter;
class ShadowFigure;

class CircleGoals {
 public:
  struct Goal {
    CircleController* controller = nullptr;
    HandCharacter* hand = nullptr;
    int finger = 0;                     // its Finger value
    engine::Vector3 target{0.0f};       // hand-local, as the pose has it
    engine::Vector2 screenPoint{0.0f};  // pixels from the bottom-left
    float distance = 0.0f;              // fingertip to target, hand-local metres
  };

  // Every circle shown now (active and enabled) with its goal, left hand
  // first, thumb first; none without hands, a main camera or a figure.
  static std::vector<Goal> Visible(const ShadowFigure* figure);
  // The shown circle whose fingertip is farthest from its target; the first
  // of equals.
  static std::optional<Goal> Farthest(const ShadowFigure* figure);
};

}  // namespace game
