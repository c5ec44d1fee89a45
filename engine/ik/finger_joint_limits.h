// FingerJointLimits: how far the joints of one finger may turn, in degrees,
// measured from the bones' default local rotations.
//
//   bone 1   a knuckle: flexes about flexAxis and spreads about spreadAxis
//   bone 2   a hinge: flexes about flexAxis only
//   bone 3   not turned by the solver (the game animates it)
#pragma once

#include <string>

#include "engine/math/vector.h"

namespace engine {

struct FingerJointLimits {
  Vector3 flexAxis{1, 0, 0};                    // hinge axis of bones 1 and 2, in each bone's local space
  Vector3 spreadAxis{0, 0, 1};                  // sideways axis of bone 1, in its local space
  float bone1FlexMin = -10, bone1FlexMax = 90;  // negative = bending backward
  float bone2FlexMin = -5, bone2FlexMax = 110;
  float spreadMin = -15, spreadMax = 15;

  // What is wrong with these limits, in words, or empty when they can be used:
  // an axis must have a direction, and each range must be ordered, finite and
  // within [-180, 180].
  std::string Problem() const;
};

}  // namespace engine
