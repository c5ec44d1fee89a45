// Hands: the pair of hand characters of the game scene. Until the hand rig
// lands, this declares what the game manager asks of the pair: the summed
// distance of the controllable fingertips to their targets.
#pragma once

#include "game/core/mono_singleton.h"

namespace game {

class ShadowFigure;

class Hands : public MonoSingleton<Hands> {
 public:
  // Summed distances, in the hands' local space, of every controllable
  // fingertip of both hands to its target in `figure`.
  virtual float GetTotalDifference(const ShadowFigure& figure) const = 0;
};

}  // namespace game
